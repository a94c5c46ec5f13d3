#pragma once
// The one-purpose requests a fight's small scenes are made of (the series built from them are in
// conversation.h):
//
//   request              first step               each step                      dead after the step in which
//   ShowMessage          -                        shows the current sentence's   no sentence is left
//                                                 last reveal in the message box
//   ShowOwnerMessage     -                        the same into the owner's      no sentence is left
//                                                 speech line
//   ShowPinup            -                        the persons' pictures          its child requests have
//   ended PinupOff             -                        hides the position's pictures  its first step
//   DirectToLeftOrRight  a direction controller   -                              the owner stands facing the
//   side
//                        over the owner
//   WindowEffect         a screen-wide effector   -                              deadPred holds
//                        state joins the screen's
//   WindowEffectOff      the screen's effector    -                              its first step
//                        states are cleared
//   StoryFlagSwitcher    the player's own flag    -                              its first step
//                        done or undone
//
// A message request's sentences run after its own step, the first one left only; the request
// shows in each step what that sentence's reveal gave in the step before, so a sentence that
// becomes first shows nothing in its first step. The texts and pictures go to the conversation
// window of the facilitator's page (course/conversation_window.h), else to the log.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/sentence_state.h"
#include "fight/seams/event_request.h"
#include "player/story_flag.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {
class Facilitator;
class Owner;
}  // namespace fight
namespace player {
class PersonLibraryKey;
}
namespace render {
class Effector;
class PinupPosition;
class ScrManagerFP;
}  // namespace render

namespace course {

using Sentences = Tree::DTreeRunnerWithFrameList<Story::SentenceState>;
using Texts = std::vector<std::string>;

class ShowMessage final : public fight::EventRequest {
 public:
  // Each text a sentence at the locale's default speed.
  ShowMessage(fight::Facilitator* facilitator, const Texts& texts);
  ShowMessage(fight::Facilitator* facilitator, std::vector<std::shared_ptr<Story::SentenceState>> sentences);
  static std::shared_ptr<ShowMessage> showMessage(fight::Facilitator* facilitator, const Texts& texts) {
    return std::make_shared<ShowMessage>(facilitator, texts);
  }

  fight::Facilitator* facilitator;
  Sentences sentenceStates{Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD};

  Tree::Children ggetChildren() override;

 protected:
  void onRun(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return sentenceStates.list().empty(); }

 private:
  Tree::TreeRunner* children_[1] = {nullptr};
};

class ShowOwnerMessage final : public fight::EventRequest {
 public:
  ShowOwnerMessage(fight::Owner* owner, const Texts& texts);
  ShowOwnerMessage(fight::Owner* owner, std::vector<std::shared_ptr<Story::SentenceState>> sentences);
  static std::shared_ptr<ShowOwnerMessage> showMessage(fight::Owner* owner, const Texts& texts) {
    return std::make_shared<ShowOwnerMessage>(owner, texts);
  }

  Sentences sentenceStates{Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD};
  fight::Owner* owner;

  Tree::Children ggetChildren() override;

 protected:
  void onRun(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return sentenceStates.list().empty(); }

 private:
  Tree::TreeRunner* children_[1] = {nullptr};
};

// Shows the persons' pictures in every step until its child requests (the texts shown with
// them) have all ended.
class ShowPinup final : public fight::EventRequest {
 public:
  ShowPinup(const render::PinupPosition& pinupPosition,
            std::vector<const player::PersonLibraryKey*> personKeys, fight::Facilitator* facilitator,
            const Requests& childRequests);

  const render::PinupPosition* pinupPosition;
  std::vector<const player::PersonLibraryKey*> personKeys;
  fight::Facilitator* facilitator;

 protected:
  void onRun(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return false; }
};

// Hides the position's pictures, and with them the backdrop; the last text stays.
class PinupOff final : public fight::EventRequest {
 public:
  PinupOff(const render::PinupPosition& pinupPosition, fight::Facilitator* facilitator)
      : pinupPosition(&pinupPosition), facilitator(facilitator) {}

  const render::PinupPosition* pinupPosition;
  fight::Facilitator* facilitator;

 protected:
  void onRun(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return true; }
};

// Turns the owner to a side: a direction controller laid over it, which stays there after the
// request has ended until a later request replaces or clears it.
class DirectToLeftOrRight final : public fight::EventRequest {
 public:
  DirectToLeftOrRight(fight::Owner* owner, bool toLeft) : owner(owner), toLeft(toLeft) {}
  static std::shared_ptr<DirectToLeftOrRight> directToLeftOrRight(fight::Owner* owner, bool toLeft) {
    return std::make_shared<DirectToLeftOrRight>(owner, toLeft);
  }

  fight::Owner* owner;
  bool toLeft;

 protected:
  // A fight without the controllers of scripted events is a misuse (IllegalStateException).
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override;
};

class WindowEffect final : public fight::EventRequest {
 public:
  using DeadPred = std::function<bool(const WindowEffect&)>;
  WindowEffect(render::ScrManagerFP* sm, std::shared_ptr<const render::Effector> effector, DeadPred deadPred)
      : sm(sm), effector(std::move(effector)), deadPred(std::move(deadPred)) {}

  render::ScrManagerFP* sm;
  std::shared_ptr<const render::Effector> effector;
  DeadPred deadPred;

 protected:
  // An effector kind without a running state is refused (IllegalStateException).
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return deadPred ? deadPred(*this) : true; }
};

class WindowEffectOff final : public fight::EventRequest {
 public:
  explicit WindowEffectOff(render::ScrManagerFP* sm) : sm(sm) {}
  render::ScrManagerFP* sm;

 protected:
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return true; }
};

// Writes to the player's own flag box (the save's), not to the fight's transaction user.
class StoryFlagSwitcher final : public fight::EventRequest {
 public:
  StoryFlagSwitcher(Story::StoryFlag flag, bool onoff) : flag(flag), onoff(onoff) {}
  Story::StoryFlag flag;
  bool onoff;

 protected:
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return true; }
};

}  // namespace course
