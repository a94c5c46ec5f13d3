#pragma once
// Trans: when an action is left, and for which next action alias. Two kinds:
//   state transitions    a condition on the owner -> the next alias name
//   control transitions  a press kind of a key command -> the next alias name
// either gated by the whole predicate in force when it was registered:
//     auto t = Trans::trn();
//     t->whenPoseOf("ju000").land("LAND").endWhen().air("AIR");   // only LAND is gated
//
// Candidate priorities (ties go to the later candidate):
//   control: registration index + press kind (PRESS 0, PUSH 10000,
//            DOUBLE_PUSH 20000, RELEASE 30000) + command (directions 0,
//            A and B 1000, A_B 2000)
//   state:   the position in the merged state map (0, 1, 2 ...)
// so a push outranks every state transition, and a direction press can tie
// with one and lose to it.
//
// Master transitions are built once and then only read. Every frame the
// owner's transition state merges the ones that apply into a scratch Trans of
// its own (reset(), then merge() of each): a merged Trans refers to the names,
// conditions and control entries of the master ones, which must outlive it
// (they live in the action libraries for the whole run).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fight/base/control_table.h"
#include "fight/base/owner_pred.h"

namespace fight {

class Owner;

// One candidate of a frame: its condition, priority and next alias name.
struct TransCandidate {
  const OwnerPred* pred;
  std::int32_t priority;
  std::string_view next;
  bool holdsFor(Owner& owner) const { return pred == nullptr || (*pred)(owner); }
};

// The state transitions: next alias name -> condition, in registration order;
// setting a present name replaces its condition in place.
class TransPredicateMap {
 public:
  struct Entry {
    std::string_view name;
    const OwnerPred* pred;
  };

  TransPredicateMap() = default;
  TransPredicateMap(const TransPredicateMap&) = delete;
  TransPredicateMap& operator=(const TransPredicateMap&) = delete;

  const OwnerPred* get(std::string_view name) const;
  // Replace in place, or append; the name and condition must outlive the map.
  void set(std::string_view name, const OwnerPred* pred);
  // The same with a name and condition the map keeps.
  void set(std::string name, OwnerPred pred);
  // The new condition holds when the earlier one or value holds (value alone
  // when the name is new).
  void put(std::string name, OwnerPred value);
  // The same with both required.
  void andPut(std::string name, OwnerPred value);
  // This map takes o's entries (referring to o's names and conditions).
  void reflesh(const TransPredicateMap& o) { entries_.assign(o.entries_.begin(), o.entries_.end()); }
  void clear() { entries_.clear(); }
  void reserve(std::size_t n) { entries_.reserve(n); }

  // Appends the state candidates that hold for the owner now. Every entry
  // counts towards the priority, whether it holds or not.
  void matchProcStream(Owner& owner, std::vector<TransCandidate>& out);

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }

  std::int32_t priorityCount = 0;

 private:
  std::string_view keepName(std::string name);
  const OwnerPred* keepPred(OwnerPred pred);

  std::vector<Entry> entries_;
  std::deque<std::string> names_;
  std::deque<OwnerPred> preds_;
};

class Trans {
 public:
  // A control transition as registered: its combined condition (null: always),
  // its priority and its next alias name.
  struct Control {
    const OwnerPred* pred;
    std::int32_t priority;
    std::string next;
  };
  using Controls = ControlTable<Control>;

  Trans() = default;
  Trans(const Trans&) = delete;
  Trans& operator=(const Trans&) = delete;

  static std::unique_ptr<Trans> trn() { return std::make_unique<Trans>(); }
  // A builder whose whole predicate is IS_AIR.
  static std::unique_ptr<Trans> commonTrans();
  static const Trans& EMPTY();

  // ------------------------------------------------------------ state transitions
  Trans& air(std::string next);
  Trans& land(std::string next);
  Trans& stopped(std::string next);
  Trans& actionIsKilled(std::string next);
  Trans& elapsed(std::int32_t frame, std::string next);
  Trans& HPisUnder(double limit, std::string next);
  Trans& mentalIsUnder(double mentalLimit, std::string next);
  Trans& rebagachaElapsed(float frame, std::string next);
  Trans& always(std::string next);
  Trans& registTrans(OwnerPred transPred, std::string next);

  // ------------------------------------------------------------ whole predicate
  Trans& when(OwnerPred pred);
  Trans& whenPoseOf(std::string poseName);
  Trans& whenElapsed(std::int32_t frame);
  Trans& whenRebagachaElapsed(float frame);
  Trans& endWhen() {
    wholePred = nullptr;
    return *this;
  }

  // ------------------------------------------------------------ control transitions
  Trans& a(std::string next);
  Trans& b(std::string next);
  Trans& releaseA(std::string next);
  Trans& releaseB(std::string next);
  Trans& chargingA(std::int32_t frame, std::string next);
  Trans& chargingB(std::int32_t frame, std::string next);
  Trans& chargingFront(std::int32_t frame, std::string next);
  Trans& chargingBack(std::int32_t frame, std::string next);
  Trans& ff(std::string next);
  Trans& dash(std::string next) { return ff(std::move(next)); }
  Trans& bb(std::string next);
  Trans& uu(std::string next);
  Trans& dd(std::string next);
  Trans& jump(std::string next);
  Trans& back(std::string next);
  Trans& udf(std::string next);
  Trans& udfb(std::string next) { return commonUDFB(std::move(next), input::PressPushType::PUSH); }
  Trans& pressUDFB(std::string next) { return commonUDFB(std::move(next), input::PressPushType::PRESS); }
  Trans& commonUDFB(std::string next, const input::PressPushType& press);
  // pred may be empty (no extra condition).
  Trans& putNextAct(const input::PressPushType& press, const input::ControlCommand& command, std::string next,
                    OwnerPred pred = {});

  // ------------------------------------------------------------ modes and merging
  Trans& andPutMode() {
    isAndPutMode = true;
    return *this;
  }
  Trans& orPutMode() {
    isAndPutMode = false;
    return *this;
  }
  // o's state transitions set into this one's map in o's order, o's control
  // transitions appended after this one's with their priorities, o's count
  // taken. o must outlive this Trans's use of what it refers to.
  Trans& merge(const Trans& o);
  // Back to an empty builder, keeping the capacity of every list (the
  // per-frame scratch of a transition state).
  void reset();
  // Room for what merges usually bring, for such a scratch.
  void reserveForMerges() {
    controls.reserveEach(4);
    transByStates.reserve(16);
  }

  // ------------------------------------------------------------ candidates
  const Controls& ggetControls() const { return controls; }
  // Control candidates (in press kind, command and registration order), then
  // state candidates, appended to out. Their conditions are not yet tested.
  void matchProcStreamAll(Owner& owner, std::vector<TransCandidate>& out);
  void matchProcStreamOfControl(Owner& owner, std::vector<TransCandidate>& out) const;
  // Only the state candidates whose condition holds.
  void matchProcStreamOfState(Owner& owner, std::vector<TransCandidate>& out) {
    transByStates.matchProcStream(owner, out);
  }

  // ------------------------------------------------------------ fields
  TransPredicateMap transByStates;
  bool isAndPutMode = false;
  // Null when none is in force.
  const OwnerPred* wholePred = nullptr;
  Controls controls;
  std::int32_t controlRegistCount = 0;

 private:
  const OwnerPred* keepPred(OwnerPred pred);
  Trans& state(const OwnerPred* pred, std::string next);
  Trans& charging(const input::ControlCommand& command, std::int32_t frame, std::string next);

  std::deque<OwnerPred> ownedPreds_;
  std::deque<Control> ownedControls_;
};

}  // namespace fight
