#pragma once
// ControlTable: the key-driven entries of a movement or transition
// description, by press kind (PRESS, PUSH, DOUBLE_PUSH, RELEASE) and then by
// command. A command keeps the place it first got in its press kind, and its
// entries keep the order they were added.
//
// Why not the input folder's control map group: every fight frame each owner
// merges the moves and transitions that apply into scratch descriptions, so
// the table holds plain pointers to entries that master data owns, in fixed
// per-command slots whose lists keep their capacity when cleared. A steady
// frame then merges and matches without touching the heap.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/control_command.h"
#include "input/key_owner.h"
#include "input/press_push_type.h"

namespace fight {

template <class Entry>
class ControlTable {
 public:
  static constexpr std::size_t PRESS_COUNT = 4;
  static constexpr std::size_t COMMAND_COUNT = 7;

  void add(const input::PressPushType& press, const input::ControlCommand& command, const Entry* entry) {
    Press& p = presses_[static_cast<std::size_t>(press.ordinal())];
    const auto c = static_cast<std::size_t>(command.ordinal());
    if (!p.present[c]) {
      p.present[c] = true;
      p.order[p.count++] = static_cast<std::uint8_t>(c);
    }
    p.lists[c].push_back(entry);
  }

  // o's entries after this table's, press kind by press kind, command by
  // command in o's order; a command new to this table goes last.
  void merge(const ControlTable& o) {
    for (std::size_t i = 0; i < PRESS_COUNT; ++i) {
      const Press& src = o.presses_[i];
      for (std::uint8_t k = 0; k < src.count; ++k) {
        const std::size_t c = src.order[k];
        Press& p = presses_[i];
        if (!p.present[c]) {
          p.present[c] = true;
          p.order[p.count++] = static_cast<std::uint8_t>(c);
        }
        p.lists[c].insert(p.lists[c].end(), src.lists[c].begin(), src.lists[c].end());
      }
    }
  }

  // Room for n entries in every list: a table that others are merged into each frame (an
  // owner's scratch) then rarely grows in a steady fight.
  void reserveEach(std::size_t n) {
    for (Press& p : presses_)
      for (std::vector<const Entry*>& l : p.lists) l.reserve(n);
  }

  // Empties the table; the lists keep their capacity.
  void clear() {
    for (Press& p : presses_) {
      for (std::uint8_t k = 0; k < p.count; ++k) {
        p.lists[p.order[k]].clear();
        p.present[p.order[k]] = false;
      }
      p.count = 0;
    }
  }

  // Calls f(entry) for every entry whose command the owner's keys satisfy now
  // for its press kind: press kinds in declaration order, then commands in
  // their order, then entries in theirs.
  template <class F>
  void forEachMatched(const input::KeyOwner& owner, F&& f) const {
    const auto& presses = input::PressPushType::values();
    const auto& commands = input::ControlCommand::values();
    for (std::size_t i = 0; i < PRESS_COUNT; ++i) {
      const Press& p = presses_[i];
      for (std::uint8_t k = 0; k < p.count; ++k) {
        const std::size_t c = p.order[k];
        if (p.lists[c].empty() || !presses[i]->commandOk(*commands[c], owner)) continue;
        for (const Entry* e : p.lists[c]) f(*e);
      }
    }
  }

  // The entries of one press kind and command, in order.
  const std::vector<const Entry*>& list(const input::PressPushType& press,
                                        const input::ControlCommand& command) const {
    return presses_[static_cast<std::size_t>(press.ordinal())]
        .lists[static_cast<std::size_t>(command.ordinal())];
  }
  // The commands of a press kind in their order.
  std::vector<const input::ControlCommand*> commandsOf(const input::PressPushType& press) const {
    const Press& p = presses_[static_cast<std::size_t>(press.ordinal())];
    std::vector<const input::ControlCommand*> out;
    for (std::uint8_t k = 0; k < p.count; ++k) out.push_back(input::ControlCommand::values()[p.order[k]]);
    return out;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (const Press& p : presses_)
      for (std::uint8_t k = 0; k < p.count; ++k) n += p.lists[p.order[k]].size();
    return n;
  }

 private:
  struct Press {
    std::array<std::vector<const Entry*>, COMMAND_COUNT> lists{};
    std::array<bool, COMMAND_COUNT> present{};
    std::array<std::uint8_t, COMMAND_COUNT> order{};
    std::uint8_t count = 0;
  };
  std::array<Press, PRESS_COUNT> presses_{};
};

}  // namespace fight
