/*
 * Builds a card game for its page, steps it, and turns a raised exit or lose flag into the
 * requests that end it. The manager constructs each facilitator from its hand-over, so that has to
 * be filled before registAndGetId is called. A facilitator's run() queues at most one CardGameEnd
 * on its own event manager; that series first passes the outcome to the page and starts the page
 * change, then raises `end`, which the page reads before stepping again. Requests and camera hold
 * plain pointers to objects the facilitator owns or to the facilitator itself.
 */
#include "tools/card_game/card_game_facilitator.h"

#include <algorithm>

#include "core/diag_log.h"
#include "fight/loop/win_or_lose.h"
#include "player/record/user.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "tools/card_game/card_game_page.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Facilitators {

CardGameTransactionParam::CardGameTransactionParam(plat::Component* zorq)
    : ZORQ(zorq), user(player::User::fightTxUser()) {}

// Defined here, where user.h is included: unique_ptr needs the complete player::User to delete it.
CardGameTransactionParam::~CardGameTransactionParam() = default;

// The pointer is borrowed from the map's shared_ptr, so look it up again instead of keeping it
// across a deal, which clears the map.
Pages::CardGameFacilitator* CardGameFacilitatorManager::operator[](std::int32_t id) const {
  return map.get(id).get();
}

std::int32_t CardGameFacilitatorManager::generateKey() const {
  if (map.Count() == 0) return 0;
  std::int32_t largest = 0;
  bool first = true;
  for (const auto& [id, facilitator] : map) {
    // The first id replaces the starting 0, so ids below zero count too: a map holding only -5
    // gives -4, not 1. Ids 0 and 2 give 3.
    largest = first ? id : std::max(largest, id);
    first = false;
  }
  return largest + 1;
}

std::int32_t CardGameFacilitatorManager::registAndGetId(Pages::CardGamePage* page) {
  const std::int32_t id = generateKey();
  map.set(id, std::make_shared<Pages::CardGameFacilitator>(*this, page));
  return id;
}

}  // namespace Facilitators

namespace Event {

void CardGameEventManager::registRequests(std::shared_ptr<fight::EventRequest> request) {
  if (!request) return;
  // Set before the request joins the list, so the manager is in place at its first run.
  request->setEventManagerRecursive(this);
  eventRequests.list().push_back(std::move(request));
}

void CardGameEventManager::registFightEnd(fight::Facilitator& /*facilitator*/,
                                          const fight::WinOrLose& winOrLose) {
  // No fight runs on a card table.
  core::log::write("card game: a fight end (" + std::string(winOrLose.name()) + ") has no fight to end");
}

Tree::FrameProceeder* CardGameGoResultPage::ggetFrameProceeder() {
  return facilitator;
}

void CardGameGoResultPage::onCreate(fight::FightEventManager& /*manager*/) {
  Pages::CardGamePage* page = facilitator ? facilitator->cardGamePage : nullptr;
  // The result page reads the outcome and the continues from the hand-over: a card game has no
  // fight results, but its headline is its own.
  if (page && page->viewParam) {
    // Written before the page change is started below, so both values are there when the result
    // page opens.
    page->viewParam->winOrLose = winOrLose;
    page->viewParam->continueNum = page->continueNum;
  }
  if (page && page->viewManager)
    page->viewManager->pageChangeStartCoroutine(&Pages::RPT::FIGHT_RESULT, 0.25f);
}

Tree::FrameProceeder* CardGameFacilitatorEnd::ggetFrameProceeder() {
  return facilitator;
}

void CardGameFacilitatorEnd::onCreate(fight::FightEventManager& /*manager*/) {
  if (facilitator) facilitator->end = true;
}

// The order matters: with `end` raised first, the page would stop stepping the facilitator and the
// result page request would not get its run.
CardGameEnd::CardGameEnd(Pages::CardGameFacilitator& facilitator, const fight::WinOrLose& winOrLose)
    : RequestSeries(Requests{std::make_shared<CardGameGoResultPage>(facilitator, winOrLose),
                             std::make_shared<CardGameFacilitatorEnd>(facilitator)}),
      facilitator(&facilitator) {}

Tree::FrameProceeder* CardGameEnd::ggetFrameProceeder() {
  return facilitator;
}

}  // namespace Event

