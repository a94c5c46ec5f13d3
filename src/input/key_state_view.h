#pragma once
// KeyStateView: what the fight reads of an owner's key state.
//
// The key state itself (its controller, the counters' update, the UP/DOWN and
// LEFT/RIGHT masking) belongs to the input subsystem; an owner only runs it as
// its second child and reads three counters per key. The keys are addressed by
// their place in the controller's key order (A, B, C, UP, RIGHT, DOWN, LEFT),
// which is also the ordinal of the controller key enumeration.
#include <cstdint>

#include "system/tree_runner.h"

namespace input {

enum class KeyIndex : std::int32_t { A = 0, B = 1, C = 2, UP = 3, RIGHT = 4, DOWN = 5, LEFT = 6 };
inline constexpr int KEY_COUNT = 7;

class KeyStateView : public Tree::TreeRunner {
 public:
  // Frames the key has been held without a break, counting this frame; 0 while up.
  virtual std::int32_t charge(KeyIndex key) const = 0;
  // What charge read one frame earlier.
  virtual std::int32_t chargeFormer(KeyIndex key) const = 0;
  // Frames the key was up before this frame (9999 when the key state is new).
  virtual std::int32_t rest(KeyIndex key) const = 0;
};

}  // namespace input
