#include "fight/transitions/switcher.h"

#include "fight/owner/owner.h"

namespace fight {

std::shared_ptr<const Switcher> Switcher::switcher(OwnerPred predicate, std::string actionKey) {
  return std::make_shared<const Switcher>(
      std::vector<SwitchUnit>{SwitchUnit(std::move(predicate), std::move(actionKey))});
}

std::shared_ptr<const Switcher> Switcher::switcher(std::initializer_list<SwitchUnit> units) {
  return std::make_shared<const Switcher>(std::vector<SwitchUnit>(units));
}

const Switcher& Switcher::EMPTY() {
  static const Switcher empty;
  return empty;
}

SwitcherState::SwitcherState(Owner* owner, const Switcher* switcher)
    : OwnerStateNode(owner), switcher(nullptr) {
  reflesh(owner, switcher);
}

void SwitcherState::reflesh(Owner* o, const Switcher* s) {
  owner = o;
  switcher = s ? s : &Switcher::EMPTY();
  switchMap.clear();
  for (const Switcher::SwitchUnit& u : switcher->switchMap) switchMap.push_back(&u);
}

SwitcherState& SwitcherState::merge(const Switcher& s) {
  for (const Switcher::SwitchUnit& u : s.switchMap) switchMap.push_back(&u);
  return *this;
}

void SwitcherState::run() {
  if (switchMap.empty() || owner == nullptr) return;
  // A switch refreshes this very state for the new action; the walk goes on over the pairs it
  // began with. The scratch list keeps its storage, so a steady frame allocates nothing.
  walking_.assign(switchMap.begin(), switchMap.end());
  for (const Switcher::SwitchUnit* u : walking_) {
    if (u->predicate && u->predicate(*owner)) owner->switchAction(u->actionKey);
  }
}

}  // namespace fight
