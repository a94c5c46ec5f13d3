/*
 * Drives the touch buttons, their selection groups, the long presses, the tap effect and the click
 * sound with scripted pointer events on a headless engine. A pointer router turns each press, move
 * and release into events for the objects under that point, and the tests then read back colours,
 * scales, selections and call counts. Pointer events act at once, while hold times, late set-up
 * and page checks move on only when frames are run, so the order of events and frames is part of
 * each case. The last two tests also need a page rig, because the effect and the sound depend on
 * the page shown and on the start-up load.
 */
#include "ui/framework/touch_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_rig.h"
#include "platform/headless/headless_engine.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/button_audio_creator.h"

namespace {

using Kelvane::UI::ClickableButton;
using Kelvane::UI::LongTappableButton;
using Kelvane::UI::SelectableButton;
using Kelvane::UI::SelectableClickButton;
using Kelvane::UI::TouchableButton;
using Main::ImageEffectType;
using Main::SelectableButtonGroups;
using Main::SelectableButtonList;
using plat::Color;
using plat::PointerKind;

// Compares each channel by itself, so a failure names the channel that differs, and allows for
// float rounding.
void expectColor(const Color& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

// The router is built from the engine's scene, and members are initialised in the order they are
// declared, so the engine has to stay first.
struct Rig {
  plat::headless::HeadlessEngine engine;
  plat::PointerRouter router{engine.scene()};

  // An image object of its own at a rectangle of the screen.
  plat::ImageWidget& image(plat::Rect rect, Color color = {}) {
    plat::SceneObject& o = engine.scene().create("image");
    o.addComponent<plat::RectTransform>(rect);
    auto& img = o.addComponent<plat::ImageWidget>();
    img.setColor(color);
    return img;
  }
  template <class B>
  B& button(plat::Rect rect, Color color = {}, plat::ImageWidget* icon = nullptr) {
    // The image and the icon are bound before init(), which leaves the button ready for input
    // without a frame having to pass. A button that gets its image later, as in the first test
    // below, is not prepared until a frame has run.
    plat::ImageWidget& img = image(rect, color);
    B& b = img.object().addComponent<B>();
    b.image = &img;
    if (icon) b.relatedImages.push_back(icon);
    b.init();
    return b;
  }
  // Press and release come with no frame between them, so whatever a tap changes must happen in
  // the event handlers themselves.
  void tap(float x, float y, PointerKind kind = PointerKind::TOUCH) {
    router.down(x, y, kind);
    router.up(x, y, kind);
  }
};

TEST(TouchButtons, BiggerPressLooksFromTheRecordedScaleAndKeepsAlpha) {
  Rig rig;
  plat::ImageWidget& img = rig.image({0, 0, 100, 50}, {1, 1, 1, 0.5f});
  // A scale other than 1 shows that the button works from the scale it finds at set-up: a press
  // gives 2 x 1.1 = 2.2, where a fixed pressed scale would give 1.1.
  img.object().getComponent<plat::RectTransform>()->localScale = {2, 2, 1};
  auto& b = img.object().addComponent<TouchableButton>();
  // Bound after it was added: it initialises in its next frame.
  EXPECT_FALSE(b.prepared);
  b.image = &img;
  rig.engine.runFrames(1);
  ASSERT_TRUE(b.prepared);
  const auto scale = [&] { return img.object().getComponent<plat::RectTransform>()->localScale; };

  rig.router.down(10, 10, PointerKind::TOUCH);
  EXPECT_TRUE(b.touched());
  EXPECT_FLOAT_EQ(scale().x, 2.2f);
  EXPECT_FLOAT_EQ(scale().y, 2.2f);
  EXPECT_FLOAT_EQ(scale().z, 1.1f);
  // Pressing takes blue from 1 to 0.5, which tints the image yellow; the alpha of 0.5 is the
  // image's own and must survive.
  expectColor(img.color(), 1, 1, 0.5f, 0.5f);
  // The same look twice changes nothing.
  b.change();
  // Growing from the current scale instead of the recorded one would give 2.2 x 1.1 = 2.42 here.
  EXPECT_FLOAT_EQ(scale().x, 2.2f);
  expectColor(img.color(), 1, 1, 0.5f, 0.5f);

  rig.router.up(10, 10, PointerKind::TOUCH);
  EXPECT_FALSE(b.touched());
  // The release puts back the recorded scale itself, so repeated presses cannot make the size
  // drift.
  EXPECT_EQ(scale(), (plat::Scale3{2, 2, 1}));
  expectColor(img.color(), 1, 1, 1, 0.5f);
}

TEST(TouchButtons, APadButtonIsReleasedAtTheMouseReleaseAndByAFingerSlidingOff) {
  Rig rig;
  auto& pad = rig.button<TouchableButton>({0, 0, 100, 100});
  auto& clickable = rig.button<ClickableButton>({200, 0, 100, 100});
  // The mouse: pressed at the press, released at the release, and its click over the button
  // does not press it again while the pointer stays there.
  rig.router.move(50, 50, PointerKind::MOUSE);
  EXPECT_TRUE(pad.touched());  // a hovering mouse presses a plain touch button
  rig.router.down(50, 50, PointerKind::MOUSE);
  EXPECT_TRUE(pad.touched());
  rig.router.up(50, 50, PointerKind::MOUSE);
  EXPECT_FALSE(pad.touched());
  // The mouse goes from the pad straight to the other button, which lies at x 200 to 300, so this
  // checks hovering with no button held.
  rig.router.move(250, 50, PointerKind::MOUSE);
  EXPECT_FALSE(clickable.touched());  // hovering does not press a clickable one
  rig.tap(250, 50, PointerKind::MOUSE);
  EXPECT_FALSE(clickable.touched());

  // A finger that lands, slides off and lifts.
  rig.router.down(50, 50, PointerKind::TOUCH);
  EXPECT_TRUE(pad.touched());
  // At x 150 the finger is in the gap between the two buttons, so the pad is released by the
  // leaving alone, before the finger lifts.
  rig.router.move(150, 50, PointerKind::TOUCH);
  EXPECT_FALSE(pad.touched());
  rig.router.up(150, 50, PointerKind::TOUCH);
  EXPECT_FALSE(pad.touched());
  // A finger that lands elsewhere and slides onto the pad presses it; lifting releases it.
  rig.router.down(150, 50, PointerKind::TOUCH);
  rig.router.move(50, 50, PointerKind::TOUCH);
  EXPECT_TRUE(pad.touched());
  rig.router.up(50, 50, PointerKind::TOUCH);
  EXPECT_FALSE(pad.touched());
  // A tap with a finger leaves nothing pressed.
  rig.tap(50, 50);
  rig.tap(250, 50);
  EXPECT_FALSE(pad.touched());
  EXPECT_FALSE(clickable.touched());
}

TEST(TouchButtons, TheRouterClicksTheTopmostButtonReleasedOverWhereItWasPressed) {
  Rig rig;
  plat::SceneObject& under = rig.engine.scene().create("under");
  under.addComponent<plat::RectTransform>(plat::Rect{0, 0, 100, 100});
  auto& underButton = under.addComponent<plat::ButtonWidget>();
  // Created second and therefore on top: the point (10, 10) lies in both rectangles and goes to
  // this one, while (80, 80) lies only in the larger one beneath.
  plat::SceneObject& over = rig.engine.scene().create("over");
  over.addComponent<plat::RectTransform>(plat::Rect{0, 0, 50, 50});
  auto& overButton = over.addComponent<plat::ButtonWidget>();
  std::vector<std::string> clicks;
  underButton.addClickListener([&] { clicks.push_back("under"); });
  overButton.addClickListener([&] { clicks.push_back("over"); });
  rig.tap(10, 10, PointerKind::MOUSE);
  rig.tap(80, 80, PointerKind::MOUSE);
  // Pressed on one, released on the other: no click.
  rig.router.down(10, 10, PointerKind::MOUSE);
  rig.router.up(80, 80, PointerKind::MOUSE);
  // A hidden button takes nothing: the one beneath gets it.
  over.setActive(false);
  rig.tap(10, 10, PointerKind::MOUSE);
  // Four taps or drags gave three clicks: over, then under, nothing for the drag between them, and
  // under again once the upper button was hidden.
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "under"}));
  // An object destroyed while pressed is forgotten, not touched.
  rig.router.down(10, 10, PointerKind::TOUCH);
  // The upper button is still hidden, so the press landed on this object. The frame that follows
  // lets the destruction take place before the release arrives, and the click count must stay at
  // 3.
  under.destroy();
  rig.engine.runFrames(1);
  rig.router.up(10, 10, PointerKind::TOUCH);
  EXPECT_EQ(clicks.size(), 3u);
}

