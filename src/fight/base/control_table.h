#pragma once
// ControlTable: the key-driven entries of a movement or transition
// description, by press kind (PRESS, PUSH, DOUBLE_PUSH, RELEASE) and then by
// command. A command keeps the place it first got in its press kind, and its
// entries keep the order they were added.
//
// Why not the input folder's control map group: every fight frame each owner
// merges the moves and transitions that apply into scratch descriptions, so
// the table holds plain pointers to entries that master data owns, all in one
// list in the order they came, each tagged with its press kind and command,
// beside each press kind's commands in their order. A merge appends, a clear
// keeps the list's capacity, and a steady frame merges and matches without
// touching the heap; the whole table lies in a cache line or two, where slots
// of their own for every press kind and command would take a dozen.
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
    const auto i = static_cast<std::uint8_t>(press.ordinal());
    const auto c = static_cast<std::uint8_t>(command.ordinal());
    note(presses_[i], c);
    entries_.push_back(Tagged{entry, i, c});
  }

  // o's entries after this table's, press kind by press kind, command by
  // command in o's order; a command new to this table goes last.
  void merge(const ControlTable& o) {
    if (o.entries_.empty()) return;
    for (std::size_t i = 0; i < PRESS_COUNT; ++i) {
      const Press& src = o.presses_[i];
      for (std::uint8_t k = 0; k < src.count; ++k) note(presses_[i], src.order[k]);
    }
    entries_.insert(entries_.end(), o.entries_.begin(), o.entries_.end());
  }

  // Room for n entries of each command of a press kind: a table that others are merged into each
  // frame (an owner's scratch) then rarely grows in a steady fight.
  void reserveEach(std::size_t n) { entries_.reserve(n * PRESS_COUNT); }

  // Empties the table; the list keeps its capacity.
  void clear() {
    for (Press& p : presses_) p = Press{};
    entries_.clear();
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
        const std::uint8_t c = p.order[k];
        if (!presses[i]->commandOk(*commands[c], owner)) continue;
        for (const Tagged& t : entries_)
          if (t.press == i && t.command == c) f(*t.entry);
      }
    }
  }

  // The entries of one press kind and command, in order.
  std::vector<const Entry*> list(const input::PressPushType& press, const input::ControlCommand& command) const {
    std::vector<const Entry*> out;
    for (const Tagged& t : entries_)
      if (t.press == press.ordinal() && t.command == command.ordinal()) out.push_back(t.entry);
    return out;
  }
  // The commands of a press kind in their order.
  std::vector<const input::ControlCommand*> commandsOf(const input::PressPushType& press) const {
    const Press& p = presses_[static_cast<std::size_t>(press.ordinal())];
    std::vector<const input::ControlCommand*> out;
    for (std::uint8_t k = 0; k < p.count; ++k) out.push_back(input::ControlCommand::values()[p.order[k]]);
    return out;
  }
  std::size_t size() const { return entries_.size(); }

 private:
  // An entry with its press kind and command (their ordinals).
  struct Tagged {
    const Entry* entry;
    std::uint8_t press;
    std::uint8_t command;
  };
  // A press kind's commands in the order they first came: a command that has a place has at
  // least one entry.
  struct Press {
    std::array<std::uint8_t, COMMAND_COUNT> order{};
    std::uint8_t count = 0;
    std::uint8_t present = 0;  // one bit per command
  };
  static void note(Press& p, std::uint8_t c) {
    const auto bit = static_cast<std::uint8_t>(1u << c);
    if (p.present & bit) return;
    p.present = static_cast<std::uint8_t>(p.present | bit);
    p.order[p.count++] = c;
  }

  std::array<Press, PRESS_COUNT> presses_{};
  std::vector<Tagged> entries_;
};

}  // namespace fight
