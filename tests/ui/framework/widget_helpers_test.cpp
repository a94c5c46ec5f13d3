// Kelvanes' scene-object and widget helpers, the widget animations frame by frame, the scene's
// click handlers bound through the pages, and the on-screen pad's view of the fight page.
#include <gtest/gtest.h>

#include <stdexcept>

#include "input/virtual_controller.h"
#include "page_rig.h"
#include "platform/scene_spec.h"
#include "platform/tween.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/kelvanes_scene.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/virtual_buttons.h"

namespace Pages::testing {
namespace {

// The binding helpers are templates over the button type. These two members are what the calls
// below fill, so no real button class is needed.
struct Button {
  plat::ImageWidget* image = nullptr;
  std::vector<plat::ImageWidget*> relatedImages;
};

// An engine and its scene without any pages. Each object made here gets a RectTransform, whose
// localScale the popup animations change. The scene holds the objects, so the references and
// pointers handed out are good only while the object and the rig exist.
struct WidgetRig {
  plat::headless::HeadlessEngine engine;
  plat::SceneObject& make(const std::string& name) {
    plat::SceneObject& o = engine.scene().create(name);
    o.addComponent<plat::RectTransform>();
    return o;
  }
  plat::ImageWidget* image(const std::string& name) { return &make(name).addComponent<plat::ImageWidget>(); }
};

// Results keep the positions of the input: b has no text, so index 1 is null instead of being left
// out. A null object in the input is an error, not another null result.
TEST(Kelvanes, GetComponentsGivesNullWhereAnObjectLacksTheKind) {
  WidgetRig rig;
  plat::SceneObject& a = rig.make("a");
  plat::SceneObject& b = rig.make("b");
  auto& text = a.addComponent<plat::TextWidget>();
  std::vector<plat::SceneObject*> objects{&a, &b};
  EXPECT_EQ(Kelvanes::GetComponents<plat::TextWidget>(objects),
            (std::vector<plat::TextWidget*>{&text, nullptr}));
  const auto added = Kelvanes::AddComponents<plat::SliderWidget>(objects);
  EXPECT_EQ(added[1], b.getComponent<plat::SliderWidget>());
  std::vector<plat::SceneObject*> withNull{&a, nullptr};
  EXPECT_THROW(Kelvanes::GetComponents<plat::TextWidget>(withNull), std::invalid_argument);
}

// The number of buttons decides how many images are used, so the third image is left over. With
// two buttons and one image, c0 is bound before the lookup for c1 throws, and that binding is not
// undone.
TEST(Kelvanes, BindImageUsesTheFirstImagesAndFailsAfterTheEarlierButtonsOnTooFew) {
  WidgetRig rig;
  Button b0, b1;
  std::vector<Button*> buttons{&b0, &b1};
  std::vector<plat::ImageWidget*> three{rig.image("i0"), rig.image("i1"), rig.image("i2")};
  Kelvanes::bindImage<Button>(buttons, three);
  EXPECT_EQ(b0.image, three[0]);
  EXPECT_EQ(b1.image, three[1]);
  Button c0, c1;
  std::vector<Button*> more{&c0, &c1};
  std::vector<plat::ImageWidget*> one{three[2]};
  EXPECT_THROW(Kelvanes::bindImage<Button>(more, one), std::out_of_range);
  EXPECT_EQ(c0.image, three[2]);
  EXPECT_EQ(c1.image, nullptr);
}

// Layers are indexed by layer first and button second, so button 1 collects a1 and b1.
TEST(Kelvanes, BindRelatedImageWithTwoLayersAndWithNone) {
  WidgetRig rig;
  Button b0, b1;
  std::vector<Button*> buttons{&b0, &b1};
  std::vector<std::vector<plat::ImageWidget*>> layers{{rig.image("a0"), rig.image("a1")},
                                                      {rig.image("b0"), rig.image("b1")}};
  Kelvanes::bindRelatedImage<Button>(buttons, layers);
  EXPECT_EQ(b1.relatedImages, (std::vector<plat::ImageWidget*>{layers[0][1], layers[1][1]}));
  // Having no layers is valid and empties the lists bound before.
  Kelvanes::bindRelatedImage<Button>(buttons, std::vector<std::vector<plat::ImageWidget*>>{});
  EXPECT_TRUE(b0.relatedImages.empty());
  // One layer with one image for two buttons: b0 already has its new list when b1 finds no image
  // and the call throws.
  std::vector<std::vector<plat::ImageWidget*>> shortLayer{{layers[0][0]}};
  EXPECT_THROW(Kelvanes::bindRelatedImage<Button>(buttons, shortLayer), std::out_of_range);
  EXPECT_EQ(b0.relatedImages, (std::vector<plat::ImageWidget*>{layers[0][0]}));
}

TEST(Kelvanes, DestroyRemovesTheWholeObjectAndAlphaNewLeavesItsInputAlone) {
  WidgetRig rig;
  plat::ImageWidget* img = rig.image("gone");
  Kelvanes::destroy(img);
  // The lookup comes after a tick, so the test does not require the object to vanish within the
  // destroy call itself.
  rig.engine.tick();
  EXPECT_EQ(rig.engine.scene().findByName("gone"), nullptr);
  const plat::Color red{1, 0, 0, 1};
  EXPECT_EQ(Kelvanes::alphaNew(red, 0.5f), (plat::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(red.a, 1);
  EXPECT_EQ(Kelvanes::GetWorldMin(true).x, Kelvanes::GetWorldMin(false).x);
  EXPECT_THROW(Kelvanes::bindTextAndColor(nullptr, "x", red), std::invalid_argument);
}

// The first frame shows the animation at time 0, so 46 frames are 45 steps of 1/30 s, or 1.5 s. In
// the same way 91 frames make 3 s and 181 make 6 s.
TEST(Animation, ASingleTextBlinksWithItsColourKept) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& text = rig.make("t").addComponent<plat::TextWidget>("blink");
  text.setColor({0.2f, 0.4f, 0.6f, 1});
  // The animation object is a temporary that is gone after this statement, while the blink runs on
  // for 181 frames. What the start sets going must therefore not refer back to it.
  TextMeshFadeToggle(page.getComponent<plat::RectTransform>()->object().addComponent<plat::ImageWidget>(),
                     &text)
      .animeStartCoroutine(3);
  rig.engine.runFrames(46);  // 1.5 s in: the in-out curve's middle
  EXPECT_NEAR(text.color().a, 0.5, 1e-3);
  rig.engine.runFrames(45);  // 3 s: gone
  EXPECT_NEAR(text.color().a, 0, 1e-3);
  rig.engine.runFrames(90);  // 6 s: back
  EXPECT_NEAR(text.color().a, 1, 1e-3);
  EXPECT_EQ(text.color().r, 0.2f);
  EXPECT_EQ(text.color().b, 0.6f);
}

// The sum is checked on each frame, not just at the ends. Forty frames go past the 1 s fade, so
// the turn into the next one is covered too.
TEST(Animation, ACrossFadesAlphasAddUpToOne) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& owner = page.addComponent<plat::TextWidget>();
  plat::ImageWidget* a = rig.image("a");
  plat::ImageWidget* b = rig.image("b");
  ImageFadeToggle(owner, a, b).animeStartCoroutine(1);
  for (int i = 0; i < 40; ++i) {
    rig.engine.tick();
    EXPECT_NEAR(a->color().a + b->color().a, 1, 1e-6);
  }
}

TEST(Animation, PopupsScaleFromTheirRecordedSizes) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& owner = page.addComponent<plat::TextWidget>();
  plat::SceneObject& pulse = rig.make("pulse");
  pulse.getComponent<plat::RectTransform>()->localScale = {2, 2, 1};
  PopupGo(owner, {&pulse}).animeStartCoroutine(1);
  // Both start outside the possible range, so the first frame replaces them. The pulse is 5%
  // either way of the recorded 2, giving 1.9 to 2.1; a pulse around 1 would fail. The z check
  // shows that the axes share one factor, since z began at half of x.
  float lo = 9, hi = 0;
  for (int i = 0; i < 90; ++i) {
    rig.engine.tick();
    const plat::Scale3 s = pulse.getComponent<plat::RectTransform>()->localScale;
    lo = std::min(lo, s.x);
    hi = std::max(hi, s.x);
    EXPECT_NEAR(s.z * 2, s.x, 1e-5);
  }
  EXPECT_NEAR(lo, 1.9, 1e-5);
  EXPECT_NEAR(hi, 2.1, 1e-5);