// Three FROM_DARK buttons, each with an icon.
struct DarkGroup {
  // The rig is declared before the group, so the group is destroyed first, while the buttons it
  // was built from still exist.
  Rig rig;
  std::vector<SelectableButton*> buttons;
  std::vector<plat::ImageWidget*> frames;
  std::vector<plat::ImageWidget*> icons;
  std::unique_ptr<SelectableButtonList> group;

  DarkGroup() {
    for (int i = 0; i < 3; ++i) {
      // Frame and icon get different colours and different alphas, 0.6 and 0.8, so a mix-up
      // between the two, or a lost alpha, shows in the checks.
      plat::ImageWidget& icon = rig.image({0, 0, 1, 1}, {0.2f, 0.3f, 0.4f, 0.8f});
      // The buttons stand side by side, 100 wide, from x = 0, so a tap at x = 50, 150 or 250 hits
      // button 0, 1 or 2.
      auto& b = rig.button<SelectableButton>({100.0f * i, 0, 100, 100}, {0.9f, 0.8f, 0.7f, 0.6f}, &icon);
      buttons.push_back(&b);
      frames.push_back(b.image);
      icons.push_back(&icon);
    }
    group = std::make_unique<SelectableButtonList>(buttons);
    SelectableButtonGroups::grouping(*group);
    SelectableButtonGroups::setEffectType(*group, ImageEffectType::FROM_DARK);
  }
};

