#pragma once
// CardGameFacilitator: the frame driver of one card game, which its page steps once a frame.
// One step:
//   run():  exitFlag -> one CardGameEnd with the mode's exit outcome (QUEST: EXIT); else
//           loseFlag -> one with LOSE; alreadyEnd makes it once only, so both flags in one step
//           give the exit's end alone, and a flag raised later queues nothing; then every runner
//           registered with the facilitator in the last step is advanced
//   children, each when present and not switched off, in this order:
//           1 the camera's screen draw manager (publishes last frame's draws)
//           2 facilitations (none are ever queued)   3 the event manager   4 the card game
//   then it registers itself with itself.
//
// The end: CardGameEnd is a series of CardGameGoResultPage (its first run starts the change to
// FIGHT_RESULT behind a 0.25 s fade; it runs three steps) and CardGameFacilitatorEnd (sets
// `end`). Queued in the facilitator's own run, it first runs in that same step, since the event
// manager comes after; `end` is set three steps later, and the page steps the facilitator no
// more. Nothing is settled, granted or saved.
//
// The card game has an event manager of its own (CardGameEventManager): a fight's is made for a
// fight's facilitator. Its requests run in the facilitator's step and their frames advance once
// a facilitator step, as a fight's do.
//
// Ownership: the manager's map owns the facilitators until the page's next deal empties it; a
// facilitator owns its card game (shared with the card game's pile tasks, which may outlive it
// by a few frames), the camera and its draw manager, the event manager and its transaction
// parameter.
#include <array>
#include <cstdint>
#include <memory>

#include "core/map.h"
#include "fight/loop/facilitation.h"
#include "fight/seams/event_request.h"
#include "fight/seams/fight_event_manager.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_with_frame.h"
#include "tools/card_game/card_game.h"
#include "tools/card_game/card_game_mode.h"

namespace fight {
class WinOrLose;
}
namespace plat {
class Component;
}
namespace render {
class CameraR;
class Renders;
class ScrManagerFP;
}  // namespace render

namespace Pages {
class CardGameFacilitator;
class CardGamePage;
}  // namespace Pages

namespace Facilitators {

// What the page deals for the next facilitator: the screens' hand-over of a card game, kept beside
// the manager (the page-framework's hand-over state sits below the card game and cannot hold it).
struct CardGameHandOver {
  const CardGameMode* cardGameMode = &CardGameMode::QUEST;
  Pages::CardGame::Players cardGamePlayers;
  std::shared_ptr<Pages::CardGameWorld> cardGameCardGameWorld;
};

// The card game's transaction user: a fresh, empty record.
class CardGameTransactionParam {
 public:
  explicit CardGameTransactionParam(plat::Component* zorq);
  ~CardGameTransactionParam();
  plat::Component* ZORQ;
  std::unique_ptr<player::User> user;
};

class CardGameFacilitatorManager {
 public:
  // zorq: the system object, which the card games' pile tasks run on; renders: where the card
  // games' draws are published (none: the current back end).
  CardGameFacilitatorManager(plat::Component* zorq, render::Renders* renders)
      : ZORQ(zorq), renders(renders) {}

  // Null for an id never registered, or dropped since.
  Pages::CardGameFacilitator* operator[](std::int32_t id) const;
  // Builds a facilitator for the page from the hand-over and registers it under a new id.
  std::int32_t registAndGetId(Pages::CardGamePage* page);
  // 0 for an empty map, else the largest id plus 1: ids freed below it are not used again.
  std::int32_t generateKey() const;

  plat::Component* ZORQ;
  render::Renders* renders;
  CardGameHandOver handOver;
  core::Map<std::int32_t, std::shared_ptr<Pages::CardGameFacilitator>> map;
};

}  // namespace Facilitators

namespace Event {

// The card game's event manager: its requests, run every step in registration order, the dead
// ones dropped after their run. A card game posts no responses and has no fight to end.
class CardGameEventManager final : public fight::FightEventManager {
 public:
  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  void registRequests(std::shared_ptr<fight::EventRequest> request) override;
  void registFightEnd(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose) override;

  fight::EventRequestList eventRequests{Tree::DeadTiming::RUN_TO_DEAD};

 private:
  std::array<Tree::TreeRunner*, 1> children_{&eventRequests};
};

class CardGameGoResultPage final : public fight::EventRequest {
 public:
  CardGameGoResultPage(Pages::CardGameFacilitator& facilitator, const fight::WinOrLose& winOrLose)
      : facilitator(&facilitator), winOrLose(&winOrLose) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Pages::CardGameFacilitator* facilitator;
  // Kept with the request: the result page is handed nothing.
  const fight::WinOrLose* winOrLose;

 protected:
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return frame > 1; }
};

class CardGameFacilitatorEnd final : public fight::EventRequest {
 public:
  explicit CardGameFacilitatorEnd(Pages::CardGameFacilitator& facilitator) : facilitator(&facilitator) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Pages::CardGameFacilitator* facilitator;

 protected:
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return frame > 1; }
};

class CardGameEnd final : public fight::RequestSeries {
 public:
  CardGameEnd(Pages::CardGameFacilitator& facilitator, const fight::WinOrLose& winOrLose);
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Pages::CardGameFacilitator* facilitator;
};

}  // namespace Event

namespace Pages {

class CardGameFacilitator final : public Tree::DeadableTreeRunnerWithFrame, public Tree::FrameProceeder {
 public:
  // Builds the card game of the manager's hand-over for the page (null in tests of the
  // facilitator alone: its end then changes no page).
  CardGameFacilitator(Facilitators::CardGameFacilitatorManager& manager, CardGamePage* page);
  ~CardGameFacilitator() override;

  void prepareCardGame(plat::Component* zorq, render::Renders* renders,
                       const Facilitators::CardGameMode* mode, const CardGame::Players& players,
                       std::shared_ptr<CardGameWorld> cardGameWorld);

  void run() override;
  Tree::Children ggetChildren() override;
  bool deadCheck() override { return end; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }
  Tree::ProceedSet& ggetProceedSet() { return FrameProceeder::ggetProceedSet(); }

  std::shared_ptr<CardGame> cardGame;
  CardGamePage* cardGamePage;
  const Facilitators::CardGameMode* cardGameMode;
  bool exitFlag = false;
  bool loseFlag = false;
  bool alreadyEnd = false;
  Tree::DTreeRunnerList<fight::Facilitation> facilitations;
  std::unique_ptr<Event::CardGameEventManager> eventManager;
  std::unique_ptr<Facilitators::CardGameTransactionParam> transactionParam;
  bool end = false;

 private:
  void queueEnd(const fight::WinOrLose& outcome);

  std::unique_ptr<render::ScrManagerFP> sm_;
  std::unique_ptr<render::CameraR> camera_;
  std::array<Tree::TreeRunner*, 4> children_{};
};

}  // namespace Pages
