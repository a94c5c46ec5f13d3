// The game's own start in the window's scene, headless over its real assets: a scripted new
// player taps through the title, the first run and the main menu, then the quest: the world
// page, world 1, the course dialog, the party, the fight on the fight page to its end, the result
// page and its follow-up chain, and back to the main menu; then the power-up, skill and lottery
// lessons to the tutorial's end, with the navigator's phases advancing on the way. The player only taps the
// scene's buttons and presses the keyboard's keys.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../boot/booted_game.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "app/launch_pages.h"
#include "course/course.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "fight/movement/space_state.h"
#include "fight/owner/owner.h"
#include "scene_taps.h"

#include <unistd.h>

#include <algorithm>
#include "actions/aliases/fighter_action_alias.h"
#include "fight/base/action_type.h"
#include "net/save_manager.h"
#include "net/user_codec.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/pref_store.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_field.h"
#include "platform/text_input_follower.h"
#include "platform/widgets.h"
#ifdef VOP_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/sdl_widgets.h"
#endif
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "player/record/user_views.h"
#include "player/story_flag.h"
#include "render/renders.h"
#include "system/lstring.h"
#include "ui/character/char_power_up.h"
#include "ui/character/skill_edit_page.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/home/tutorials.h"

namespace {

using Pages::RPT;
using P = player::TutorialPhase;

struct GameStart {
  boottest::BootedGame game;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  plat::PointerRouter pointer{game.engine.scene()};
  std::vector<const P*> seen;

  static app::LaunchChoice gameChoice(std::string systemLanguage) {
    app::LaunchChoice c;
    c.game = true;
    c.systemLanguage = std::move(systemLanguage);
    return c;
  }
  explicit GameStart(std::string systemLanguage = "English")
      : screen(game.engine, *game.zorq, renders, gameChoice(std::move(systemLanguage)), {}),
        vm(screen.viewManager()) {
    screen.connectOutside(nullptr, nullptr, &pointer);
  }
  // A game that saves into `saves` (a start after a quit reads the record back from there).
  explicit GameStart(plat::PrefStore& saves)
      : game(savesIn(saves)),
        screen(game.engine, *game.zorq, renders, gameChoice("English"), {}),
        vm(screen.viewManager()) {
    screen.connectOutside(nullptr, nullptr, &pointer);
  }
  static sys::ZorqSaveConfig savesIn(plat::PrefStore& prefs) {
    sys::ZorqSaveConfig config;
    config.prefs = &prefs;
    config.savePassword = "the first hour of play";
    config.pbkdf2Iterations = 1000;
    return config;
  }
  ~GameStart() { sys::CurrentLocale::set(nullptr); }

  // What the window's input method is told, as the desktop's frame loop tells it each frame.
  struct Typing final : plat::TextInputSink {
    bool on = true;
    plat::Rect area{};
    void showTextInput(const plat::Rect& a) override { on = true, area = a; }
    void hideTextInput() override { on = false; }
  } typing;
  plat::TextInputFollower typingFollower;

