/*
 * Sets up the card table on the first run, then sorts, places and draws the card states on every
 * run. The player and world states own the card states; the draw list, the piles and the lists by
 * kind hold raw pointers to them. Pile tasks move pointers from source lists to piles between
 * runs, while drawing goes by its own list.
 */
#include "tools/card_game/card_game.h"

#include <string>

#include "core/diag_log.h"
#include "core/truncate.h"
#include "platform/component.h"
#include "platform/waits.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "tools/card_game/card_game_facilitator.h"

namespace Pages {

namespace {

// Height first, then depth: the card nearer the viewer is drawn later, over the other.
bool drawnBefore(const CardState& a, const CardState& b) {
  // The depth difference is truncated, so cards less than 1 apart count as level: z 2.75 against
  // 2.0 gives 0 and the lower y is drawn first, while 3.0 against 2.0 gives 1 and decides alone.
  const std::int32_t d = core::truncToInt(a.position.z() - b.position.z());
  if (d != 0) return d < 0;
  return a.position.y() - b.position.y() < 0;
}

// An insertion sort: in place and stable, so cards of one depth (the undealt ones, all at the
// table's origin) keep their order from frame to frame instead of trading places, and a list
// already in order (every frame after the deal) costs one pass.
void sortForDraw(std::vector<CardState*>& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    CardState* moving = list[i];
    std::size_t j = i;
    // Being level is not transitive (depths 0, 0.6 and 1.2), which std::sort does not permit; this
    // loop still ends, since j falls each pass.
    while (j > 0 && drawnBefore(*moving, *list[j - 1])) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = moving;
  }
}

}  // namespace

CardGamePlayerState::CardGamePlayerState(std::shared_ptr<CardGamePlayer> p) : player(std::move(p)) {
  owned_.reserve(player->deck.size());
  for (const std::unique_ptr<CardIF>& card : player->deck) {
    owned_.push_back(std::make_unique<CardState>(card.get()));
    // The raw pointer aims at the heap object, which stays put even if owned_ reallocates.
    allCardStates.push_back(owned_.back().get());
  }
  for (CardState* s : allCardStates)
    if (dynamic_cast<CharacterCard*>(s->card)) characterStates.push_back(s);
  for (CardState* s : allCardStates)
    if (dynamic_cast<WeaponCard*>(s->card)) weaponStates.push_back(s);
}

CardGameWorldState::CardGameWorldState(std::shared_ptr<CardGameWorld> w) : world(std::move(w)) {
  owned_.reserve(world->commandCards.size());
  for (const std::unique_ptr<CardIF>& card : world->commandCards) {
    owned_.push_back(std::make_unique<CardState>(card.get()));
    commandCardStates.push_back(owned_.back().get());
  }
}

CardGame::CardGame(plat::Component& zorq, const Players& players, std::shared_ptr<CardGameWorld> world)
    : ZORQ(&zorq) {
  for (const std::shared_ptr<CardGamePlayer>& p : players)
    playerStates.push_back(std::make_unique<CardGamePlayerState>(p));
  worldState = std::make_unique<CardGameWorldState>(std::move(world));
}

CardGame::~CardGame() = default;

Tree::Children CardGame::ggetChildren() {
  children_[0] = camera;
  return children_;
}

Tree::FrameProceeder* CardGame::ggetFrameProceeder() {
  return facilitator;
}

render::ScrManagerFP* CardGame::sm() const {
  return camera && camera->sm ? camera->sm->scrManager() : nullptr;
}

player::User* CardGame::txUser() const {
  return facilitator && facilitator->transactionParam ? facilitator->transactionParam->user.get() : nullptr;
}

CardGamePage* CardGame::page() const {
  return facilitator ? facilitator->cardGamePage : nullptr;
}

CardPositionState* CardGame::stateOf(const CardPositionIF& position, std::int32_t playerNo) const {
  return cardPositionStateMap.get(CardPositionKey(&position, playerNo));
}

void CardGame::put(const CardPositionIF& position, std::int32_t playerNo) {
  positionStates_.push_back(std::make_unique<CardPositionState>(this, &position, playerNo));
  cardPositionStateMap.set(CardPositionKey(&position, playerNo), positionStates_.back().get());
}

void CardGame::startPileTask(std::vector<CardState*>& from, const CardPositionIF& position,
                             std::int32_t playerNo) {
  // The task gets a pointer to a list inside this game's states, so it also gets a shared
  // reference that keeps them alive. shared_from_this needs the game to be owned by a shared
  // pointer already.
  ZORQ->startTask(simpleYamafudaMoveTask(shared_from_this(), &from, stateOf(position, playerNo), 99999));
}

void CardGame::initialize() {
  // Shared places use player number 0, so their keys stay apart from players 1 to 4. The piles
  // must exist before any task starts, because the task writes through the pointer stateOf
  // returns.
  for (const CardPositionP* p : CardPositionP::values())
    for (std::int32_t playerNo = 1; playerNo <= 4; ++playerNo) put(*p, playerNo);
  for (const CardPositionA* a : CardPositionA::values()) put(*a, 0);
  // The pointers are copied before the deal starts, because a task's first step already takes a
  // card out of its source list.
  allCardStatesForDraw.insert(allCardStatesForDraw.end(), worldState->commandCardStates.begin(),
                              worldState->commandCardStates.end());
  for (const auto& p : playerStates)
    allCardStatesForDraw.insert(allCardStatesForDraw.end(), p->allCardStates.begin(), p->allCardStates.end());

  startPileTask(worldState->commandCardStates, CardPositionA::COMMAND_TRASH, 0);
  if (playerStates.size() < 4) {
    core::log::write("card game: " + std::to_string(playerStates.size()) +
                     " players at the table, a deal needs four: the players' piles are not dealt");
    return;
  }
  // List places count from 0 and player numbers from 1: playerStates[2] fills the pile of player
  // 3.
  for (std::int32_t place = 0; place < 4; ++place)
    startPileTask(playerStates[static_cast<std::size_t>(place)]->weaponStates, CardPositionP::HP_YAMAFUDA,
                  place + 1);
}

plat::Task<> CardGame::simpleYamafudaMoveTask(std::shared_ptr<CardGame> keep,
                                              std::vector<CardState*>* fromList, CardPositionState* toPos,
                                              std::int32_t moveNum) {
  (void)keep;
  for (std::int32_t moveCount = 0;; ++moveCount) {
    // Tested before each move, so back() is never called on an empty list and a moveNum of 0 moves
    // nothing.
    if (moveCount >= moveNum || fromList->empty()) co_return;
    CardState* card = fromList->back();
    fromList->pop_back();
    toPos->cardStates.push_back(card);
    // The slot is the new size less one: the third card on a pile gets 2.
    card->bind(toPos, static_cast<std::int32_t>(toPos->cardStates.size()) - 1);
    co_await plat::waitSeconds(0.01);
  }
}

void CardGame::run() {
  if (!initialized) {
    initialize();
    initialized = true;
  }
  sortForDraw(allCardStatesForDraw);
  for (CardState* card : allCardStatesForDraw) {
    card->positionFixTo();
    // Without a camera the cards are still placed, so the next sort works from current positions.
    if (camera) card->draw(*camera);
  }
  Tree::FrameProceederEx::proceed(*this);
}

}  // namespace Pages
