#include "input/press_push_type.h"

#include "input/control_command.h"

namespace input {

namespace {
// A key's counters as the fight keys read them: an owner without a key state reads as a key
// never held.
struct Counters {
  const KeyStateView* ks;
  KeyIndex slot;
  std::int32_t charge() const { return ks ? ks->charge(slot) : 0; }
  std::int32_t chargeFormer() const { return ks ? ks->chargeFormer(slot) : 0; }
  std::int32_t rest() const { return ks ? ks->rest(slot) : 9999; }
};
}  // namespace

// The tests commandOk makes of each press kind are its members' own.
static_assert(PressPushType::PRESS.duplOk == &ControllableEx::pressOn &&
              PressPushType::PRESS.keyOk == &ControllableEx::pressOn);
static_assert(PressPushType::PUSH.duplOk == &ControllableEx::pressOn &&
              PressPushType::PUSH.keyOk == &detail::pushedNow);
static_assert(PressPushType::DOUBLE_PUSH.duplOk == &ControllableEx::pressOn &&
              PressPushType::DOUBLE_PUSH.keyOk == &detail::tappedAgain);
static_assert(PressPushType::RELEASE.duplOk == &ControllableEx::pressOff &&
              PressPushType::RELEASE.keyOk == &detail::releasedNow);
static_assert(PressPushType::memberCount() == 4);

bool PressPushType::commandOk(const ControlCommand& command, const KeyOwner& owner) const {
  // Every fight command is judged several times an owner step: the owner's key state is asked
  // once for the command, not once for each counter read, and the press kind's two tests are
  // made here on the key's counters (the same tests as duplOk and keyOk, in the same order).
  const KeyStateView* ks = owner.ggetKeyState();
  const std::int32_t kind = ordinal();
  bool anyKey = false;
  for (const FightKey* key : command.keys()) {
    const Counters c{ks, key->slot(owner)};
    const std::int32_t charge = c.charge();
    if (kind == RELEASE.ordinal() ? charge != 0 : charge <= 0) return false;
    if (anyKey) continue;
    if (kind == PRESS.ordinal()) {
      anyKey = true;
    } else if (kind == PUSH.ordinal()) {
      anyKey = charge == 1;
    } else if (kind == DOUBLE_PUSH.ordinal()) {
      anyKey = c.rest() <= 12 && charge == 1;
    } else {
      anyKey = c.chargeFormer() > 0;
    }
  }
  return anyKey;
}

}  // namespace input
