/*
 * Runs the card table's screen: it deals a game into a new facilitator, steps that facilitator
 * while the phase allows, and serves the start menu and the continue window. onUpdate does the
 * per-frame work, and the first one to pass the load check after pageUpdate makes the deal. The
 * facilitator is looked up through viewParam->selectedFid at each use, since a deal replaces it.
 * Both windows share `pausing`, which holds the game back while set. Leaving the game only raises
 * exitFlag or loseFlag, which the facilitator acts on in its next step, so `pausing` must be
 * cleared for either to work.
 */
#include "tools/card_game/card_game_page.h"

#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "system/tree_runner.h"
#include "tools/card_game/card_game.h"
#include "tools/card_game/card_game_facilitator.h"
#include "ui/framework/kelvanes_scene.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {

void setAlpha(plat::Graphic* g, float alpha) {
  if (g) g->setColor(Kelvanes::alphaNew(g->color(), alpha));
}
// Scales x and y and leaves z at 1; an object without a RectTransform is left alone.
void setScale(plat::Component* w, float s) {
  if (!w) return;
  if (auto* rt = w->object().getComponent<plat::RectTransform>()) rt->localScale = plat::Scale3{s, s, 1};
}

// The deal of the prototype: four players of 13 weapon cards and a world of 15 command cards.
constexpr int kPlayers = 4;
// A deal makes 4 * 13 + 15 = 67 cards.
constexpr int kWeaponCards = 13;
constexpr int kCommandCards = 15;

}  // namespace

// ---------------------------------------------------------------- the start menu

std::vector<KelvanePage::Handler> CardGameStartButtonMenu::handlers() {
  return {{"onConfirmExit", [this] { onConfirmExit(); }},
          {"onCloseStartButton",
           [this] {
             if (cardGamePage) cardGamePage->onCloseStartButton();
           }},
          {"onCardGameExitButton",
           [this] {
             if (cardGamePage) cardGamePage->onCardGameExitButton();
           }},
          {"onClickStartButton", [this] {
             // Also the way back from the exit confirmation: the page opens the menu again, and
             // open() hides the dialog.
             if (cardGamePage) cardGamePage->onClickStartButton();
           }}};
}

void CardGameStartButtonMenu::open(CardGamePage* /*page*/) {
  // Until the menu data has loaded, the confirmation dialog stays as it was.
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  show(exitConfirmDialog, false);
}

// Only asks: the game is left by onCardGameExitButton.
void CardGameStartButtonMenu::onConfirmExit() {
  show(exitConfirmDialog, true);
}

// ---------------------------------------------------------------- the page

CardGamePage::CardGamePage(CardGameSystem system, Widgets widgets)
    : system_(std::move(system)), w_(widgets) {}

CardGamePage::~CardGamePage() = default;

const RPT* CardGamePage::pageType() const {
  return &RPT::FIGHT_WINDOW;
}

std::vector<KelvanePage::Handler> CardGamePage::handlers() {
  return {
      {"onClickStartButton", [this] { onClickStartButton(); }},
      {"onCloseStartButton", [this] { onCloseStartButton(); }},
      {"onCardGameExitButton", [this] { onCardGameExitButton(); }},
      {"onLoseAndContinueWindowOpen", [this] { onLoseAndContinueWindowOpen(); }},
      {"onConfirmElementContinue", [this] { onConfirmElementContinue(); }},
      {"onConfirmMovieContinue", [this] { onConfirmMovieContinue(); }},
      {"onConfirmNoContinue", [this] { onConfirmNoContinue(); }},
      {"onCompleteElementContinue", [this] { onCompleteElementContinue(); }},
      {"onCompleteMovieContinue", [this] { onCompleteMovieContinue(); }},
      {"onCompleteNoContinue", [this] { onCompleteNoContinue(); }},
      {"onCloseContinueWindow", [this] { onCloseContinueWindow(); }},
      {"onClose3confirm", [this] { onClose3confirm(); }},
      {"onConfirmExit",
       [this] {
         if (w_.cardGameStartButtonMenu) w_.cardGameStartButtonMenu->onConfirmExit();
       }},
  };
}

// Null without a manager or a hand-over, and for an id the map does not hold; callers check for
// it.
CardGameFacilitator* CardGamePage::facilitator() const {
  if (!system_.cardGameFacilitatorManager || !viewParam) return nullptr;
  return (*system_.cardGameFacilitatorManager)[viewParam->selectedFid];
}

