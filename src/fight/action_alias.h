#pragma once
// ActionAlias: what the fight loop knows of a fighter's state or attack slot
// ("STAND", "GUARD", "KAGAMI" ...). The aliases themselves and their common
// functions belong to the actions subsystem, which implements this; the fight
// loop only tells them apart by name.
#include <string_view>

namespace fight {

class ActionAlias {
 public:
  virtual ~ActionAlias() = default;
  virtual std::string_view nname() const = 0;

  bool is(std::string_view name) const { return nname() == name; }
};

}  // namespace fight