TEST(SelectableButtons, FromDarkSelectionDarkensOnlyWhatWasUnselected) {
  DarkGroup g;
  // The first selection lights button 1 and leaves the others in their own colours, because they
  // have not been selected and so have nothing to lose. The icon turns plain white where the frame
  // also gets the yellow tint.
  g.rig.tap(150, 50);
  expectColor(g.frames[1]->color(), 1, 1, 0.5f, 0.6f);
  expectColor(g.icons[1]->color(), 1, 1, 1, 0.8f);
  expectColor(g.frames[0]->color(), 0.9f, 0.8f, 0.7f, 0.6f);
  expectColor(g.frames[2]->color(), 0.9f, 0.8f, 0.7f, 0.6f);
  EXPECT_EQ(g.group->focusedIndex(), 1);

  g.rig.tap(250, 50);
  // The button that loses the selection goes to half grey and not back to 0.9, 0.8, 0.7. Button 0,
  // which was never selected, still has its first colours after both taps.
  expectColor(g.frames[1]->color(), 0.5f, 0.5f, 0.5f, 0.6f);
  expectColor(g.icons[1]->color(), 0.5f, 0.5f, 0.5f, 0.8f);
  expectColor(g.frames[2]->color(), 1, 1, 0.5f, 0.6f);
  expectColor(g.icons[2]->color(), 1, 1, 1, 0.8f);
  expectColor(g.frames[0]->color(), 0.9f, 0.8f, 0.7f, 0.6f);
  expectColor(g.icons[0]->color(), 0.2f, 0.3f, 0.4f, 0.8f);
  EXPECT_EQ(SelectableButtonGroups::focusedItem(*g.group), g.buttons[2]);
  // A selection stays after the release and when the pointer leaves.
  g.rig.router.move(800, 400, PointerKind::MOUSE);
  // For a selectable button touched() means selected, so it stays true with no pointer on it.
  EXPECT_TRUE(g.buttons[2]->touched());
}