CardGame* CardGamePage::cardGame() const {
  CardGameFacilitator* f = facilitator();
  return f ? f->cardGame.get() : nullptr;
}

void CardGamePage::pageUpdate() {
  componentLoaded = true;
  frame = 0;
  // This is what brings a new deal. cardGamePhase is not reset, so a page refreshed in IN_FIGHT
  // steps its new game without a start sequence.
  cardGameStarted = false;
  pausing = false;
  if (w_.cardGameStartButtonMenu) show(&w_.cardGameStartButtonMenu->object(), false);
  show(w_.continueDialog, false);
  onClose3confirm();
}

void CardGamePage::onUpdate() {
  // 1.
  if (system_.iisLoaded && !system_.iisLoaded()) return;
  // 2.
  if (!cardGameStarted) deal();
  // 3.
  if (pausing) return;
  // Looked up after the deal, which may have changed selectedFid. With no facilitator the frame
  // ends here, and the page's own counters stand still too.
  CardGameFacilitator* f = facilitator();
  if (!f) return;
  // 4.
  if (cardGamePhase == &CardGamePhase::PRE_FIGHT && f->cardGame->frame > 11) {
    // Leaving PRE_FIGHT at once keeps the sequence from being started again next frame.
    // STARTING_FIGHT does not step the facilitator, so the card game waits at this frame until
    // startingCardGame sets IN_FIGHT.
    cardGamePhase = &CardGamePhase::STARTING_FIGHT;
    startTask(startingCardGame());
  }
  // 5.
  if (f->cardGame->frame == 200) {
    // The sequence leaves its text shown but at alpha 0; here the objects themselves are hidden.
    show(w_.cardGameStartEffect, false);
    show(w_.cardGameStartEffect2, false);
    show(w_.cardGameStartDark, false);
  }
  // 6.
  if (cardGamePhase->facilitatorValid && !f->end) Tree::TreeRunnerEx::runAndRunChildrenCommon(*f);
  // 7.
  frameIncrement();
  // 8. The desktop has no incremental collector, so INCREMENTAL_GC_NANOSEC is never acted on and
  // no slice is ever left unfinished.
  incrementalGcRemained = false;
  // 9.
  if (frame % 10 == 6 && f->cardGameMode && f->cardGameMode->isQuestOrChallenge()) {
    // Runs at page frames 6, 16, 26 and so on. checkForQuest goes first because it sets the
    // messageChanged that checkActionsForQuest reads.
    checkForQuest();
    checkActionsForQuest();
  }
}

void CardGamePage::deal() {
  Facilitators::CardGameFacilitatorManager* manager = system_.cardGameFacilitatorManager;
  // cardGameStarted stays false on this path, so the deal is tried again at the next update.
  if (!manager) return;
  // The old table goes first, so that its cards' keys are free for the new one.
  manager->map.Clear();
  Facilitators::CardGameHandOver& handOver = manager->handOver;
  // Without this the second deal would hand over 8 players, the new four behind the old.
  handOver.cardGamePlayers.clear();
  for (int p = 0; p < kPlayers; ++p) {
    std::vector<std::unique_ptr<CardIF>> deck;
    for (int i = 0; i < kWeaponCards; ++i) deck.push_back(std::make_unique<WeaponCard>(system_.cards));
    handOver.cardGamePlayers.push_back(std::make_shared<CardGamePlayer>(std::move(deck)));
  }
  std::vector<std::unique_ptr<CardIF>> commands;
  for (int i = 0; i < kCommandCards; ++i) commands.push_back(std::make_unique<CommandCard>(system_.cards));
  handOver.cardGameCardGameWorld = std::make_shared<CardGameWorld>(std::move(commands));
  // The facilitator is built from the hand-over inside this call, so players and world must be
  // complete before it.
  const std::int32_t id = manager->registAndGetId(this);
  // facilitator() finds the new game only through this id.
  if (viewParam) viewParam->selectedFid = id;
  // The table's wallet: a copy, so that a continue spends nothing of the player's.
  playUser_ = player::User::fightTxUser();
  if (player::User* u = user()) playUser_->asset = u->asset;
  // The free continue and the continue count both belong to one deal, so they start over here.
  alreadyMovieContinued = false;
  cardGameStarted = true;
  continueNum = 0;
  onCardGameStart();
}

