#pragma once
// CardGame: the table of the card-game prototype. Four players with a deck each and a shared
// world of command cards; one pile (CardPositionState) for every place of every player and for
// the shared places, 34 in all; and every card state, drawn each frame.
//
// Its first run builds the table and deals: five pile tasks, started on the system object, move
// one card each per step (a wait of 0.01 s between, so one card a frame at the game's 30 frames
// a second), every command card onto the shared COMMAND_TRASH and every weapon card of player n
// onto its HP_YAMAFUDA. A task takes its source from the end, so the source's last card lies at
// the bottom of its pile and its first on top; a task's first step runs as it starts, inside the
// first run, so every pile holds one card when that run draws. The HP piles are whole in the
// card game's 13th frame, the command trash in its 15th; the tasks keep their pace while the
// card game itself is held still (its page's start banner), and the moved cards show from its
// next run. A task keeps the card game alive until it ends, so it never touches a freed table.
//
// One run, after that:
//   1 the draw list sorted, by height and then by depth (deeper first), from the positions of
//     the previous frame (a stable sort: cards of one depth keep their order)
//   2 each card placed on its slot (positionFixTo), then drawn through the camera
//   3 the frames of the runners it proceeds advanced (none: the set stays empty)
// then the common step runs its camera and registers it with its facilitator, whose next step
// advances `frame`: during its n-th run a card game reads n - 1.
//
// A deal needs four players: with fewer the players' piles are not dealt (a line of the log says
// so) instead of reading past the list; a fifth player's cards are drawn but never dealt.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/map.h"
#include "fight/loop/facilitation.h"
#include "platform/task.h"
#include "system/activatable.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"
#include "tools/card_game/card.h"
#include "tools/card_game/card_position_state.h"
#include "tools/card_game/card_state.h"

namespace plat {
class Component;
}
namespace player {
class User;
}
namespace render {
class CameraR;
class ScrManagerFP;
}  // namespace render

namespace Pages {

class CardGameFacilitator;
class CardGamePage;

// One player's cards, in deck order.
class CardGamePlayer {
 public:
  explicit CardGamePlayer(std::vector<std::unique_ptr<CardIF>> deck) : deck(std::move(deck)) {}
  std::vector<std::unique_ptr<CardIF>> deck;
};

// The shared cards.
class CardGameWorld {
 public:
  explicit CardGameWorld(std::vector<std::unique_ptr<CardIF>> commandCards)
      : commandCards(std::move(commandCards)) {}
  std::vector<std::unique_ptr<CardIF>> commandCards;
};

// The card states of one player's deck; characterStates and weaponStates are the card states of
// allCardStates whose cards are of that kind, in deck order (a card of neither kind is only in
// allCardStates).
class CardGamePlayerState {
 public:
  explicit CardGamePlayerState(std::shared_ptr<CardGamePlayer> player);

  std::shared_ptr<CardGamePlayer> player;
  std::vector<CardState*> allCardStates;
  std::vector<CardState*> characterStates;
  std::vector<CardState*> weaponStates;

 private:
  std::vector<std::unique_ptr<CardState>> owned_;
};

class CardGameWorldState {
 public:
  explicit CardGameWorldState(std::shared_ptr<CardGameWorld> world);

  std::shared_ptr<CardGameWorld> world;
  std::vector<CardState*> commandCardStates;

 private:
  std::vector<std::unique_ptr<CardState>> owned_;
};

class CardGame final : public Tree::TreeRunnerWithFrame,
                       public Tree::FrameProceeder,
                       public Facilitators::Activatable,
                       public fight::Facilitatable,
                       public std::enable_shared_from_this<CardGame> {
 public:
  using Players = std::vector<std::shared_ptr<CardGamePlayer>>;

  // The player states are made first, in list order, then the world's, so the players' cards
  // take their keys before the world's. Held through a shared pointer (the pile tasks keep it).
  CardGame(plat::Component& zorq, const Players& players, std::shared_ptr<CardGameWorld> world);
  ~CardGame() override;

  // ------------------------------------------------------------ runner tree
  void run() override;
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Facilitators::Activatable* asActivatable() override { return this; }
  bool iisDesable() const override { return desable; }
  void ssetDesable(bool d) override { desable = d; }
  Facilitators::Activatable* asFacilitatable() override { return this; }
  Tree::ProceedSet& ggetProceedSet() { return FrameProceeder::ggetProceedSet(); }

  void ssetCamera(render::CameraR* c) { camera = c; }
  render::ScrManagerFP* sm() const;
  player::User* txUser() const;
  CardGamePage* page() const;

  // Builds the table and starts the deal; the first run calls it.
  void initialize();
  // Moves up to moveNum card states, one a step, from the end of fromList onto the top of toPos.
  static plat::Task<> simpleYamafudaMoveTask(std::shared_ptr<CardGame> keep,
                                             std::vector<CardState*>* fromList, CardPositionState* toPos,
                                             std::int32_t moveNum);

  // The pile of a place and player; null before the table is built.
  CardPositionState* stateOf(const CardPositionIF& position, std::int32_t playerNo) const;

  plat::Component* ZORQ;
  bool initialized = false;
  CardGameFacilitator* facilitator = nullptr;
  render::CameraR* camera = nullptr;
  bool desable = false;
  std::vector<std::unique_ptr<CardGamePlayerState>> playerStates;
  std::unique_ptr<CardGameWorldState> worldState;
  core::Map<CardPositionKey, CardPositionState*> cardPositionStateMap;
  std::vector<CardState*> allCardStatesForDraw;
  std::vector<CardMoveState> cardMoveStates;
  std::vector<CardMoveState> cardMoveStatesNext;

 private:
  void put(const CardPositionIF& position, std::int32_t playerNo);
  void startPileTask(std::vector<CardState*>& from, const CardPositionIF& position, std::int32_t playerNo);

  std::vector<std::unique_ptr<CardPositionState>> positionStates_;
  std::array<Tree::TreeRunner*, 1> children_{};
};

}  // namespace Pages