  plat::SceneObject& spot = rig.make("spot");
  SpotPopup(owner, {&spot}).animeStartCoroutine(3);
  rig.engine.tick();
  EXPECT_NEAR(spot.getComponent<plat::RectTransform>()->localScale.x, 3, 0.05);
  rig.engine.runFrames(100);
  EXPECT_EQ(spot.getComponent<plat::RectTransform>()->localScale.x, 1);
}

// One level rises from 0 towards the maximum of 100 over 3 s, and each slider follows it until its
// own value. After 1 s the level is 33.33: the slider for 30 has stopped and the one for 80 is
// still moving.
TEST(Animation, SlidersFillToTheirOwnValues) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& owner = page.addComponent<plat::TextWidget>();
  auto& s30 = rig.make("s30").addComponent<plat::SliderWidget>();
  auto& s80 = rig.make("s80").addComponent<plat::SliderWidget>();
  for (auto* s : {&s30, &s80}) s->setMaxValue(100);
  s30.setValue(30);
  s80.setValue(80);
  FillSlider fill(owner, {&s30, &s80});
  fill.animeStartCoroutine(3);
  rig.engine.tick();
  EXPECT_NEAR(s30.value(), 0, 1e-6);
  rig.engine.runFrames(30);  // 1 s: a third of the way, past 30
  EXPECT_EQ(s30.value(), 30);
  EXPECT_NEAR(s80.value(), 33.33, 0.1);
  rig.engine.runFrames(80);
  EXPECT_EQ(s80.value(), 80);
  // One value for two sliders: the first is already set to 10 when the lookup for the second
  // throws.
  const float two[] = {10};
  EXPECT_THROW(fill.refleshStartCoroutine(two, 1), std::out_of_range);
  EXPECT_EQ(s30.value(), 10);
}

