#pragma once
// ControlMapGroup: the input-driven entries of one movement or transition description, by
// press kind and command. The fight's movement and transition builders fill groups at start-up
// (put, putNextAct); every fight frame the fight merges them into fresh ones per fighter and
// asks which candidates the fighter's keys select now (matchProcStream).
//
// The candidates belong to the fight, which lives above the input subsystem, so a group is
// made for a Traits type that says what a candidate is:
//
//   struct Traits {
//     using Candidate = ...;  // a procedure on the owner with a condition and a priority
//     using Proc = ...;
//     using Pred = ...;       // an empty Pred is "no condition"
//     // The candidate of put: its condition is pred's answer, or false without a pred.
//     static std::shared_ptr<const Candidate> of(Proc proc, Pred pred, std::int32_t priority);
//     // A jump: its procedure chooses the action named nextAction for the owner's next frame.
//     static std::shared_ptr<const Candidate> jump(std::string nextAction, Pred pred, std::int32_t priority);
//   };
//
// Priority bands of jumps (putNextAct): the press kind's band plus the command's band plus the
// caller's own priority, so a jump registered third (count 2) under PUSH and A has 11002:
//
//              UP DOWN FRONT BACK    A, B     A_B
//   PRESS              0             1000     2000
//   PUSH           10000            11000    12000
//   DOUBLE_PUSH    20000            21000    22000
//   RELEASE        30000            31000    32000
//
// Entries added with put get no band: their priority is the caller's.
//
// The selection is ordered by press kind (PRESS, PUSH, DOUBLE_PUSH, RELEASE), then by command
// in first-registration order, then by registration order; conditions and priorities are left
// to the caller. A selection of nothing is the one shared EMPTY list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "input/control_map.h"
#include "input/key_owner.h"

namespace input {

template <class Traits>
class ControlMapGroup {
 public:
  using Map = ControlMap<Traits>;
  using CandidatePtr = typename Map::CandidatePtr;
  using CandidateList = typename Map::CandidateList;

  // The result of every match that selects nothing.
  static inline const CandidateList EMPTY{};

  ControlMapGroup()
      : maps_{Map(PressPushType::PRESS), Map(PressPushType::PUSH), Map(PressPushType::DOUBLE_PUSH),
              Map(PressPushType::RELEASE)} {}

  // The map of a press kind: one per kind, always in declaration order.
  Map& get(const PressPushType& key) { return maps_[static_cast<std::size_t>(key.ordinal())]; }
  const Map& get(const PressPushType& key) const { return maps_[static_cast<std::size_t>(key.ordinal())]; }
  // Replaces the map of a press kind; the map must answer for that kind.
  void set(const PressPushType& key, Map value) {
    if (value.type != &key)
      throw core::IllegalArgumentException("a control map answers for its own press kind");
    get(key) = std::move(value);
  }
  const std::array<Map, 4>& maps() const { return maps_; }

  ControlMapGroup& put(const PressPushType& ppt, const ControlCommand& command, typename Traits::Proc proc,
                       typename Traits::Pred pred, std::int32_t priority) {
    get(ppt).get(command).push_back(Traits::of(std::move(proc), std::move(pred), priority));
    return *this;
  }

  ControlMapGroup& putNextAct(const PressPushType& ppt, const ControlCommand& command, std::string nextAction,
                              typename Traits::Pred pred, std::int32_t priority) {
    get(ppt).putNextAct(command, std::move(nextAction), std::move(pred),
                        priority + ppt.priority + command.priority);
    return *this;
  }

  // Merges o into this group, press kind by press kind; o is not changed.
  void merge(const ControlMapGroup& o) {
    for (std::size_t i = 0; i < maps_.size(); ++i) maps_[i].merge(o.maps_[i]);
  }

  // The candidates the owner's keys select now: EMPTY when nothing is accepted, else `out`,
  // cleared and filled. `out` is the caller's buffer, kept from frame to frame, so that a
  // steady frame allocates nothing.
  const CandidateList& matchProcStream(const KeyOwner& owner, CandidateList& out) const {
    bool any = false;
    for (const Map& map : maps_) {
      for (const auto& [command, candidates] : map.entries()) {
        if (!map.type->commandOk(*command, owner)) continue;
        if (!any) {
          out.clear();
          any = true;
        }
        out.insert(out.end(), candidates.begin(), candidates.end());
      }
    }
    return any ? out : EMPTY;
  }
  // The same into a new list (empty when nothing is accepted).
  CandidateList matchProcStream(const KeyOwner& owner) const {
    CandidateList out;
    matchProcStream(owner, out);
    return out;
  }

 private:
  std::array<Map, 4> maps_;
};

// Something that owns a control map group (a movement or transition description).
template <class Traits>
class Controllable {
 public:
  virtual ControlMapGroup<Traits>& ggetControls() = 0;

 protected:
  ~Controllable() = default;
};

}  // namespace input
