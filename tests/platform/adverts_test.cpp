// The adverts' stand-in: the tracking check asks the player once, on its consent question, and
// counts as no consent until the player allows it; the answer, taken through the question's
// buttons under the real pointer router, holds for every later check. An advert's overlay names
// it for its time and goes.
#include "platform/adverts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/widgets.h"

namespace plat::testing {
namespace {

constexpr ObjectSpec kOverlay[] = {
    {.name = "overlay", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "overlayText", .parent = "overlay", .kind = WidgetKind::TEXT, .rect = {0, 200, 900, 40}},
    {.name = "question", .active = false, .rect = {200, 150, 500, 200}},
    {.name = "allow", .parent = "question", .kind = WidgetKind::BUTTON, .rect = {20, 120, 200, 60}},
    {.name = "deny", .parent = "question", .kind = WidgetKind::BUTTON, .rect = {280, 120, 200, 60}},
};

struct Window {
  headless::HeadlessEngine engine;
  BuiltScene built = buildScene(engine.scene(), kOverlay);
  PointerRouter pointer{engine.scene()};
  StandInAdverts adverts{built.find("overlay"), built.find("overlayText")->getComponent<TextWidget>(),
                         built.find("question")};

  Window() {
    built.find("allow")->getComponent<ButtonWidget>()->addClickListener(
        [this] { adverts.answerTracking(true); });
    built.find("deny")->getComponent<ButtonWidget>()->addClickListener(
        [this] { adverts.answerTracking(false); });
  }
  bool asking() { return built.find("question")->active(); }
  // A finger's tap in the middle of the button; false when another widget or nothing is there.
  bool tap(const char* name) {
    SceneObject* o = built.find(name);
    const Rect r = o->getComponent<RectTransform>()->screenRect();
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    if (pointer.targetAt(x, y) != o) return false;
    pointer.down(x, y, PointerKind::TOUCH);
    pointer.up(x, y, PointerKind::TOUCH);
    engine.runFrames(1);
    return true;
  }
};

TEST(StandInAdverts, TheTrackingQuestionIsAskedOnceAndOnlyAYesAllows) {
  struct Case {
    const char* answer;  // the button tapped, none: the question left unanswered
    bool allowed;
  };
  const Case cases[] = {{nullptr, false}, {"deny", false}, {"allow", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "unanswered");
    Window w;
    // Nothing is asked before the game checks.
    EXPECT_FALSE(w.asking());
    EXPECT_FALSE(w.adverts.trackingAllowed());
    EXPECT_TRUE(w.asking());
    // A second check while the question is up asks nothing more and is still no consent.
    EXPECT_FALSE(w.adverts.trackingAllowed());
    EXPECT_FALSE(w.adverts.trackingAnswer().has_value());
    if (c.answer) {
      ASSERT_TRUE(w.tap(c.answer));
      EXPECT_FALSE(w.asking());
      EXPECT_EQ(w.adverts.trackingAnswer(), std::optional<bool>(c.allowed));
    }
    // Every later check gives the answer kept, without asking again.
    for (int check = 0; check < 3; ++check) {
      EXPECT_EQ(w.adverts.trackingAllowed(), c.allowed);
      EXPECT_EQ(w.asking(), c.answer == nullptr);
    }
  }
}

TEST(StandInAdverts, WithoutAQuestionToAskTrackingIsNotAllowed) {
  StandInAdverts adverts;
  EXPECT_FALSE(adverts.trackingAllowed());
  EXPECT_FALSE(adverts.trackingAllowed());
  adverts.answerTracking(true);
  EXPECT_TRUE(adverts.trackingAllowed());
}

TEST(StandInAdverts, AnAdvertsOverlayNamesItForItsTimeThenGoes) {
  Window w;
  std::optional<bool> shown;
  struct Host : Component {};
  auto& host = w.engine.scene().create("host").addComponent<Host>();
  auto watch = [](StandInAdverts* a, std::optional<bool>* out) -> Task<> {
    auto advert = a->showRewarded("MOVIE_REWORD_ITEM");
    *out = co_await advert;
  };
  host.startTask(watch(&w.adverts, &shown));
  EXPECT_TRUE(w.built.find("overlay")->active());
  EXPECT_NE(w.built.find("overlayText")->getComponent<TextWidget>()->text().find("MOVIE_REWORD_ITEM"),
            std::string::npos);
  // The headless clock steps 1/30 s a frame: 1.5 s are 45 frames.
  w.engine.runFrames(40);
  EXPECT_TRUE(w.built.find("overlay")->active());
  EXPECT_FALSE(shown.has_value());
  w.engine.runFrames(10);
  EXPECT_FALSE(w.built.find("overlay")->active());
  EXPECT_EQ(shown, std::optional<bool>(true));
  EXPECT_EQ(w.adverts.shown(), (std::vector<std::string>{"rewarded MOVIE_REWORD_ITEM"}));
}

}  // namespace
}  // namespace plat::testing