  player::User& user() { return *game.zorq->usr(); }
  const P* phase() { return user().history.currentTutorialPhase; }
  void frame() {
    game.engine.tick();
    typingFollower.update(game.engine.scene(), typing);
    if (game.zorq->usr() && (seen.empty() || seen.back() != phase())) seen.push_back(phase());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until `done`, at most `limit`; whether it came.
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  bool onPage(const RPT& page, int limit = 200) {
    return until([&] { return vm.currentPage == &page && !screen.fade().running(); }, limit);
  }
  // Whether the object and every parent above it are active: what the window draws.
  static bool shown(plat::SceneObject* o) {
    if (!o) return false;
    for (plat::RectTransform* t = o->getComponent<plat::RectTransform>(); t; t = t->parent())
      if (!t->object().active()) return false;
    return o->active();
  }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  // A tap on a button the player sees, through the pointer router (touch): false when it is not
  // there, hidden, or another widget lies over it.
  bool tap(std::string_view name) { return touch(name); }
  // A tap of the finger at the middle of what the player sees of the object, through the pointer
  // router as the window hands it a touch; false when it is not shown or another widget lies over
  // it there.
  bool touch(std::string_view name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    frames(2);
    return true;
  }
  // Keys of the default key map (A on Z, B on X, the arrows).
  static constexpr std::int32_t kA = 122, kB = 120, kRight = 275, kLeft = 276;
  void press(std::initializer_list<std::int32_t> keys, int held = 2) {
    auto& in = game.engine.scriptedInput();
    for (std::int32_t k : keys) in.hold(k);
    frames(held);
    for (std::int32_t k : keys) in.release(k);
  }
  // Tries `move` until the phase changes, at most `tries` times; whether it changed.
  bool lesson(const std::function<void(int)>& move, int tries) {
    const P* now = phase();
    for (int i = 0; i < tries && phase() == now; ++i) {
      move(i);
      frames(12);
    }
    return phase() != now;
  }
  // From the title through the agreement and the name (the default unless `typing` types one)
  // to the introduction's first page; whether every step was there to take.
  bool toTheIntroduction(const std::function<void()>& typing = {}) {
    if (!onPage(RPT::TITLE, 300)) return false;
    frames(15);
    if (!tap("titleTap")) return false;
    frames(5);
    if (!tap("agreementAccept")) return false;
    frames(2);
    if (typing) typing();
    return tap("userinitConfirm") && tap("userinitComplete") && onPage(RPT::INTRODUCTION);
  }
  // What the window's keyboard and input method hand the game as the player types.
  void typeCommitted(const char* utf8) {
#ifdef VOP_HAVE_SDL
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    plat::sdl::SdlWidgets::handleTextEvent(e, game.engine.scene());
#else
    if (plat::TextField* f = plat::TextField::focusedIn(game.engine.scene())) f->insert(utf8);
#endif
    frame();
  }
  void typeComposing(const char* utf8) {
#ifdef VOP_HAVE_SDL
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    plat::sdl::SdlWidgets::handleTextEvent(e, game.engine.scene());
#else
    if (plat::TextField* f = plat::TextField::focusedIn(game.engine.scene())) f->compose(utf8);
#endif
    frame();
  }
  void typeBackspace() {
#ifdef VOP_HAVE_SDL
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    plat::sdl::SdlWidgets::handleTextEvent(e, game.engine.scene());
#else
    if (plat::TextField* f = plat::TextField::focusedIn(game.engine.scene())) f->backspace();
#endif
    frame();
  }
  // The player reads the navigator's pages of this phase, tapping the bubble and each pop-up.
  void readThePages() {
    const P* now = phase();
    for (int i = 0; i < 400 && phase() == now; ++i) {
      if (!tap("navyBubble")) frame();
      for (int p = 1; p <= 6; ++p) tap("pop0" + std::to_string(p));
      plat::SceneObject* window = find("navyWindow");
      if (!shown(window)) break;
    }
  }
};

std::string textOf(GameStart& g, std::string_view name) {
  plat::SceneObject* o = g.find(name);
  if (auto* rich = o ? o->getComponent<plat::RichTextWidget>() : nullptr) return rich->text();
  auto* text = o ? o->getComponent<plat::TextWidget>() : nullptr;
  return text ? text->text() : std::string();
}

// The device's language picks the window's: the navigator's lines, the labels of the pages and
// the name the name entry offers (which its own length rule takes as it stands).
TEST(GameStart, TheWindowSpeaksTheDevicesLanguage) {
  const struct {
    const char* systemLanguage;
    const char* greeting;
    const char* questButton;
    const char* defaultName;
  } cases[] = {{"Japanese", "ようこそ", "クエスト", "ナヴィの友"},
               {"English", "Welcome", "Quest", "Navy's buddy"},
               {"French", "Welcome", "Quest", "Navy's buddy"}};
  for (const auto& c : cases) {
    GameStart g(c.systemLanguage);
    ASSERT_TRUE(g.game.ready);
    ASSERT_TRUE(g.toTheIntroduction()) << c.systemLanguage;
    EXPECT_EQ(g.user().identity.name, c.defaultName) << c.systemLanguage;
    // The first page's pause, then its line typed out.
    ASSERT_TRUE(g.until([&] { return textOf(g, "navyMessage").find(c.greeting) != std::string::npos; }, 300))
        << c.systemLanguage << ": " << textOf(g, "navyMessage");
    EXPECT_EQ(textOf(g, "questButtonText"), c.questButton) << c.systemLanguage;
  }
}

// The screens' selections are the user record's own: saved with it, so that a restart finds the
// last world and course.
TEST(GameStart, TheSelectionsAreKeptInTheUserRecordAndItsSave) {
  GameStart g;
  ASSERT_TRUE(g.game.ready);
  ASSERT_TRUE(g.onPage(RPT::TITLE, 300));
  Pages::ViewParam& vp = *g.game.zorq->viewParam;
  vp.setSelectedWorld("ICEBERG");
  vp.setSelectedCourse("W_01_03");
  EXPECT_EQ(g.user().savedViewParam.selectedCourseKey, &player::CourseLibraryKey::W_01_03);
  EXPECT_EQ(g.user().savedViewParam.selectedWorldKey, "ICEBERG");
  ASSERT_NE(vp.selectedCourse(), nullptr);
  EXPECT_EQ(vp.selectedCourse()->key, &player::CourseLibraryKey::W_01_03);
  net::UserCodec::Decoded back = g.game.zorq->userCodec.decode(g.game.zorq->userCodec.encode(g.user()));
  ASSERT_NE(back.user, nullptr) << back.failure;
  EXPECT_EQ(back.user->savedViewParam.selectedCourseKey, &player::CourseLibraryKey::W_01_03);
  EXPECT_EQ(back.user->savedViewParam.selectedWorldKey, "ICEBERG");
  // A name of no course selects none.
  vp.setSelectedCourse("W_99_99");
  EXPECT_EQ(vp.selectedCourse(), nullptr);
}

// A player who has made a character and quits in the middle of the tutorial comes back, past
// the title, to the main menu at the phase reached, with that phase's navigator, and goes on
// from there; the agreement and the name never come again.
TEST(GameStart, APlayerWhoQuitsInTheMiddleOfTheTutorialComesBackToTheMainMenuAtThePhaseReached) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vop_mid_tutorial_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() { std::filesystem::remove_all(folder); }
  } cleanup{folder};
  plat::FolderPrefStore saves(folder);
  std::string name;
  const player::PersonLibraryKey* starter = nullptr;
  {
    GameStart g(saves);
    ASSERT_TRUE(g.game.ready);
    ASSERT_TRUE(g.toTheIntroduction());
    name = g.user().identity.name;
    g.readThePages();
    ASSERT_TRUE(g.tap("introductionDemo"));
    ASSERT_TRUE(g.onPage(RPT::FIGHT_WINDOW, 600));
    g.frames(60);
    ASSERT_TRUE(g.tap("demoSkip"));
    ASSERT_TRUE(g.onPage(RPT::INITIAL_PERSON_SEL, 300));
    g.readThePages();
    ASSERT_TRUE(g.tap("personCell2"));
    ASSERT_TRUE(g.tap("personComplete"));
    ASSERT_TRUE(g.tap("personGetClose"));
    ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
    ASSERT_TRUE(g.until([&] { return g.phase() == &P::PHASE_02; }, 60));
    ASSERT_EQ(g.user().characterBox.count(), 1);
    ASSERT_NE(g.user().firstSelectedUps(), nullptr);
    starter = g.user().firstSelectedUps()->person->key;
    // The player reads one page of the navigator's and quits.
    ASSERT_TRUE(g.until([&] { return GameStart::shown(g.find("navyBubble")); }, 120));
    g.frames(30);
  }
  GameStart again(saves);
  ASSERT_TRUE(again.game.ready);
  ASSERT_TRUE(again.onPage(RPT::TITLE, 300));
  again.frames(15);
  ASSERT_TRUE(again.tap("titleTap"));
  ASSERT_TRUE(again.onPage(RPT::MAIN_MENU, 300));
  EXPECT_FALSE(GameStart::shown(again.find("agreement_dialog")));
  EXPECT_FALSE(GameStart::shown(again.find("userinit_dialog")));
  EXPECT_EQ(again.user().identity.name, name);
  ASSERT_EQ(again.user().characterBox.count(), 1);
  EXPECT_NE(again.user().characterBox.get(*starter), nullptr);
  // The phase's navigator speaks its first page again (after its pause), not the first run's.
  EXPECT_EQ(again.phase(), &P::PHASE_02);
  ASSERT_TRUE(again.until(
      [&] { return textOf(again, "navyMessage").find("Congratulations") != std::string::npos; }, 300))
      << textOf(again, "navyMessage");
  EXPECT_TRUE(GameStart::shown(again.find("navyWindow")));
  EXPECT_FALSE(GameStart::shown(again.find("taskBarText")));
  // Its pages read, the task bar asks for the quest, and the quest goes on to the next phase.
  again.readThePages();
  ASSERT_TRUE(again.until([&] { return GameStart::shown(again.find("taskBarText")); }, 60));
  EXPECT_EQ(textOf(again, "taskBarText"), "Let's proceed to the quest");
  ASSERT_TRUE(again.tap("questButton"));
  ASSERT_TRUE(again.onPage(RPT::WORLD_SEL));
  again.frames(2);
  EXPECT_EQ(again.phase(), &P::PHASE_03_02);