namespace Pages {

using Facilitators::CardGameMode;

namespace {

// The card table's camera looks at the middle of the table, where the cards are drawn around
// (CardState::DRAW_OFFSET). A fight's camera with nothing to follow would look at the fights'
// default centre instead, which leaves the table in the screen's upper-left corner and the
// shared pile cut off at its top edge.
class CardTableCamera final : public render::CameraR {
 public:
  // Looking there from the first frame's draws on, which come before the camera's first run.
  explicit CardTableCamera(render::CameraScreen* sm) : CameraR(sm) { run(); }
  void run() override {
    const Dim3 half = sm->azieleMaximizeCenter();
    // The view's corner is the table's middle less half the screen: a middle at 500 with a half of
    // 320 puts the left edge at 180. The offset's y becomes the world's z.
    roiLT = Dim3(CardState::DRAW_OFFSET.x() - half.x(), 0.0, CardState::DRAW_OFFSET.y() - half.z());
  }
};

}  // namespace

CardGameFacilitator::CardGameFacilitator(Facilitators::CardGameFacilitatorManager& manager,
                                         CardGamePage* page)
    : cardGamePage(page), cardGameMode(manager.handOver.cardGameMode) {
  // Comes first, because the transaction parameter below reads cardGame->ZORQ.
  prepareCardGame(manager.ZORQ, manager.renders, cardGameMode, manager.handOver.cardGamePlayers,
                  manager.handOver.cardGameCardGameWorld);
  eventManager = std::make_unique<Event::CardGameEventManager>();
  transactionParam = std::make_unique<Facilitators::CardGameTransactionParam>(cardGame->ZORQ);
}

CardGameFacilitator::~CardGameFacilitator() = default;

void CardGameFacilitator::prepareCardGame(plat::Component* zorq, render::Renders* renders,
                                          const CardGameMode* /*mode*/, const CardGame::Players& players,
                                          std::shared_ptr<CardGameWorld> cardGameWorld) {
  // A hand-over that was never dealt has no world; an empty one stands in, without command cards.
  if (!cardGameWorld) cardGameWorld = std::make_shared<CardGameWorld>(std::vector<std::unique_ptr<CardIF>>{});
  // zorq is dereferenced here, so the manager must have been given one.
  cardGame = std::make_shared<CardGame>(*zorq, players, std::move(cardGameWorld));
  sm_ = std::make_unique<render::ScrManagerFP>(
      render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, renders});
  // The camera's constructor already asks the draw manager for its centre, so sm_ has to exist by
  // now.
  camera_ = std::make_unique<CardTableCamera>(sm_.get());
  cardGame->camera = camera_.get();
  cardGame->facilitator = this;
}

// The request keeps the outcome's address, so pass one of the lasting WinOrLose members, not a
// temporary.
void CardGameFacilitator::queueEnd(const fight::WinOrLose& outcome) {
  eventManager->registRequests(std::make_shared<Event::CardGameEnd>(*this, outcome));
}

void CardGameFacilitator::run() {
  if (exitFlag && !alreadyEnd) {
    const fight::WinOrLose* outcome =
        cardGameMode == &CardGameMode::QUEST            ? &fight::WinOrLose::EXIT
        : cardGameMode == &CardGameMode::FREE_BATTLE    ? &fight::WinOrLose::FREE_BATTLE_EXIT
        : cardGameMode == &CardGameMode::CHALLENGE_MODE ? &fight::WinOrLose::CHALLENGE_END
        : cardGameMode == &CardGameMode::TUTORIAL_DEMO  ? &fight::WinOrLose::TUTORIAL_DEMO_END
                                                        : nullptr;
    // A null mode has no outcome: nothing is queued, yet alreadyEnd is set and closes the lose
    // branch as well.
    if (outcome) queueEnd(*outcome);
    alreadyEnd = true;
  }
  if (loseFlag && !alreadyEnd) {
    queueEnd(fight::WinOrLose::LOSE);
    alreadyEnd = true;
  }
  // A request queued above is not registered yet, so it first runs at frame 0; the next two steps
  // bring 1 and 2, and `frame > 1` ends it in its third step.
  Tree::FrameProceederEx::proceed(*this);
}

Tree::Children CardGameFacilitator::ggetChildren() {
  children_ = {sm_.get(), &facilitations, eventManager.get(), cardGame.get()};
  return children_;
}

}  // namespace Pages
