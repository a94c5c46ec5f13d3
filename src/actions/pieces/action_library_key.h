#pragma once
// ActionLibraryKey: the key of an action of one of the action tables (the
// fighter actions, the weapon actions), as an action names itself.
#include <string_view>

namespace actions {

class ActionLibraryKey {
 public:
  virtual std::string_view keyName() const = 0;

 protected:
  ~ActionLibraryKey() = default;
};

}  // namespace actions