TEST(SelectableButtons, TheFlagRisesOnlyForANewSelectionAndIsReadOnce) {
  DarkGroup g;
  EXPECT_FALSE(SelectableButtonGroups::focusIsChanged(*g.group));
  g.rig.tap(50, 50);
  EXPECT_TRUE(SelectableButtonGroups::focusIsChanged(*g.group));
  // Reading the flag clears it, so one selection can be seen by one reader: a second caller in the
  // same frame would be told that nothing changed.
  EXPECT_FALSE(SelectableButtonGroups::focusIsChanged(*g.group));
  g.rig.tap(50, 50);  // already selected
  EXPECT_FALSE(SelectableButtonGroups::focusIsChanged(*g.group));
  // A drag that ends on a selected button unselects it, raising nothing.
  g.rig.router.down(50, 50, PointerKind::TOUCH);
  g.rig.router.move(80, 50, PointerKind::TOUCH);
  g.rig.router.up(80, 50, PointerKind::TOUCH);
  EXPECT_FALSE(g.buttons[0]->touched());
  EXPECT_FALSE(SelectableButtonGroups::focusIsChanged(*g.group));
  // With nothing selected the index is -1, which must be checked before it is used to index the
  // buttons.
  EXPECT_EQ(g.group->focusedIndex(), -1);
}

TEST(SelectableButtons, JoinedListsSelectARowAndGridsACell) {
  Rig rig;
  std::vector<std::vector<SelectableButton*>> lists(2);
  // List l lies at y = 100 * l and button i at x = 100 * i, so buttons with the same index stand
  // one above the other.
  for (int l = 0; l < 2; ++l)
    for (int i = 0; i < 4; ++i)
      lists[l].push_back(&rig.button<SelectableButton>({100.0f * i, 100.0f * l, 100, 100}));
  auto joined = SelectableButtonGroups::join(lists);
  EXPECT_EQ(lists[0][0]->allyButtons, nullptr);  // join leaves the grouping to its caller
  SelectableButtonGroups::grouping(*joined);
  rig.tap(250, 150);  // the third button of the second list
  EXPECT_TRUE(lists[0][2]->touched());
  EXPECT_TRUE(lists[1][2]->touched());
  // The first number is the place in the list. The second is 0 although the second list was
  // tapped: both copies are selected, so the result does not tell which one the finger touched.
  EXPECT_EQ(joined->focusedIndices(), (std::pair<int, int>{2, 0}));
  rig.tap(50, 50);
  EXPECT_FALSE(lists[1][2]->touched());
  EXPECT_EQ(joined->focusedIndices(), (std::pair<int, int>{0, 0}));

  // Two grids of 2 x 2: touching either copy selects the cell in both.
  std::vector<std::vector<std::vector<SelectableButton*>>> grids(
      2, std::vector<std::vector<SelectableButton*>>(2));
  for (int g = 0; g < 2; ++g)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c)
        grids[g][r].push_back(
            &rig.button<SelectableButton>({500.0f + 100 * c, 100.0f * r + 250 * g, 100, 100}));
  // No call to grouping() follows, and the taps below still select in both grids: joining grids
  // sets up the groups itself, unlike joining lists.
  auto cells = SelectableButtonGroups::join(grids);
  rig.tap(650, 300);  // grid 1, row 0, column 1
  EXPECT_TRUE(grids[0][0][1]->touched());
  EXPECT_TRUE(grids[1][0][1]->touched());
  // Row 0, column 1, and again 0 at the end although grid 1 was tapped.
  EXPECT_EQ(cells->focusedIndices(), (std::array<int, 3>{0, 1, 0}));
  EXPECT_TRUE(SelectableButtonGroups::focusIsChanged(*cells));

  // The lists now hold 4 and 3 buttons. A row needs one button from each list, so lists of unequal
  // length are refused with an exception.
  lists[1].pop_back();
  EXPECT_THROW(SelectableButtonGroups::join(lists), std::invalid_argument);
}

