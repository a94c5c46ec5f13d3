#pragma once
// CardGamePage: the screen of the card-game prototype (the page object cardWindow of
// CARD_WINDOW), with its start menu CardGameStartButtonMenu. It reports FIGHT_WINDOW as its page
// type, as the fight screen does.
//
// Per frame, while shown:
//   1 nothing until the system object has loaded
//   2 not dealt since the last refresh: deal (below)
//   3 paused (the start menu or the continue window open): nothing more
//   4 PRE_FIGHT and the card game past its 11th frame: STARTING_FIGHT, and the start sequence
//   5 the card game at frame 200: the start texts and their darkening hidden
//   6 the phase steps the facilitator and it has not ended: one facilitator step
//   7 frame and messageSameFrame + 1
//   8 (the incremental collection: the desktop has none)
//   9 frame ending in 6 in QUEST or CHALLENGE_MODE: the conversation check
// The card game's frame counter stands still while paused and through the start sequence.
//
// The deal drops every earlier card-game facilitator, hands four players of 13 weapon cards and
// a world of 15 command cards over, registers a facilitator (id 0) and stores its id in the
// hand-over's selectedFid. The card table plays on a copy of the player's wallet made at each
// deal: what a continue spends there never reaches the player's record or a save.
//
// The start sequence (1.75 s): the darkening, one of the two start texts (the second one on the
// first, odd, sequence) fading in over 1 s, 0.75 s after its start fading out over 0.5 s while
// it grows from 100 to 500 % over 1 s, 1 s later IN_FIGHT with the text back at its size and
// clear and the darkening gone. Only the page's making sets PRE_FIGHT, so a page plays it once.
//
// The conversation window empties itself: a message is shown at the next check, emptied one
// check later and its frame hidden at the check after.
//
// The continue window: the element continue (enabled with an element in the wallet; its label
// says how many), the free continue (once per deal) and no continue, each behind its
// confirmation; no continue raises the facilitator's lose flag, whose end leads through the
// result page to the main menu, as the exit from the start menu does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"
#include "course/conversation_window.h"
#include "platform/task.h"
#include "tools/card_game/card.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ButtonWidget;
class Component;
class SceneObject;
class TextGraphic;
}  // namespace plat
namespace player {
class User;
}
namespace Facilitators {
class CardGameFacilitatorManager;
}

namespace Pages {

class CardGame;
class CardGameFacilitator;

#define VOP_CARD_GAME_PHASE_MEMBERS(X) \
  X(PRE_FIGHT, true)                   \
  X(STARTING_FIGHT, false)             \
  X(IN_FIGHT, true)                    \
  X(POST_FIGHT, false)

class CardGamePhase final : public core::KelvaneEnum<CardGamePhase> {
  KELVANE_ENUM(CardGamePhase, VOP_CARD_GAME_PHASE_MEMBERS)
 public:
  // The page steps the facilitator in this phase.
  bool facilitatorValid;

 private:
  constexpr CardGamePhase(core::EnumSeed seed, bool facilitatorValid)
      : KelvaneEnum(seed), facilitatorValid(facilitatorValid) {}
};
#define VOP_CARD_GAME_PHASE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(CardGamePhase, NAME, __VA_ARGS__)
VOP_CARD_GAME_PHASE_MEMBERS(VOP_CARD_GAME_PHASE_DEFINE)
#undef VOP_CARD_GAME_PHASE_DEFINE

// What the card page takes of the booted game.
struct CardGameSystem {
  // Whether the system object's boot load has completed; none: always.
  std::function<bool()> iisLoaded;
  CardSources cards;
  Facilitators::CardGameFacilitatorManager* cardGameFacilitatorManager = nullptr;
};

class CardGameStartButtonMenu final : public KelvanePage {
 public:
  explicit CardGameStartButtonMenu(plat::SceneObject* exitConfirmDialog)
      : exitConfirmDialog(exitConfirmDialog) {}

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override {}
  std::vector<Handler> handlers() override;

