#pragma once
// A transition's control entries as plain values (press kind, command, next alias, priority),
// in the order the transition holds them, for tests to compare.
#include <string>
#include <tuple>
#include <vector>

#include "fight/transitions/trans.h"
#include "input/control_command.h"
#include "input/press_push_type.h"

namespace actiontest {

using Control = std::tuple<std::string, std::string, std::string, int>;  // press, command, next, priority

inline std::vector<Control> controlsOf(const fight::Trans& t) {
  std::vector<Control> out;
  for (const input::PressPushType* press : input::PressPushType::values())
    for (const input::ControlCommand* c : t.controls.commandsOf(*press))
      for (const fight::Trans::Control* e : t.controls.list(*press, *c))
        out.emplace_back(std::string(press->name()), std::string(c->name()), e->next, e->priority);
  return out;
}

}  // namespace actiontest
