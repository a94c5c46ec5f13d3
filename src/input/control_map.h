#pragma once
// ControlMap: the input-driven entries of one press kind in a control map group
// (control_map_group.h): for each command, the candidates registered under it. Commands keep
// the order in which each first got a list here (a merge appends the commands it brings), and
// each list keeps its candidates in the order they were added.
//
// A map holds at most the seven commands, so the entries are a short vector searched in
// order: a merge copies only the candidate pointers, and nothing is hashed in the fight frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/control_command.h"
#include "input/press_push_type.h"

namespace input {

template <class Traits>
class ControlMap {
 public:
  using Candidate = typename Traits::Candidate;
  using CandidatePtr = std::shared_ptr<const Candidate>;
  using CandidateList = std::vector<CandidatePtr>;
  using Entry = std::pair<const ControlCommand*, CandidateList>;

  explicit ControlMap(const PressPushType& type) : type(&type) {}

  // The candidate list of a command; an absent command gets an empty list at the end of the
  // command order.
  CandidateList& get(const ControlCommand& key) {
    for (Entry& e : entries_)
      if (e.first == &key) return e.second;
    return entries_.emplace_back(&key, CandidateList{}).second;
  }
  // The list of a command, or nullptr when the command has none.
  const CandidateList* find(const ControlCommand& key) const {
    for (const Entry& e : entries_)
      if (e.first == &key) return &e.second;
    return nullptr;
  }
  void set(const ControlCommand& key, CandidateList value) { get(key) = std::move(value); }

  // Registers a jump to the action named nextAction, with the priority as given.
  ControlMap& putNextAct(const ControlCommand& command, std::string nextAction, typename Traits::Pred pred,
                         std::int32_t priority) {
    get(command).push_back(Traits::jump(std::move(nextAction), std::move(pred), priority));
    return *this;
  }

  // Appends, command by command in o's order, o's candidates after this map's own. The
  // candidates are shared; o keeps its lists unchanged.
  ControlMap& merge(const ControlMap& o) {
    if (&o == this) {
      const ControlMap copy(o);
      return merge(copy);
    }
    for (const Entry& e : o.entries_) {
      CandidateList& mine = get(*e.first);
      mine.insert(mine.end(), e.second.begin(), e.second.end());
    }
    return *this;
  }

  // The commands with their lists, in command order.
  const std::vector<Entry>& entries() const { return entries_; }

  const PressPushType* type;

 private:
  std::vector<Entry> entries_;
};

}  // namespace input