  // The tutorial course to its result page, where the player quits again: what the course gave
  // and the lesson it ended stay his. (The fight's lessons are the whole playthrough's below:
  // here the player has done them and the CPU brain fights the course to its end.)
  again.readThePages();
  ASSERT_TRUE(again.tap("worldPicture1"));
  ASSERT_TRUE(again.onPage(RPT::WORLD_01));
  again.frames(3);
  ASSERT_TRUE(again.tap("world01CourseIcon0"));
  ASSERT_TRUE(again.tap("goButton"));
  ASSERT_TRUE(again.tap("partyOk"));
  ASSERT_TRUE(again.onPage(RPT::FIGHT_WINDOW, 600));
  ASSERT_TRUE(again.until([&] { return again.phase() == &P::PHASE_04; }, 600));
  again.user().history.currentTutorialPhase = &P::PHASE_50_TUTORIALSTAGECLEARD;
  again.readThePages();
  ASSERT_TRUE(again.tap("controllerChangeButton_auto"));
  ASSERT_TRUE(again.onPage(RPT::FIGHT_RESULT, 20000));
  ASSERT_TRUE(again.user().cleared(player::CourseLibraryKey::W_01_01));
  ASSERT_TRUE(again.until([&] { return again.phase() == &P::PHASE_51_GO_POWERUP; }, 60));
  const std::int64_t coins = again.user().asset.money;
  const std::size_t items = again.user().itemBox.list.size();
  const Story::StoryFlag tutorialCourseOpen(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED);
  ASSERT_FALSE(again.user().storyFlagBox.contains(tutorialCourseOpen));
  again.frames(30);

  GameStart third(saves);
  ASSERT_TRUE(third.game.ready);
  ASSERT_TRUE(third.onPage(RPT::TITLE, 300));
  third.frames(15);
  ASSERT_TRUE(third.tap("titleTap"));
  ASSERT_TRUE(third.onPage(RPT::MAIN_MENU, 300));
  EXPECT_EQ(third.phase(), &P::PHASE_51_GO_POWERUP);
  EXPECT_TRUE(third.user().cleared(player::CourseLibraryKey::W_01_01));
  // The course stays closed: nobody fights the tutorial course twice.
  EXPECT_FALSE(third.user().storyFlagBox.contains(tutorialCourseOpen));
  EXPECT_EQ(third.user().asset.money, coins);
  EXPECT_EQ(third.user().itemBox.list.size(), items);
  third.readThePages();
  ASSERT_TRUE(third.until([&] { return GameStart::shown(third.find("taskBarText")); }, 60));
  EXPECT_EQ(textOf(third, "taskBarText"),
            "Let's go to the power-up composition screen (Main menu> Character> Power-up Mix)");
}

