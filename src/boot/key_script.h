#pragma once
// KeyScriptState: a key state that plays a script instead of reading a controller, laid over
// a fighter (Owner::ssetInterceptedKeyState) for fights that must repeat frame for frame: the
// direct fight's scripted cast and the recording of the CPU brain's log. Each frame it holds
// the keys its script gives for the frame's number, counting from its first run.
#include <array>
#include <cstdint>
#include <functional>

#include "input/key_state_view.h"

namespace sys {

// The keys held in frame `frame` of a fighter's script: one bit per key, by key index (A, B, C,
// UP, RIGHT, DOWN, LEFT).
using KeyScript = std::function<std::uint32_t(std::int32_t frame)>;

constexpr std::uint32_t keyBit(input::KeyIndex key) {
  return 1u << static_cast<std::uint32_t>(key);
}

class KeyScriptState final : public input::KeyStateView {
 public:
  explicit KeyScriptState(KeyScript script) : script_(std::move(script)) {}
  void run() override;
  std::int32_t charge(input::KeyIndex key) const override { return charge_[idx(key)]; }
  std::int32_t chargeFormer(input::KeyIndex key) const override { return chargeFormer_[idx(key)]; }
  std::int32_t rest(input::KeyIndex key) const override { return rest_[idx(key)]; }

 private:
  static std::size_t idx(input::KeyIndex k) { return static_cast<std::size_t>(k); }
  KeyScript script_;
  std::int32_t frame_ = 0;
  std::array<std::int32_t, input::KEY_COUNT> charge_{};
  std::array<std::int32_t, input::KEY_COUNT> chargeFormer_{};
  std::array<std::int32_t, input::KEY_COUNT> rest_{9999, 9999, 9999, 9999, 9999, 9999, 9999};
};

}  // namespace sys