void CardGamePage::onCardGameStart() {
  // The card table is on no course, so it has no course music to play: the page's own goes on.
  update(std::string());
  show(w_.conversationMessageFrame, false);
  show(w_.centerOwnerPinup, false);
  show(w_.leftOwnerPinup, false);
  show(w_.rightOwnerPinup, false);
  show(w_.conversationDark, false);
}

// The waits are in seconds, not game frames, and nothing here reads `pausing`: the phase may turn
// IN_FIGHT while a window is open, and onUpdate's pause check then still holds the game back.
plat::Task<> CardGamePage::startingCardGame() {
  ++phase;
  plat::TextGraphic* animated = phase % 2 == 1 ? w_.cardGameStartEffect2 : w_.cardGameStartEffect;
  plat::TextGraphic* idle = phase % 2 == 1 ? w_.cardGameStartEffect : w_.cardGameStartEffect2;
  show(w_.cardGameStartDark, true);
  show(idle, false);
  show(animated, true);
  // Only the addresses of these two are used, as tween keys that tell the fades from the growth;
  // their values mean nothing.
  static constexpr int kAlpha = 0, kScale = 0;
  if (animated) {
    Kelvanes::ValueTo(
        &animated->object(), 0, 1, 1.0f, [animated](float a) { setAlpha(animated, a); },
        plat::EaseType::EASE_IN_OUT_EXPO, plat::LoopType::ONCE, plat::TweenKey{animated, &kAlpha});
  }
  co_await plat::waitSeconds(0.75);
  if (animated) {
    // Starts at 0.75 s, before the 1 s fade in has run its length, and carries the same key.
    Kelvanes::ValueTo(
        &animated->object(), 1, 0, 0.5f, [animated](float a) { setAlpha(animated, a); },
        plat::EaseType::EASE_IN_OUT_EXPO, plat::LoopType::ONCE, plat::TweenKey{animated, &kAlpha});
    // Runs in percent: 300 sets a scale of 3.
    Kelvanes::ValueTo(
        &animated->object(), 100, 500, 1.0f, [animated](float v) { setScale(animated, v / 100); },
        plat::EaseType::EASE_IN_OUT_EXPO, plat::LoopType::ONCE, plat::TweenKey{animated, &kScale});
  }
  // As long as the growth, the longer of the two tweens; the fade out is over halfway through.
  co_await plat::waitSeconds(1.0);
  cardGamePhase = &CardGamePhase::IN_FIGHT;
  if (animated) {
    // Stopped before the reset, so that no tween still running writes over the scale and alpha set
    // below.
    plat::Tweens::of(engine()).stopAll(animated->object());
    setScale(animated, 1);
    setAlpha(animated, 0);
  }
  show(w_.cardGameStartDark, false);
}

// ---------------------------------------------------------------- conversation window

const std::string& CardGamePage::conversationText() const {
  // The reference follows the live text and changes with update(), which is why checkForQuest
  // keeps a copy in formerMessage.
  return w_.conversationMessageText ? w_.conversationMessageText->text() : fallbackMessage_;
}

// Sets the text alone; its frame appears at the next conversation check.
void CardGamePage::update(const std::string& message) {
  if (w_.conversationMessageText)
    w_.conversationMessageText->setText(message);
  else
    fallbackMessage_ = message;
}

void CardGamePage::showOwner(const render::PinupPosition& /*pinupPosition*/,
                             const std::vector<const player::PersonLibraryKey*>* /*personKeys*/) {}

void CardGamePage::update(fight::Owner& /*owner*/) {}

void CardGamePage::checkForQuest() {
  messageChanged = false;
  const std::string& now = conversationText();
  // formerMessage is unset before the first check, so that check counts as a change even for an
  // empty text, and brings the window in line with it.
  if (!formerMessage || *formerMessage != now) {
    messageSameFrame = 0;
    messageChanged = true;
  }
  formerMessage = now;
}

void CardGamePage::checkActionsForQuest() {
  // A message first seen at frame 16 has a count of 10 at frame 26 and is emptied here.
  // messageChanged was worked out before that, so the frame is hidden only at 36, when the check
  // sees the empty text.
  if (messageSameFrame > 9) update(std::string());
  if (messageChanged) {
    const bool shown = !conversationText().empty();
    show(w_.conversationMessageFrame, shown);
    show(w_.conversationMessageText, shown);
  }
}

