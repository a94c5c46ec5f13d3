#pragma once
// CommandChecker: the editors' keyboard commands. Every frame (run) it counts, for each of the 52
// editor keys, how many frames in a row the key has been held (0 once it is up); a caller asks
// whether a command, given as a name, a check type and a combination of keys, fires now.
//
// The walk that answers goes over the counts in the keys' declaration order (key.h) and stops at
// the first key that decides:
//   - the last key of the combination decides: the check type's test on its count is the answer;
//   - a key of the combination before the last must be held, else the answer is no;
//   - any other held key met before the deciding one makes the answer no;
//   - keys after the deciding one in the order are never looked at.
// So "CTRL + M" behaves as "M" (M comes before CTRL), any held letter blocks an arrow command,
// and a held arrow, digit, CTRL or SHIFT blocks no letter command. The pose editor's bindings are
// laid out around exactly this (pmex_input_manager.h). Before the first run the walk meets no key
// and every check answers yes: its owner skips its first frame for that reason.
//
// Each check also records the command's help line ("[連射可] -------------- [R + Z]").
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "core/map.h"
#include "system/tree_runner.h"
#include "tools/key.h"
#include "tools/key_check_type.h"

namespace plat {
class InputDevices;
}

namespace Pages {

class CommandChecker final : public Tree::TreeRunner {
 public:
  explicit CommandChecker(const plat::InputDevices& devices) : devices_(devices) {}

  // The per-frame update of the hold counts.
  void run() override;

  // Whether the command fires in this frame; records its help line under its name.
  bool commandCheck(const std::string& commandName, const KeyCheckType* type,
                    std::span<const Key* const> checkKeys);
  bool commandCheck(const std::string& commandName, const KeyCheckType* type,
                    std::initializer_list<const Key*> checkKeys) {
    return commandCheck(commandName, type, std::span<const Key* const>(checkKeys.begin(), checkKeys.size()));
  }

  // The hold count of a key; 0 before the first run.
  std::int32_t keyCharge(const Key& key) const { return filled_ ? keyCharge_[key.ordinal()] : 0; }
  // Each command asked about, with its help line.
  const core::Map<std::string, std::string>& commandMap() const { return commandMap_; }
  // The last command whose walk ended without a verdict, and the frame mark it set (80); only
  // written.
  std::int32_t okFrame = 0;
  std::string okCommand;

 private:
  const plat::InputDevices& devices_;
  std::array<std::int32_t, Key::memberCount()> keyCharge_{};
  bool filled_ = false;  // the first run enters every key
  core::Map<std::string, std::string> commandMap_;
};

}  // namespace Pages