// The image's own object is active; it is the owner's page that decides. A fade that had started
// would leave 0 as its first alpha, and no tween may be left running either.
TEST(Animation, StartingOnAnInactivePageChangesNothing) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& owner = page.addComponent<plat::TextWidget>();
  page.setActive(false);
  plat::ImageWidget* img = rig.image("img");
  ImageFadeIn(owner, img, 0, 1).animeStartCoroutine(1);
  rig.engine.runFrames(40);
  EXPECT_EQ(img->color().a, 1);
  EXPECT_EQ(plat::Tweens::of(rig.engine).running(), 0);
}

// Each refresh builds a new animation object, so the earlier run has to be found by something
// other than that object. Ten frames are a third of a second, well inside the 3.5 s fade, so the
// previous run is still going at each restart.
TEST(Animation, ARefreshRestartsALoopingAnimationInsteadOfStackingIt) {
  WidgetRig rig;
  plat::SceneObject& page = rig.make("page");
  auto& owner = page.addComponent<plat::TextWidget>();
  auto& ja = rig.make("ja").addComponent<plat::TextWidget>();
  auto& en = rig.make("en").addComponent<plat::TextWidget>();
  for (int refresh = 0; refresh < 3; ++refresh) {
    TextMeshFadeToggle(owner, &ja, &en).animeStartCoroutine(3.5f);
    rig.engine.runFrames(10);
  }
  EXPECT_EQ(plat::Tweens::of(rig.engine).runningOn(page), 1);
}