  // The page is not read.
  void open(class CardGamePage* page);
  void onConfirmExit();

  plat::SceneObject* exitConfirmDialog;
  // The page whose operations the menu's other buttons are (resume, exit, back from the
  // confirmation); set with the scene.
  class CardGamePage* cardGamePage = nullptr;
};

class CardGamePage final : public KelvanePage,
                           public course::ConversationWindowFp,
                           public course::OwnerConversationWindow {
 public:
  // The scene's objects; a missing one is skipped.
  struct Widgets {
    CardGameStartButtonMenu* cardGameStartButtonMenu = nullptr;
    plat::SceneObject* continueDialog = nullptr;
    plat::SceneObject* elementContinueConfirmDialog = nullptr;
    plat::SceneObject* movieContinueConfirmDialog = nullptr;
    plat::SceneObject* noContinueConfirmDialog = nullptr;
    plat::ButtonWidget* elementContinueButton = nullptr;
    plat::ButtonWidget* movieContinueButton = nullptr;
    plat::TextGraphic* elementContinueButtonText = nullptr;
    plat::TextGraphic* movieContinueButtonText = nullptr;
    plat::SceneObject* conversationMessageFrame = nullptr;
    plat::TextGraphic* conversationMessageText = nullptr;
    plat::SceneObject* centerOwnerPinup = nullptr;
    plat::SceneObject* leftOwnerPinup = nullptr;
    plat::SceneObject* rightOwnerPinup = nullptr;
    plat::SceneObject* conversationDark = nullptr;
    plat::TextGraphic* cardGameStartEffect = nullptr;
    plat::TextGraphic* cardGameStartEffect2 = nullptr;
    plat::SceneObject* cardGameStartDark = nullptr;
  };

  CardGamePage(CardGameSystem system, Widgets widgets);
  ~CardGamePage() override;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  CardGameFacilitator* facilitator() const;
  CardGame* cardGame() const;
  // The wallet's copy the card table plays on; null before the first deal.
  player::User* cardGameUser() const { return playUser_.get(); }
  const Widgets& widgets() const { return w_; }
  Facilitators::CardGameFacilitatorManager* manager() const { return system_.cardGameFacilitatorManager; }

  void onCardGameStart();
  plat::Task<> startingCardGame();
  void frameIncrement() {
    ++frame;
    ++messageSameFrame;
  }
  void checkForQuest();
  void checkActionsForQuest();
  // The conversation's text (the widget's, or kept here without one).
  const std::string& conversationText() const;

  void update(const std::string& message) override;
  void showOwner(const render::PinupPosition& pinupPosition,
                 const std::vector<const player::PersonLibraryKey*>* personKeys) override;
  void update(fight::Owner& owner) override;

  void onClickStartButton();
  void onCloseStartButton();
  void onCardGameExitButton();
  void onLoseAndContinueWindowOpen();
  void onConfirmElementContinue();
  void onConfirmMovieContinue();
  void onConfirmNoContinue();
  void onCompleteElementContinue();
  void onCompleteMovieContinue();
  void onCompleteNoContinue();
  void onCloseContinueWindow();
  void onClose3confirm();
  void execContinue() { ++continueNum; }

  bool cardGameStarted = false;
  bool pausing = false;
  bool alreadyMovieContinued = false;
  std::int32_t continueNum = 0;
  std::int32_t frame = 0;
  const CardGamePhase* cardGamePhase = &CardGamePhase::PRE_FIGHT;
  bool incrementalGcRemained = false;
  bool messageChanged = false;
  std::optional<std::string> formerMessage;
  std::int32_t messageSameFrame = 0;
  std::int32_t phase = 0;

 protected:
  void onUpdate() override;

 private:
  void deal();

  CardGameSystem system_;
  Widgets w_;
  std::unique_ptr<player::User> playUser_;
  // What the continue window offered when it opened.
  bool elementContinueUsable_ = false;
  bool movieContinueUsable_ = false;
  std::string fallbackMessage_;
};

}  // namespace Pages