TEST(GameStart, ANewPlayerGoesFromTheTitleThroughTheFirstRunAQuestAndEveryLessonToTheTutorialsEnd) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vop_game_start_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() { std::filesystem::remove_all(folder); }
  } cleanup{folder};
  plat::FolderPrefStore saves(folder);
  auto firstStart = std::make_unique<GameStart>(saves);
  GameStart& g = *firstStart;
  ASSERT_TRUE(g.game.ready);

  // The first run: the agreement, the name typed on the keyboard with a Japanese input method,
  // the introduction's demo fight, the first character.
  const auto typeAName = [&] {
    // A press on the name field gives it the keyboard; the terms beneath stay closed.
    ASSERT_TRUE(g.tap("userNameField"));
    EXPECT_FALSE(GameStart::shown(g.find("agreement_dialog")));
    ASSERT_TRUE(GameStart::shown(g.find("userinit_dialog")));
    // The input method opens its candidates at the field, inside the name dialog.
    {
      const plat::Rect field = g.find("userNameField")->getComponent<plat::RectTransform>()->screenRect();
      const plat::Rect dialog = g.find("userinit_dialog")->getComponent<plat::RectTransform>()->screenRect();
      EXPECT_TRUE(g.typing.on);
      EXPECT_EQ((std::vector<float>{g.typing.area.x, g.typing.area.y, g.typing.area.w, g.typing.area.h}),
                (std::vector<float>{field.x, field.y, field.w, field.h}));
      EXPECT_TRUE(dialog.contains(field.x, field.y) &&
                  dialog.contains(field.x + field.w - 1, field.y + field.h - 1));
    }
    EXPECT_EQ(textOf(g, "userNameInputText"), "Navy's buddy");
    for (int i = 0; i < 13; ++i) g.typeBackspace();
    g.typeComposing("ゆうしゃ");
    EXPECT_EQ(textOf(g, "userNameInputText"), "ゆうしゃ");
    g.typeCommitted("勇者");
    g.typeCommitted("Renn");
    g.typeBackspace();
  };
  ASSERT_TRUE(g.toTheIntroduction(typeAName));
  EXPECT_EQ(g.user().identity.name, "勇者Ren");
  EXPECT_FALSE(g.typing.on) << "the name dialog closed, typing is off";
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_01);
  g.readThePages();
  ASSERT_TRUE(g.tap("introductionDemo"));
  ASSERT_TRUE(g.onPage(RPT::FIGHT_WINDOW, 600));
  Pages::FightPage* page = g.screen.fightPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(g.until([&] { return page->fight() != nullptr; }, 600));
  EXPECT_EQ(page->facilitator()->fightMode, &fight::FightMode::TUTORIAL_DEMO);
  // The demo plays on the fight page until its referee ends it, then the first character choice.
  ASSERT_TRUE(g.onPage(RPT::INITIAL_PERSON_SEL, 12000)) << "fight frame " << page->frame;
  EXPECT_NE(page->outcome(), nullptr);
  EXPECT_EQ(g.phase(), &P::PHASE_01_01);
  g.readThePages();
  ASSERT_TRUE(g.tap("personCell2"));
  ASSERT_TRUE(g.tap("personComplete"));
  ASSERT_TRUE(g.tap("personGetClose"));
  const int savesBefore = g.game.zorq->saveManager->remoteAndLocalSavesStarted;
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_02);
  ASSERT_EQ(g.user().characterBox.count(), 1);
  // The main menu's refresh asks the page manager for a save, and the save manager takes it.
  EXPECT_GT(g.game.zorq->saveManager->remoteAndLocalSavesStarted, savesBefore);
  EXPECT_EQ(g.game.zorq->saveManager->remoteAndLocalSaveCount, g.vm.remoteAndLocalSaveCount);

  // The quest: the world selection, world 1, course 1-1, the party, the fight.
  g.readThePages();
  const std::int64_t coinsBefore = g.user().asset.money;
  ASSERT_TRUE(g.tap("questButton"));
  ASSERT_TRUE(g.onPage(RPT::WORLD_SEL));
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_03_02);
  g.readThePages();
  ASSERT_TRUE(g.tap("worldPicture1"));
  ASSERT_TRUE(g.onPage(RPT::WORLD_01));
  g.frames(3);
  ASSERT_TRUE(g.tap("world01CourseIcon0"));
  ASSERT_TRUE(GameStart::shown(g.find("courseSel_dialog")));
  ASSERT_TRUE(g.tap("goButton"));
  ASSERT_TRUE(GameStart::shown(g.find("partySel_dialog")));
  ASSERT_TRUE(g.tap("partyOk"));
  ASSERT_TRUE(g.onPage(RPT::FIGHT_WINDOW, 600));
  ASSERT_TRUE(g.until([&] { return page->fight() != nullptr; }, 600));
  EXPECT_EQ(page->facilitator()->fightMode, &fight::FightMode::QUEST);
  EXPECT_EQ(page->selectedCourseKey(), "W_01_01");
  g.frames(5);
  ASSERT_EQ(g.phase(), &P::PHASE_04);

  // The lessons on the keyboard: the controller switch to the keys, then each lesson's move once
  // its pages are read.
  ASSERT_TRUE(g.until([&] { return page->players[0] != nullptr; }, 600));
  fight::Owner* me = page->players[0];
  ASSERT_TRUE(g.tap("controllerChangeButton_keyJoy"));
  const auto towardsAnEnemy = [&] {
    double best = 1e18, at = me->spaceState->p.x();
    for (fight::Owner* o : page->fight()->owners()) {
      if (o->team == me->team || o->hp() <= 0) continue;
      const double d = std::abs(o->spaceState->p.x() - me->spaceState->p.x());
      if (d < best) best = d, at = o->spaceState->p.x();
    }
    return std::pair{at > me->spaceState->p.x() ? GameStart::kRight : GameStart::kLeft, best};
  };
  using G = GameStart;
  g.readThePages();
  EXPECT_TRUE(g.lesson([&](int) { g.press({G::kA}); }, 20)) << "A";
  g.readThePages();
  EXPECT_TRUE(g.lesson([&](int) { g.press({G::kB}); }, 20)) << "B";
  g.readThePages();
  EXPECT_TRUE(g.lesson([&](int) { g.press({G::kA, G::kB}); }, 20)) << "jump";
  g.readThePages();
  EXPECT_TRUE(g.lesson(
      [&](int i) {
        const std::int32_t dir = i % 2 ? G::kLeft : G::kRight;
        g.press({dir});
        g.frames(2);
        auto& in = g.game.engine.scriptedInput();
        in.hold(dir);
        g.frames(8);
        g.press({G::kA});
        in.release(dir);
      },
      30))
      << "dash attack";
  EXPECT_EQ(g.phase(), &P::PHASE_08);
  g.readThePages();
  EXPECT_TRUE(g.lesson(
      [&](int i) {
        g.press({G::kA, G::kB});
        g.frames(8 + i % 30);
        g.press({G::kA});
      },
      90))
      << "land attack";
  EXPECT_EQ(g.phase(), &P::PHASE_10);
  g.readThePages();
  EXPECT_TRUE(g.lesson(
      [&](int) {
        auto [dir, distance] = towardsAnEnemy();
        auto& in = g.game.engine.scriptedInput();
        in.hold(dir);
        g.frames(distance > 300 ? 20 : 2);
        in.release(dir);
        g.press({G::kA});
      },
      200))
      << "finish";
  ASSERT_EQ(g.phase(), &P::PHASE_11);
  g.readThePages();
  // The task bar names the button of the starter's special finish: the player tries both.
  const auto finishNearAnEnemy = [&](int i) {
    auto [dir, distance] = towardsAnEnemy();
    auto& in = g.game.engine.scriptedInput();
    in.hold(dir);
    g.frames(distance > 300 ? 20 : 2);
    in.release(dir);
    g.press({i % 2 ? G::kB : G::kA});
  };
  EXPECT_TRUE(g.lesson(finishNearAnEnemy, 200)) << "special finish";
  ASSERT_EQ(g.phase(), &P::PHASE_50_TUTORIALSTAGECLEARD);

  // The rest of the course on the CPU brain (the controller switch's オート), to the result page.
  g.readThePages();
  ASSERT_TRUE(g.tap("controllerChangeButton_auto"));
  ASSERT_TRUE(g.onPage(RPT::FIGHT_RESULT, 20000)) << "fight frame " << page->frame;
  EXPECT_EQ(page->outcome(), &fight::WinOrLose::WIN);
  EXPECT_TRUE(g.user().cleared(player::CourseLibraryKey::W_01_01));
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_51_GO_POWERUP);

  // The result page with its rank bar, then its follow-up chain: each notice closed, then next,
  // until the main menu.
  Pages::ViewParam& vp = *g.game.zorq->viewParam;
  ASSERT_NE(vp.selUserForFightResult, nullptr);
  auto* result = g.vm.object(Pages::PageObject::fightResult)->getComponent<Pages::FightResultPage>();
  ASSERT_NE(result, nullptr);
  auto* gained = dynamic_cast<player::User*>(vp.selUserForFightResult.get());
  ASSERT_NE(gained, nullptr);
  EXPECT_EQ(result->w.coin->text(), std::to_string(gained->asset.money));
  const std::int64_t coinsGained = gained->asset.money;
  EXPECT_GT(result->expBarStarts(), 0);
  g.readThePages();
  // What a first clear and a level-up leave waiting: elements, the starter as a newly available
  // character and its new skill. The chain shows them in its order: the elements, the friend
  // offer, the new character, the skill over it (the character's notice staying open beneath on
  // the same character), then the character's notice again, and the main menu after one more next.
  player::AllyPerson* starter = g.user().firstSelectedUps();
  ASSERT_NE(starter, nullptr);
  ASSERT_NE(starter->person, nullptr);
  const actions::Skill* skill = g.game.zorq->skillLibrary->get(actions::SkillLibraryKey::FLAME_SWORD);
  ASSERT_NE(skill, nullptr);
  vp.elementGetNum = 3;
  // A stranger fought beside the player: the offer to send a friend request comes after the
  // elements, and the player declines it.
  auto stranger = std::make_shared<player::FriendData>();
  stranger->identity.userId = 987654;
  stranger->identity.name = "Wanderer";
  vp.selectedFriendData = stranger;
  vp.personGetList.push_back(starter->person->key);
  vp.skillLearnDialogDataQueueList.push_back({starter->person, skill, 0, 1});
  std::vector<std::string> notices;
  for (int i = 0; i < 40 && g.vm.currentPage == &RPT::FIGHT_RESULT; ++i) {
    // The top-most notice first: the skill dialog opens over the character's.
    if (GameStart::shown(g.find("skillLearnClose"))) {
      notices.push_back("skill " + textOf(g, "skillLearnTitle"));
      plat::SceneObject* learner = g.find("skillLearnUps.icon");
      ASSERT_TRUE(GameStart::shown(learner));
      EXPECT_EQ(learner->getComponent<plat::ImageWidget>()->sprite(), starter->person->faceSprite());
      ASSERT_TRUE(g.tap("skillLearnClose"));
    } else if (GameStart::shown(g.find("resultPersonGetClose"))) {
      notices.push_back("person " + textOf(g, "resultPersonName") + " " + textOf(g, "resultPersonGetText"));
      EXPECT_EQ(g.find("resultPersonImage")->getComponent<plat::ImageWidget>()->sprite(),
                starter->person->pinupSprite());
      ASSERT_TRUE(g.tap("resultPersonGetClose"));
    } else if (GameStart::shown(g.find("friendNotApply"))) {
      auto* offer = g.find("friendDetail")->getComponent<Pages::FriendDetailPrefab>();
      notices.push_back("offer " + offer->textOf("name"));
      ASSERT_TRUE(g.tap("friendNotApply"));
    } else if (GameStart::shown(g.find("elementGetClose"))) {
      notices.push_back("elements " + textOf(g, "elementGetNum"));
      ASSERT_TRUE(g.tap("elementGetClose"));
    } else if (GameStart::shown(g.find("rankUpClose"))) {
      ASSERT_TRUE(g.tap("rankUpClose"));
    } else {
      ASSERT_TRUE(g.tap("resultNext"));
    }
    g.frames(10);
  }
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU, 300));
  const std::string person = "person " + starter->person->nameLocalized.loc() + " is now available!";
  const std::string learned = "skill " + starter->person->nameLocalized.loc() + " learned <br><color=#FA0>'" +
                              skill->name.loc() + "'</color>!";
  EXPECT_EQ(notices, (std::vector<std::string>{"elements × 3", "offer Wanderer", person, learned, person}));
  EXPECT_EQ(vp.selectedFriendData, nullptr);
  EXPECT_TRUE(vp.personGetList.empty());
  EXPECT_TRUE(vp.skillLearnDialogDataQueueList.empty());
  EXPECT_FALSE(GameStart::shown(g.find("resultPersonGet_dialog")));
  // The header over the main menu shows what the quest earned.
  ASSERT_TRUE(GameStart::shown(g.find("header")));
  EXPECT_EQ(g.user().asset.money, coinsBefore + coinsGained);
  EXPECT_EQ(g.find("userCoinText")->getComponent<plat::TextWidget>()->text(),
            std::to_string(g.user().asset.money) + "G");
  EXPECT_EQ(g.find("userRankText")->getComponent<plat::TextWidget>()->text(),
            std::to_string(g.user().growth.rank));
  // The power-up lesson: the main menu's character entry, the starter, its status page and the
  // power-up mix, where the tutorial skill's plate the fight dropped is mixed in.
  g.readThePages();
  ASSERT_TRUE(g.touch("characterButton"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_SEL_12));
  const auto& persons = player::PersonLibraryKey::values();
  const auto starterCell = std::find(persons.begin(), persons.end(), starter->person->key) - persons.begin();
  ASSERT_TRUE(g.touch("charSelCell" + std::to_string(starterCell)));
  ASSERT_TRUE(g.onPage(RPT::CHAR_STATUS));
  EXPECT_EQ(textOf(g, "statusName"), starter->person->nameLocalized.loc());
  ASSERT_TRUE(g.touch("statusPowerUp"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_POWER_UP));
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_52_POWERUP);
  g.readThePages();
  const actions::SkillLibraryKey& lesson = Pages::Tutorials::powerSlapOrFlameSword(&g.user());
  const actions::Skill* lessonSkill = g.game.zorq->skillLibrary->get(lesson);
  ASSERT_NE(lessonSkill, nullptr);
  int plateCell = -1;
  for (int i = 0; i < Pages::CharPowerUp::kItemCells && plateCell < 0; ++i)
    if (GameStart::shown(g.find("powerUpItem" + std::to_string(i))) &&
        textOf(g, "powerUpItem" + std::to_string(i) + "Text").find(lessonSkill->name.loc()) !=
            std::string::npos)
      plateCell = i;
  std::string box;
  for (const auto& entry : g.user().itemBox.list)
    box += (entry->item ? entry->item->name().loc() : "?") + ", ";
  ASSERT_GE(plateCell, 0) << "the tutorial fight's plate is not among the items to mix: " << box;
  const int levelBefore = starter->_growth.level;
  const std::int64_t localSaves = g.vm.localSaveCount;
  ASSERT_TRUE(g.touch("powerUpItem" + std::to_string(plateCell)));
  ASSERT_TRUE(g.touch("powerUpMix"));
  // One local save asked for by the mix (the navigator's next page may not save).
  EXPECT_EQ(g.vm.localSaveCount, localSaves + 1);
  EXPECT_EQ(starter->currentSkillLevelOf(&lesson), 1);
  EXPECT_GE(starter->_growth.level, levelBefore);
  // The learned skill's notice over the mix, closed.
  if (GameStart::shown(g.find("skillLearnClose"))) {
    ASSERT_TRUE(g.touch("skillLearnClose"));
  }
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_53_GO_SKILLEDIT);

  // The skill lesson: back to the status page, the skill edit, the lesson skill on FA.
  g.readThePages();
  // The footer's back button lies over the page's own on the pages whose footer carries one.
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_STATUS));
  ASSERT_TRUE(g.touch("statusSkillEdit"));
  ASSERT_TRUE(g.onPage(RPT::SKILL_EDIT));
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_54_SKILLEDIT);
  g.readThePages();
  ASSERT_TRUE(g.touch("skillSlot5"));  // FA of the normal moves
  int skillCell = -1;
  for (int i = 0; i < Pages::SkillEditPage::kSkillCells && skillCell < 0; ++i)
    if (GameStart::shown(g.find("skillCell" + std::to_string(i))) &&
        textOf(g, "skillCell" + std::to_string(i) + "Text").rfind(lessonSkill->name.loc(), 0) == 0)
      skillCell = i;
  ASSERT_GE(skillCell, 0);
  ASSERT_TRUE(g.touch("skillCell" + std::to_string(skillCell)));
  EXPECT_EQ(textOf(g, "skillDetailName"), lessonSkill->name.loc());
  ASSERT_TRUE(g.touch("skillEditUse"));
  EXPECT_EQ(textOf(g, "skillSlot5Text"), "FA  " + lessonSkill->name.loc()) << textOf(g, "skillDetailReason");
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_55_GO_LOTTERY);
  g.readThePages();

  // A party edit on the way: the character selection's party entry, the tag count raised.
  ASSERT_TRUE(g.touch("skillEditBack"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_STATUS));
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
  ASSERT_TRUE(g.touch("characterButton"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_SEL_12));
  ASSERT_TRUE(g.touch("charSelParty"));
  ASSERT_TRUE(g.onPage(RPT::PARTY_EDIT));
  // The party's leader shows its face in its slot.
  {
    const player::AllyPerson* leader = g.user().partyBox.selectedParty()->members.front().get();
    plat::SceneObject* face = g.find("partySlot0Face");
    ASSERT_TRUE(face != nullptr && GameStart::shown(face));
    EXPECT_EQ(face->getComponent<plat::ImageWidget>()->sprite(), leader->person->faceSprite());
  }
  const std::int32_t tags = g.user().partyBox.selectedParty()->tagNum();
  ASSERT_TRUE(g.touch("partyTagUp"));
  EXPECT_EQ(g.user().partyBox.selectedParty()->tagNum(), std::min(tags + 1, 4));
  EXPECT_EQ(textOf(g, "partyTagNum"), std::to_string(g.user().partyBox.selectedParty()->tagNum()));
  // The party edit's way back is the main menu's.
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));

  // Started again, the record as saved has every change.
  net::UserCodec::Decoded back = g.game.zorq->userCodec.decode(g.game.zorq->userCodec.encode(g.user()));
  ASSERT_NE(back.user, nullptr) << back.failure;
  player::AllyPerson* again = back.user->characterBox.get(*starter->person->key);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->currentSkillLevelOf(&lesson), 1);
  EXPECT_EQ(again->_growth.level, starter->_growth.level);
  const actions::Skill* onFa = again->skillBox().setSkillMap.currentSkill(
      &fight::ActionType::PLANE, &actions::FighterActionAlias::FINISH_A);
  ASSERT_NE(onFa, nullptr);
  EXPECT_EQ(onFa->key, &lesson);
  ASSERT_NE(back.user->partyBox.selectedParty(), nullptr);
  EXPECT_EQ(back.user->partyBox.selectedParty()->tagNum(), g.user().partyBox.selectedParty()->tagNum());
  EXPECT_EQ(back.user->history.currentTutorialPhase, &P::PHASE_55_GO_LOTTERY);

  // The lottery lesson: the main menu's lottery entry, the day's rare lottery drawn with the
  // elements the quest's first clear gave, then back to the main menu, where the navigator ends the
  // tutorial. A draw on the lottery page itself does not end the lesson.
  g.readThePages();
  ASSERT_TRUE(g.touch("lotteryButton"));
  ASSERT_TRUE(g.onPage(RPT::LOTTERY_SELECT));
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_56_LOTTERY);
  g.readThePages();
  // The line-up comes once the weekday is known (the device's, with no server).
  ASSERT_TRUE(g.until([&] { return vp.lotteryDayOfTheWeek != nullptr; }, 300));
  const std::int32_t elements = g.user().asset.element();
  ASSERT_GE(elements, 5) << "the tutorial's rare lottery needs five elements";
  ASSERT_TRUE(g.touch("lotteryRareButton"));
  ASSERT_TRUE(g.onPage(RPT::LOTTERY));
  EXPECT_NE(textOf(g, "lotteryTitle").find("Rare Lottery"), std::string::npos) << textOf(g, "lotteryTitle");
  const std::int64_t remoteSaves = g.vm.remoteAndLocalSaveCount;
  ASSERT_TRUE(g.touch("lotteryDraw"));
  EXPECT_EQ(g.user().history.rareLotteryCount, 1);
  EXPECT_EQ(g.user().asset.element(), elements - 5);
  EXPECT_EQ(g.vm.remoteAndLocalSaveCount, remoteSaves + 1);
  ASSERT_TRUE(GameStart::shown(g.find("lotteryResult")));
  EXPECT_FALSE(textOf(g, "lotteryResultName").empty());
  EXPECT_FALSE(textOf(g, "lotteryResultWhere").empty());
  g.frames(10);
  EXPECT_EQ(g.phase(), &P::PHASE_56_LOTTERY);
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::LOTTERY_SELECT));
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
  g.frames(3);
  EXPECT_EQ(g.phase(), &P::PHASE_57);
  const int savesAtTheEnd = g.game.zorq->saveManager->remoteAndLocalSavesStarted;
  g.readThePages();
  ASSERT_TRUE(g.until([&] { return g.phase() == &P::PHASE_99_ALLDONE; }, 300));
  EXPECT_TRUE(g.user().tutorialEnded());
  g.frames(5);
  // The navigator asks for its save and leaves the window.
  EXPECT_GT(g.game.zorq->saveManager->remoteAndLocalSavesStarted, savesAtTheEnd);
  EXPECT_FALSE(GameStart::shown(g.find("taskBarText")));
  // What the tutorial's end opens, from the main menu's next showing: the other menu and the item
  // sale.
  ASSERT_TRUE(g.touch("characterButton"));
  ASSERT_TRUE(g.onPage(RPT::CHAR_SEL_12));
  ASSERT_TRUE(g.touch("footerBackButton"));
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
  ASSERT_TRUE(g.touch("otherButton"));
  EXPECT_TRUE(GameStart::shown(g.find("otherMenuDialog")));
  ASSERT_TRUE(g.touch("otherCloseButton"));
  ASSERT_TRUE(g.touch("itemSellButton"));
  EXPECT_TRUE(g.onPage(RPT::ITEM_SELL));

  // Every phase from the introduction's to the last came, one after another.
  std::vector<int> ordinals;
  for (const P* p : g.seen) ordinals.push_back(p->ordinal());
  std::vector<int> expected;
  for (int o = P::PHASE_01.ordinal(); o <= P::PHASE_99_ALLDONE.ordinal(); ++o) expected.push_back(o);
  ASSERT_GE(ordinals.size(), expected.size());
  EXPECT_EQ(std::vector<int>(ordinals.end() - static_cast<std::ptrdiff_t>(expected.size()), ordinals.end()),
            expected);

  // Quit and start again: the title's tap leads through the day's pages to the main menu, the
  // tutorial still ended, the typed name and the changes in the record kept.
  const int level = starter->_growth.level;
  const player::PersonLibraryKey& starterKey = *starter->person->key;
  const std::int32_t tagNum = g.user().partyBox.selectedParty()->tagNum();
  g.frames(3);
  firstStart.reset();
  GameStart restarted(saves);
  ASSERT_TRUE(restarted.game.ready);
  ASSERT_TRUE(restarted.onPage(RPT::TITLE, 300));
  restarted.frames(15);
  ASSERT_TRUE(restarted.tap("titleTap"));
  // A player past the tutorial meets the day's ranking summary and login bonus on the way.
  std::vector<std::string> dayPages;
  for (int i = 0; i < 900 && restarted.vm.currentPage != &RPT::MAIN_MENU; ++i) {
    for (const char* next : {"rankingSummarySkip", "loginBonusReceive", "loginBonusNext"})
      if (GameStart::shown(restarted.find(next)) && restarted.tap(next)) dayPages.emplace_back(next);
    restarted.frames(1);
  }
  ASSERT_TRUE(restarted.onPage(RPT::MAIN_MENU, 300));
  EXPECT_NE(std::find(dayPages.begin(), dayPages.end(), "loginBonusReceive"), dayPages.end());
  EXPECT_FALSE(GameStart::shown(restarted.find("agreement_dialog")));
  EXPECT_FALSE(GameStart::shown(restarted.find("userinit_dialog")));
  EXPECT_EQ(restarted.phase(), &P::PHASE_99_ALLDONE);
  EXPECT_EQ(restarted.user().identity.name, "勇者Ren");
  EXPECT_EQ(textOf(restarted, "userNameText"), "勇者Ren");
  player::AllyPerson* kept = restarted.user().characterBox.get(starterKey);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->_growth.level, level);
  EXPECT_EQ(kept->currentSkillLevelOf(&lesson), 1);
  EXPECT_EQ(restarted.user().partyBox.selectedParty()->tagNum(), tagNum);
  restarted.frames(30);
  EXPECT_FALSE(GameStart::shown(restarted.find("navyWindow")));
  EXPECT_FALSE(GameStart::shown(restarted.find("taskBarText")));
}

}  // namespace
