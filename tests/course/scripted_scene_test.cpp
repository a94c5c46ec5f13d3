// The fight's small scenes: texts typed into the message box a step behind their reveals, the
// pin-ups of a conversation by how many persons it shows, the turn, the gathering's walk-then-
// turn timing, the story flag switch on the player's own record, and randomCoord.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "course/conversation.h"
#include "course/event_manager.h"
#include "course/scripted_requests.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/owner/services_event_controllers.h"
#include "fight/seams/event_controller_suppliers.h"
#include "input/destination_controller.h"
#include "input/direction_controller.h"
#include "input/key_state.h"
#include "input/no_move_controller.h"
#include "platform/random.h"
#include "player/catalog/person_library_key.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/pinup_position.h"
#include "system/locale.h"
#include "system/lstring.h"

namespace coursetest {
namespace {

using course::EventManager;
using player::PersonLibraryKey;

// Puts the given locale in force for one scope and the earlier one back at its end, also when an
// ASSERT leaves the test early. Only the address is kept, so the locale handed in must outlive the
// scope.
struct InLocale {
  explicit InLocale(const sys::Locale& locale) : saved(sys::CurrentLocale::get()) {
    sys::CurrentLocale::set(&locale);
  }
  ~InLocale() { sys::CurrentLocale::set(saved); }
  const sys::Locale* saved;
};

// The fight page as far as the scenes see it: what the box showed, step by step, and the
// pictures asked for.
struct WindowPage final : fight::FacilitatorPage,
                          course::ConversationWindowFp,
                          course::OwnerConversationWindow {
  explicit WindowPage(fight::FacilitatorPage& screen) : screen(&screen) {}
  sys::ZorqSystem* ZORQ() override { return screen->ZORQ(); }
  fight::FightContext& fightContext() override { return screen->fightContext(); }
  std::string selectedCourseKey() override { return screen->selectedCourseKey(); }
  const fight::FightFriend* selectedFriend() override { return screen->selectedFriend(); }
  const fight::FightMode& fightMode() override { return screen->fightMode(); }
  void update(const std::string& message) override { shown.push_back(message); }
  // Writes one line per call: the position's name and, after a space each, the persons' names, as
  // in "BOTH EARTH NAVY". A null list stands for hiding and gives "CENTER off", while an empty
  // list gives the bare position name, so the two stay apart.
  void showOwner(const render::PinupPosition& position,
                 const std::vector<const PersonLibraryKey*>* keys) override {
    std::string line(position.name());
    if (keys == nullptr) line += " off";
    for (const PersonLibraryKey* k : keys ? *keys : std::vector<const PersonLibraryKey*>{})
      line += " " + std::string(k->name());
    pinups.push_back(line);
  }
  void update(fight::Owner& owner) override { ownerLines.push_back(owner.ownerMessage); }
  fight::FacilitatorPage* screen;
  std::vector<std::string> shown, pinups, ownerLines;
};

// Puts a real EventManager into the facilitator of the fight rig, so that a scripted request runs
// through the rig's own steps, and points the page and the controller suppliers at members of this
// rig.
struct SceneRig : fighttest::FightRig {
  SceneRig() {
    fac->eventManager = std::make_unique<EventManager>(*fac, nullptr);
    events = static_cast<EventManager*>(fac->eventManager.get());
    fac->fightPage = &page;
    services.directionControllerSupplier = &directions;
    services.noMoveControllerSupplier = &noMoves;
    screen.services = &services;
  }
  // What the box showed in each step ("-" for none) until the request is gone.
  std::vector<std::string> showSteps(std::shared_ptr<fight::EventRequest> request, int limit = 200) {
    events->registRequests(std::move(request));
    std::vector<std::string> steps;
    // The dead check comes before each step, so the list has exactly one entry per step the
    // request lived. Running into the limit is no failure here; a caller that does not compare the
    // list has to ask deadCheck itself.
    for (int i = 0; i < limit && !events->deadCheck(); ++i) {
      if (beforeStep) beforeStep();
      // Compares counts and not texts, so an update with "" or with the same text again is told
      // from a step without any update. Of several updates in one step the last is kept.
      const std::size_t before = page.shown.size();
      step();
      steps.push_back(page.shown.size() > before ? page.shown.back() : "-");
    }
    return steps;
  }
  std::function<void()> beforeStep;
  WindowPage page{screen};
  EventManager* events = nullptr;
  input::ControllerServices services;
  input::DirectionControllerSupplier directions;
  input::NoMoveControllerSupplier noMoves;
};

using Steps = std::vector<std::string>;

// English types at 1.5 frames per character. An index in the list is a step: "ab", revealed in
// step 3, shows at index 4, and "abcd" from step 6 at index 7.
TEST(ShowMessageTest, TheBoxShowsEachRevealOneStepLaterAndEmptyTextsTakeAStepEach) {
  {
    InLocale english(sys::Locale::EN);
    SceneRig rig;
    // Reveals at frames 0, 3, 6, 9: "", "ab", "abcd", then the whole "abcde" (kept up a step).
    EXPECT_EQ(rig.showSteps(course::ShowMessage::showMessage(rig.fac, {"abcde"})),
              (Steps{"-", "", "-", "-", "ab", "-", "-", "abcd", "-", "abcde"}));
  }
  {
    // An empty sentence is over after its first run, before the box that lags a step could show
    // its "". Three of them therefore give three steps and no update.
    InLocale english(sys::Locale::EN);
    SceneRig rig;
    EXPECT_EQ(rig.showSteps(course::ShowMessage::showMessage(rig.fac, {"", "", ""})), (Steps{"-", "-", "-"}));
  }
}

// At three frames per character a text of n characters takes 3n + 2 steps: eight for the first,
// with its reveals shown at 1, 4 and 7. The second starts at index 8, shows its empty reveal at 9
// and its one character at 12, its fifth and last step.
TEST(ShowMessageTest, JapaneseRevealsOneCharacterEveryThreeStepsAndTheNextTextFollows) {
  InLocale japanese(sys::Locale::JA);
  SceneRig rig;
  const Steps steps = rig.showSteps(course::ShowMessage::showMessage(rig.fac, {"あい", "う"}));
  EXPECT_EQ(steps, (Steps{"-", "", "-", "-", "あ", "-", "-", "あい", "-", "", "-", "-", "う"}));
}

TEST(ShowOwnerMessageTest, TheTextsGoToTheOwnersSpeechLine) {
  InLocale english(sys::Locale::EN);
  SceneRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.showSteps(course::OwnerMessage::ownerConversation(&o, {"hey"}));
  EXPECT_EQ(rig.page.ownerLines, (Steps{"", "he", "hey"}));
  EXPECT_EQ(o.ownerMessage, "hey");
}

// A conversation's pictures: none, the centre one, or left and right; set again in every step
// of the texts, then hidden.
TEST(ConversationTest, ThePicturesFollowTheNumberOfPersons) {
  struct Case {
    std::vector<const PersonLibraryKey*> persons;
    std::string shown;
  };
  const Case cases[] = {
      {{}, "NONE"},
      {{&PersonLibraryKey::AIR}, "CENTER AIR"},
      {{&PersonLibraryKey::EARTH, &PersonLibraryKey::NAVY}, "BOTH EARTH NAVY"},
  };
  for (const Case& c : cases) {
    InLocale english(sys::Locale::EN);
    SceneRig rig;
    fight::ServicesEventControllers controllers(rig.services);
    input::DestinationControllerSupplier destinations;
    rig.services.destinationControllerSupplier = &destinations;
    rig.screen.suppliers = &controllers;
    fighttest::TestOwner& ally = rig.add(rig.screen.player);
    rig.step();
    ally.state().alias = &fighttest::STAND;
    // The ally is where it walks to at once: its arrival is posted before every step.
    rig.beforeStep = [&] { rig.events->registOwnerReachToDst(ally); };
    rig.showSteps(course::Conversation::conversation(rig.fight, c.persons, {"a"}));
    // showSteps also returns at its step limit, so the end has to be checked on its own.
    EXPECT_TRUE(rig.events->deadCheck()) << c.shown;
    // The same pointer means that the owner answers with its own key state again and that no
    // controller of the scene is still laid over it.
    EXPECT_EQ(ally.ggetKeyState(), ally.keyState.get()) << "everybody moves again";
    ASSERT_GE(rig.page.pinups.size(), 2u) << c.shown;
    for (std::size_t i = 0; i + 1 < rig.page.pinups.size(); ++i) EXPECT_EQ(rig.page.pinups[i], c.shown);
    // Hiding has to name the position that the same number of persons was shown at, so one person
    // ends with "CENTER off" and none with "NONE off".
    const std::string off =
        std::string(render::PinupPosition::ofPersonCount(c.persons.size()).name()) + " off";
    EXPECT_EQ(rig.page.pinups.back(), off);
    EXPECT_EQ(rig.page.shown.back(), "a");  // the last text stays
  }
}

TEST(DirectToLeftOrRightTest, AnOwnerAlreadyStandingTowardsTheSideEndsInItsFirstStep) {
  SceneRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.step();
  o.state().alias = &fighttest::STAND;
  o.spaceState->dir.isLeft = false;
  // The second argument is the wanted value of isLeft. Here it is false already, so one step is
  // enough.
  auto turn = course::DirectToLeftOrRight::directToLeftOrRight(&o, false);
  rig.events->registRequests(turn);
  rig.step();
  EXPECT_TRUE(rig.events->deadCheck());
  // The direction controller stays over the owner.
  const auto* laid = dynamic_cast<const input::KeyState*>(o.ggetKeyState());
  ASSERT_NE(laid, nullptr);
  EXPECT_NE(dynamic_cast<const input::DirectionController*>(laid->controller.get()), nullptr);
}

TEST(DirectToLeftOrRightTest, WaitsUntilTheOwnerFacesTheSide) {
  SceneRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.step();
  o.state().alias = &fighttest::STAND;
  o.spaceState->dir.isLeft = false;
  rig.events->registRequests(course::DirectToLeftOrRight::directToLeftOrRight(&o, true));
  rig.step(3);
  EXPECT_FALSE(rig.events->deadCheck());
  // The test turns the owner by hand: the request ends on the facing it finds in the space state,
  // in the first step after the change.
  o.spaceState->dir.isLeft = true;
  rig.step();
  EXPECT_TRUE(rig.events->deadCheck());
}

// Owners already at their points: the walk's reach is posted in its first step, seen in its
// second, and the turn starts in the third.
TEST(OwnerGatheringTest, OwnersAtTheirPointsTurnInTheThirdStep) {
  // Supplies walk controllers that report the arrival at once instead of moving anybody. It is
  // declared before the rig, whose screen points at it, so that it is destroyed after the rig.
  struct Arrive final : fight::EventControllerSuppliers {
    struct Here final : input::Controller {
      explicit Here(fight::Owner* o) : Controller(nullptr), owner(o) {}
      void routineUpdate() override { owner->eventManager()->registOwnerReachToDst(*owner); }
      bool push(const Key&) override { return false; }
      fight::Owner* owner;
    };
    std::shared_ptr<input::Controller> provideNoMoveController(const fight::Owner&) override {
      return nullptr;
    }
    std::shared_ptr<input::Controller> provideDestinationController(fight::Owner& owner,
                                                                    const arithmetic::Dim3&) override {
      return std::make_shared<Here>(&owner);
    }
  } arrive;
  SceneRig rig;
  rig.screen.suppliers = &arrive;
  fighttest::TestOwner& a = rig.add(rig.screen.player);
  fighttest::TestOwner& b = rig.add(rig.screen.player);
  rig.step();
  for (fighttest::TestOwner* o : {&a, &b}) {
    o->at(3000, 2000);
    o->state().alias = &fighttest::STAND;
  }
  std::vector<fight::Owner*> owners{&a, &b};
  rig.events->registRequests(
      std::make_shared<course::OwnerGathering>(owners, arithmetic::Dim3(3000, 2000, 0), 0.0, false, false));
  // Gives null when the owner answers with another kind of key state, so that the casts below fail
  // an expectation instead of reading through a null pointer.
  const auto controllerOf = [](const fight::Owner& o) -> const input::Controller* {
    const auto* ks = dynamic_cast<const input::KeyState*>(o.ggetKeyState());
    return ks ? ks->controller.get() : nullptr;
  };
  rig.step(2);
  // After two steps the walk's controller is still laid: the reach has been seen, but the turning
  // has not begun.
  EXPECT_NE(dynamic_cast<const Arrive::Here*>(controllerOf(a)), nullptr);
  rig.step();
  EXPECT_NE(dynamic_cast<const input::DirectionController*>(controllerOf(a)), nullptr);
  EXPECT_NE(dynamic_cast<const input::DirectionController*>(controllerOf(b)), nullptr);
  // Both face right already: the turns end at once, then the empty step ends the gathering.
  rig.step();
  EXPECT_TRUE(rig.events->deadCheck());
}

TEST(EventUtilTest, RandomCoordLiesOnTheCircleAndRangeZeroIsTheCentre) {
  plat::Random random(3);
  const arithmetic::Dim3 centre(100, 200, 50);
  // With range zero the centre comes back exactly, hence plain equality; on the circle, rounding
  // in the coordinates asks for a tolerance.
  EXPECT_EQ(course::EventUtil::randomCoord(random, centre, 0.0), centre);
  for (int i = 0; i < 20; ++i) {
    const arithmetic::Dim3 p = course::EventUtil::randomCoord(random, centre, 500.0);
    // The distance equals the range and is not just bounded by it: a point inside the circle would
    // fail too.
    EXPECT_NEAR(std::hypot(p.x() - 100, p.y() - 200), 500.0, 1e-6);
    EXPECT_EQ(p.z(), 50);
  }
}

TEST(StoryFlagSwitcherTest, WritesThePlayersOwnFlagsNotTheFightsTransactionUser) {
  SceneRig rig;
  player::User own;
  player::PlayerServices& services = player::PlayerServices::current();
  // The hook captures a local user by reference and sits in the shared services, so it is emptied
  // at the end of the test, before a later caller could reach a destroyed user.
  services.currentUser = [&own] { return &own; };
  const Story::StoryFlag flag(player::CourseLibraryKey::W_01_02);
  rig.events->registRequests(std::make_shared<course::StoryFlagSwitcher>(flag, true));
  rig.step();
  EXPECT_TRUE(own.storyFlagBox.contains(flag));
  EXPECT_TRUE(rig.events->deadCheck());
  rig.events->registRequests(std::make_shared<course::StoryFlagSwitcher>(flag, false));
  rig.step();
  EXPECT_FALSE(own.storyFlagBox.contains(flag));
  services.currentUser = {};
}

}  // namespace
}  // namespace coursetest