TEST(SelectableButtons, ASelectableClickButtonSelectsAtThePressAndIgnoresHovering) {
  Rig rig;
  auto& a = rig.button<SelectableClickButton>({0, 0, 100, 100});
  auto& b = rig.button<SelectableClickButton>({100, 0, 100, 100});
  SelectableButtonList group({&a, &b});
  SelectableButtonGroups::grouping(group);
  rig.router.move(50, 50, PointerKind::MOUSE);
  EXPECT_FALSE(a.touched());
  // The selection is checked between press and release, which shows that it does not wait for the
  // click.
  rig.router.down(50, 50, PointerKind::MOUSE);
  EXPECT_TRUE(a.touched());
  rig.router.up(50, 50, PointerKind::MOUSE);
  rig.router.move(150, 50, PointerKind::MOUSE);
  // The mouse now hovers over the other button, and the selection must not follow it; only the tap
  // that comes next moves it.
  EXPECT_TRUE(a.touched());
  rig.tap(150, 50, PointerKind::MOUSE);
  EXPECT_FALSE(a.touched());
  EXPECT_TRUE(b.touched());
}

// Frame 15 brings the hold to 0.5 s, and the long tap comes one frame later, at 16 / 30 = 0.53 s.
// The 12-frame hold ends at 0.4 s and gives none. Holding on for 5 s adds no second long tap, and
// the release gives its one click in all three cases, so a listener for both must expect both.
TEST(LongTap, HoldTimesGiveAClickOnlyOrOneLongTap) {
  struct Case {
    int holdFrames;
    int longTaps;
    int longTapFrame;  // counted from the press, -1 for none
  };
  // 30 frames a second: 0.4 s, 1 s and 5 s.
  for (const Case& c : {Case{12, 0, -1}, Case{30, 1, 16}, Case{150, 1, 16}}) {
    Rig rig;
    plat::SceneObject& o = rig.engine.scene().create("cell");
    o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 100, 100});
    auto& b = o.addComponent<LongTappableButton>();
    int longTaps = 0;
    int clicks = 0;
    // Declared outside the loop so that the listener can read it: the callback runs inside
    // runFrames(), before the loop counts on, and so records the frame being run.
    int frame = 0;
    int firedAt = -1;
    b.addLongTapListener([&] {
      ++longTaps;
      firedAt = frame;
    });
    b.addClickListener([&] { ++clicks; });
    rig.engine.runFrames(3);  // idle frames fire nothing
    rig.router.down(50, 50, PointerKind::TOUCH);
    for (frame = 1; frame <= c.holdFrames; ++frame) rig.engine.runFrames(1);
    rig.router.up(50, 50, PointerKind::TOUCH);
    rig.engine.runFrames(5);
    EXPECT_EQ(longTaps, c.longTaps) << c.holdFrames;
    EXPECT_EQ(firedAt, c.longTapFrame) << c.holdFrames;
    EXPECT_EQ(clicks, 1) << c.holdFrames;
  }
  // One frame carrying the hold from under 0.5 s to 3 s or more fires nothing.
  Rig rig;
  rig.engine.setStep(3.2);
  plat::SceneObject& o = rig.engine.scene().create("cell");
  o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 100, 100});
  auto& b = o.addComponent<LongTappableButton>();
  int longTaps = 0;
  b.addLongTapListener([&] { ++longTaps; });
  rig.router.down(50, 50, PointerKind::TOUCH);
  // The second frame makes sure that the skipped long tap does not arrive late while the finger
  // stays down.
  rig.engine.runFrames(2);
  EXPECT_EQ(longTaps, 0);
}

TEST(LongPress, CallsEveryFrameAfterTheFirstFifthOfASecondUntilReleased) {
  Rig rig;
  plat::SceneObject& o = rig.engine.scene().create("arrow");
  o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 100, 100});
  auto& press = o.addComponent<UGuiLongPress>();
  int calls = 0;
  press.addLongPressListener([&] { ++calls; });
  rig.engine.runFrames(1);
  rig.router.down(50, 50, PointerKind::TOUCH);
  rig.router.move(500, 50, PointerKind::TOUCH);  // leaving does not stop it
  rig.engine.runFrames(30);
  // Thirty frames are 1 s, and the first 0.2 s takes six of them, which leaves 24 calls. One
  // either way is allowed for rounding at the limit.
  EXPECT_GE(calls, 23);
  EXPECT_LE(calls, 25);
  rig.router.up(500, 50, PointerKind::TOUCH);
  const int before = calls;
  rig.engine.runFrames(10);
  EXPECT_EQ(calls, before);
  // Asked to, it calls at the press as well.
  press.callEventFirstPress = true;
  rig.router.down(50, 50, PointerKind::TOUCH);
  // No frame has run since the press, so this call comes from the press event itself.
  EXPECT_EQ(calls, before + 1);
}