// ---------------------------------------------------------------- start menu

void CardGamePage::onClickStartButton() {
  // Holds the game from the next update on, even when there is no menu widget to show.
  pausing = true;
  if (w_.cardGameStartButtonMenu) {
    show(&w_.cardGameStartButtonMenu->object(), true);
    w_.cardGameStartButtonMenu->open(this);
  }
}

void CardGamePage::onCloseStartButton() {
  if (w_.cardGameStartButtonMenu) show(&w_.cardGameStartButtonMenu->object(), false);
  pausing = false;
}

void CardGamePage::onCardGameExitButton() {
  // Closing the menu clears `pausing`; otherwise the facilitator would not be stepped and would
  // not see the flag. Raised during the start sequence, the flag waits for IN_FIGHT.
  onCloseStartButton();
  if (CardGameFacilitator* f = facilitator()) f->exitFlag = true;
}

// ---------------------------------------------------------------- continue window

void CardGamePage::onLoseAndContinueWindowOpen() {
  show(w_.continueDialog, true);
  pausing = true;
  // Hides a confirmation that is still showing, so the window opens on its three choices.
  onClose3confirm();
  // Counts the table's own copy of the wallet; before the first deal there is none, and the
  // element continue is off.
  const std::int32_t n = playUser_ ? playUser_->asset.element() : 0;
  // Kept for onConfirmElementContinue, which goes by this value rather than the button's state.
  elementContinueUsable_ = n > 0;
  movieContinueUsable_ = !alreadyMovieContinued;
  if (w_.elementContinueButton) w_.elementContinueButton->setEnabled(n > 0);
  if (w_.elementContinueButtonText) {
    // With 3 elements the label is opaque and says 3; with none it is at half alpha and says 0.
    setAlpha(w_.elementContinueButtonText, n > 0 ? 1.0f : 0.5f);
    w_.elementContinueButtonText->setText(
        sys::Lstring("エレメント1個で<br>コンティニュー<br>(現在<color=#FFA>{0}個</color>所持)",
                     "Continue with<br>one element <br> (Currently:<color=#FFA> {0}</color>)")
            .format(n)
            .loc());
  }
  if (w_.movieContinueButton) w_.movieContinueButton->setEnabled(!alreadyMovieContinued);
  setAlpha(w_.movieContinueButtonText, alreadyMovieContinued ? 0.5f : 1.0f);
}

// A disabled button still hears the pointer: the choice itself is refused.
void CardGamePage::onConfirmElementContinue() {
  if (!elementContinueUsable_) return;
  // Each of the three choices shows its own confirmation and hides the other two, so one at most
  // is up.
  show(w_.elementContinueConfirmDialog, true);
  show(w_.movieContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

void CardGamePage::onConfirmMovieContinue() {
  if (!movieContinueUsable_) return;
  show(w_.movieContinueConfirmDialog, true);
  show(w_.elementContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

// Needs no check, unlike the other two: giving up is open at any time.
void CardGamePage::onConfirmNoContinue() {
  show(w_.noContinueConfirmDialog, true);
  show(w_.elementContinueConfirmDialog, false);
  show(w_.movieContinueConfirmDialog, false);
}

void CardGamePage::onCompleteElementContinue() {
  // Spends from the copy, so the next window's label shows one less.
  if (playUser_) playUser_->asset.useElement(1);
  // Only adds to continueNum, which CardGameGoResultPage later hands to the result page; the table
  // itself is not changed.
  execContinue();
  onCloseContinueWindow();
}

void CardGamePage::onCompleteMovieContinue() {
  // Stays set until the next deal, so later windows of this game have the free continue disabled.
  alreadyMovieContinued = true;
  execContinue();
  onCloseContinueWindow();
}

void CardGamePage::onCompleteNoContinue() {
  onCloseContinueWindow();
  // If the exit has already been taken up, the facilitator's alreadyEnd makes this flag do
  // nothing.
  if (CardGameFacilitator* f = facilitator()) f->loseFlag = true;
}

void CardGamePage::onCloseContinueWindow() {
  pausing = false;
  show(w_.continueDialog, false);
  onClose3confirm();
}

// Shared by the page refresh and by the continue window's opening and closing, so that no
// confirmation is left over from an earlier use.
void CardGamePage::onClose3confirm() {
  show(w_.elementContinueConfirmDialog, false);
  show(w_.movieContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

}  // namespace Pages
