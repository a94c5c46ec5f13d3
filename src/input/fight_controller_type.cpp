/*
 * Builds the controller for each kind and keeps the selection cycle. Each getter takes the
 * services from the fighter's fight, throws when they or the supplier it needs are null, and
 * otherwise asks that supplier for a controller. The cycle's links live in per-boot storage, not
 * in the kinds themselves.
 */
#include "input/fight_controller_type.h"

#include <array>

#include "core/exceptions.h"
#include "core/per_boot.h"
#include "input/cpu_brain_controller_supplier.h"
#include "input/destination_controller.h"
#include "input/key_joy_controller_supplier.h"
#include "input/virtual_controller.h"

namespace input {

namespace {

// The kinds' next members of one boot, by ordinal.
struct Chain {
  // Indexed by ordinal(), so a fifth kind needs a larger array. A null slot means not linked yet.
  std::array<const FightControllerType*, 4> next{};
};
Chain& chain() {
  return core::PerBoot::current().get<Chain>();
}

const ControllerServices& servicesOf(const KeyOwner& owner, const CpuBrainFight& fight) {
  const ControllerServices* s = fight.services(owner);
  if (!s) throw core::IllegalStateException("the fight has no controller suppliers");
  return *s;
}

// Turns a null supplier into an exception that names it, so the getters can use the result
// directly.
template <class S>
S& supplier(S* s, const char* name) {
  if (!s) throw core::IllegalStateException(std::string("the fight has no ") + name);
  return *s;
}

}  // namespace

const FightControllerType* FightControllerType::next() const {
  Chain& c = chain();
  const std::size_t i = static_cast<std::size_t>(ordinal());
  // One empty slot triggers linking of the whole cycle. TUTORIAL's slot is not filled by it, which
  // is how its null answer comes about.
  if (!c.next[i]) defineChain();
  return c.next[i];
}

// Can be const because the link is written to the boot's Chain and not to this kind.
void FightControllerType::setNext(const FightControllerType* next) const {
  chain().next[static_cast<std::size_t>(ordinal())] = next;
}

void FightControllerType::defineChain() {
  const std::array<const FightControllerType*, 3> cycle{&VIRTUAL, &KEYJOY, &AUTO};
  // The modulo closes the cycle: for i = 2, (2 + 1) % 3 is 0, which links AUTO back to VIRTUAL.
  for (std::size_t i = 0; i < cycle.size(); ++i) cycle[i]->setNext(cycle[(i + 1) % cycle.size()]);
}

// The index goes unused here; the parameter is there to fit the ControllerGetter signature.
std::shared_ptr<Controller> FightControllerType::virtualController(std::int32_t, const KeyOwner& owner,
                                                                   const CpuBrainFight& fight) {
  const ControllerServices& s = servicesOf(owner, fight);
  return supplier(s.virtualControllerSupplier, "on-screen controller supplier").provideController();
}

std::shared_ptr<Controller> FightControllerType::keyJoyController(std::int32_t index, const KeyOwner& owner,
                                                                  const CpuBrainFight& fight) {
  const ControllerServices& s = servicesOf(owner, fight);
  KeyJoyControllerSupplier& keyJoy = supplier(s.keyJoyControllerSupplier, "keyboard controller supplier");
  // A missing key map holder and a holder that answers null both lead to the defaults below.
  KeyboardKeyMap* config = s.currentKeyMap ? s.currentKeyMap->currentKeyMap() : nullptr;
  if (config) return keyJoy.provideController(*config, index);
  // No user yet: the default key map.
  KeyboardKeyMap defaults;
  return keyJoy.provideController(defaults, index);
}

std::shared_ptr<Controller> FightControllerType::autoController(std::int32_t, const KeyOwner& owner,
                                                                const CpuBrainFight& fight) {
  const ControllerServices& s = servicesOf(owner, fight);
  std::shared_ptr<CpuBrainController> brain =
      supplier(s.cpuBrainControllerSupplier, "CPU brain controller supplier").provideController();
  // A new brain has null owner and fight pointers, so it is bound before anyone else receives it.
  brain->bindOwner(owner, fight);
  return brain;
}

std::shared_ptr<Controller> FightControllerType::tutorialController(std::int32_t, const KeyOwner& owner,
                                                                    const CpuBrainFight& fight) {
  const ControllerServices& s = servicesOf(owner, fight);
  return supplier(s.destinationControllerSupplier, "destination controller supplier")
      .provideController(owner, TUTORIAL_DESTINATION, fight);
}

}  // namespace input