// A page with one handler, for the scene's buttons.
class MenuPage final : public KelvanePage {
 public:
  const RPT* pageType() const override { return &RPT::MAIN_MENU; }
  void pageUpdate() override {}
  // The names here are what a button's onClick text is matched against. The lambda captures this
  // page, so it may be called only while the page exists.
  std::vector<Handler> handlers() override {
    return {{"onStart", [this] { ++starts; }}};
  }
  int starts = 0;
};

TEST(PageScene, ButtonsCallTheHandlerTheyNameOfTheirPageOrTheManagersRoute) {
  PageRig rig;
  constexpr plat::ObjectSpec table[] = {
      {.name = "menuPage"},
      {.name = "start", .parent = "menuPage", .kind = plat::WidgetKind::BUTTON, .onClick = "onStart"},
      {.name = "back", .parent = "menuPage", .kind = plat::WidgetKind::BUTTON, .onClick = "goPreviousPage"},
  };
  const plat::BuiltScene built = plat::buildScene(rig.engine.scene(), table);
  // The page component has to be added before binding, because that is when the button's name is
  // looked up among the page's handlers.
  auto& page = built.find("menuPage")->addComponent<MenuPage>();
  bindPageScene(built, rig.vm);
  built.find("start")->getComponent<plat::ButtonWidget>()->click();
  EXPECT_EQ(page.starts, 1);
  // Two changes give the back button somewhere to return to. MenuPage has no goPreviousPage
  // handler, so the click goes through the manager and leads from WORLD_02 to WORLD_SEL.
  rig.vm.pageChangeAction(&RPT::WORLD_SEL);
  rig.vm.pageChangeAction(&RPT::WORLD_02);
  built.find("back")->getComponent<plat::ButtonWidget>()->click();
  rig.engine.runFrames(10);
  EXPECT_EQ(rig.vm.currentPage, &RPT::WORLD_SEL);

  // A name that neither a page nor the manager knows fails while binding, so a misspelt handler
  // shows up at once and not at the first click.
  constexpr plat::ObjectSpec broken[] = {
      {.name = "lost", .kind = plat::WidgetKind::BUTTON, .onClick = "onNothing"},
  };
  EXPECT_THROW(bindPageScene(plat::buildScene(rig.engine.scene(), broken), rig.vm), std::invalid_argument);
}

TEST(VirtualButtons, ThePadReadsThePagesTouchedButtonsUntilThePageGoes) {
  WidgetRig rig;
  plat::SceneObject& fightPage = rig.make("fightWindow");
  std::array<plat::ButtonWidget*, input::VIRTUAL_BUTTON_COUNT> buttons{};
  for (int i = 0; i < input::VIRTUAL_BUTTON_COUNT; ++i)
    buttons[i] = &rig.make("pad" + std::to_string(i)).addComponent<plat::ButtonWidget>();
  auto& holder = fightPage.addComponent<VirtualButtonsHolder>(buttons);
  input::VirtualControllerSupplier supplier;
  // The supplier returns the general controller type. This cast is not checked at run time and
  // relies on the supplier making a VirtualController.
  auto controller = std::static_pointer_cast<input::VirtualController>(supplier.provideController());
  controller->bindFightPage(holder.view());
  EXPECT_TRUE(controller->hasLivePage());
  // One diagonal button counts as two keys, so LEFT and UP are both pushed while A is not.
  buttons[static_cast<int>(input::VirtualButton::LEFTUP)]->touched = true;
  EXPECT_TRUE(controller->push(input::Controller::Key::LEFT));
  EXPECT_TRUE(controller->push(input::Controller::Key::UP));
  EXPECT_FALSE(controller->push(input::Controller::Key::A));
  // The pad buttons are separate objects, not children of this page, and LEFTUP is still marked as
  // touched. The push must read false because the page is gone, not because the touch ended.
  fightPage.destroy();
  rig.engine.tick();
  EXPECT_FALSE(controller->hasLivePage());
  EXPECT_FALSE(controller->push(input::Controller::Key::LEFT));
}

}  // namespace
}  // namespace Pages::testing
