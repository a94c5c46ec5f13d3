#pragma once
// KeyState: one fighter's counters per key, updated once per fight frame as the owner's
// second child (after its orders, before its movement). Per key:
//   keyCharge        hold count: consecutive updates, up to and including the latest, in which
//                    the key was down; 0 when it was up in the latest update
//   keyChargeFormer  the hold count as it stood after the previous update
//   keyRest          release count: consecutive updates just before the latest in which the
//                    key was up; 0 when it was down in the update before the latest
// A new key state starts at 0, 0 and KEY_REST_DEFALT (9999, "never held"). Slots 7 to 9 exist
// but belong to no key and never change.
//
// One update (run): refresh the controller; when its supplier is not prepared for the
// fighter's fight, stop, changing nothing; else read every key in key order. UP reads as up
// while the controller pushes DOWN, and LEFT while it pushes RIGHT, so a pad never holds two
// opposite directions; DOWN and RIGHT are never masked. The arrays are allocated once, so an
// update allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "input/controller.h"
#include "input/key_owner.h"
#include "input/key_state_view.h"

namespace input {

class KeyState final : public KeyStateView {
 public:
  static constexpr int KEY_NUM = 10;
  static constexpr std::int32_t KEY_REST_DEFALT = 9999;

  // owner may be null (no fight: the supplier is asked about none).
  KeyState(const KeyOwner* owner, std::shared_ptr<Controller> controller);
  // Tells the controller that this key state no longer reads it.
  ~KeyState() override;
  KeyState(const KeyState&) = delete;
  KeyState& operator=(const KeyState&) = delete;

  void run() override;

  std::int32_t charge(KeyIndex key) const override { return keyCharge[slot(key)]; }
  std::int32_t chargeFormer(KeyIndex key) const override { return keyChargeFormer[slot(key)]; }
  std::int32_t rest(KeyIndex key) const override { return keyRest[slot(key)]; }
  std::int32_t charge(const Controller::Key& key) const { return charge(key.index()); }
  std::int32_t chargeFormer(const Controller::Key& key) const { return chargeFormer(key.index()); }
  std::int32_t rest(const Controller::Key& key) const { return rest(key.index()); }

  // The slots 0 to 9, ascending, whose hold count is above 0.
  std::vector<int> pressedKeyCodes() const;

  const KeyOwner* owner;
  std::shared_ptr<Controller> controller;
  std::array<std::int32_t, KEY_NUM> keyCharge{};
  std::array<std::int32_t, KEY_NUM> keyRest{};
  std::array<std::int32_t, KEY_NUM> keyChargeFormer{};

 private:
  static std::size_t slot(KeyIndex key) { return static_cast<std::size_t>(key); }
};

}  // namespace input