// Writes bursts and sounds into one list, so their order can be checked as well; positions are cut
// to whole numbers to keep the texts simple.
struct RecordingTap final : Pages::TapEffectOutput {
  std::vector<std::string> trace;
  void emitAt(float x, float y) override {
    trace.push_back("burst " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  }
  void playTapSE() override { trace.push_back("TAP"); }
};

TEST(TapEffect, FollowsThePageAndWaitsForTheLoadForItsSound) {
  Pages::testing::PageRig pages;
  plat::PointerRouter router(pages.engine.scene());
  RecordingTap out;
  auto& tap = pages.engine.scene().create("tap").addComponent<Pages::TapEffect>();
  tap.ZORQ = &pages.system;
  tap.viewManager = &pages.vm;
  tap.pointer = &router;
  tap.tapEffect = &out;
  // Before the load is done a press shows its burst but stays silent, so the trace holds a single
  // entry.
  pages.system.loaded = false;
  pages.vm.pageChangeStartCoroutine(&Pages::RPT::TITLE, 0);
  pages.engine.runFrames(1);
  router.down(30, 40, PointerKind::TOUCH);
  router.up(30, 40, PointerKind::TOUCH);
  pages.engine.runFrames(1);
  EXPECT_EQ(out.trace, (std::vector<std::string>{"burst 30,40"}));
  pages.system.loaded = true;
  router.down(31, 41, PointerKind::TOUCH);
  pages.engine.runFrames(1);
  EXPECT_EQ(out.trace.back(), "TAP");
  // The fight page shows none; the page is read again within ten frames.
  pages.vm.pageChangeStartCoroutine(&Pages::RPT::FIGHT_WINDOW, 0);
  // The effect may go on using the page it last read for a few frames, so the trace is cleared
  // only after the wait, and only presses made later count.
  pages.engine.runFrames(10);
  out.trace.clear();
  router.down(30, 40, PointerKind::TOUCH);
  pages.engine.runFrames(1);
  EXPECT_TRUE(out.trace.empty());
  // Back on a page that shows it, a press made while it was off is not shown late.
  pages.vm.pageChangeStartCoroutine(&Pages::RPT::TITLE, 0);
  pages.engine.runFrames(2);
  EXPECT_TRUE(out.trace.empty());
}

}  // namespace

namespace {

// Counts the plays, so a sound that is attached twice shows up as two for one click.
struct CountingSound final : Pages::ButtonSound {
  int plays = 0;
  void playButtonSE() override { ++plays; }
};

TEST(ButtonAudio, TheClickSoundComesWithTheLoadAndNotOnTheFightPage) {
  Pages::testing::PageRig pages;
  CountingSound sound;
  plat::SceneObject& o = pages.engine.scene().create("button");
  auto& button = o.addComponent<plat::ButtonWidget>();
  auto& creator = o.addComponent<Pages::ButtonAudioCreator>(&pages.system, &pages.vm, &sound);
  pages.system.loaded = false;
  pages.vm.pageChangeStartCoroutine(&Pages::RPT::TITLE, 0);
  pages.engine.runFrames(2);
  button.click();
  EXPECT_EQ(sound.plays, 0);
  // The flag stays down while the load is running, which is what lets the creator try again in
  // later frames.
  EXPECT_FALSE(creator.loaded);
  pages.system.loaded = true;
  // Three frames, not one: if the listener were added in every frame after the load, the single
  // click below would play three sounds.
  pages.engine.runFrames(3);  // attached once
  button.click();
  EXPECT_EQ(sound.plays, 1);
  pages.vm.pageChangeStartCoroutine(&Pages::RPT::FIGHT_WINDOW, 0);
  pages.engine.runFrames(1);
  button.click();
  // The same button keeps its click but makes no sound on the fight page, so the count stays at 1.
  EXPECT_EQ(sound.plays, 1);
}

}  // namespace
