#pragma once
// A test owner whose motion has just raised `label` (with `sound` as the motion's hit sound) at
// a chosen action frame: what a marker's label judge and a spot's death are tested on. Its
// action state is a probe, its statuses are 1000 and it has no command gauges.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../fight/fight_fixture.h"

namespace actiontest {

class LabelledOwner final : public fight::testing::InertOwner {
 public:
  LabelledOwner(fight::Fight* fight, std::string name, const fight::ActionMap* plane,
                const fight::ActionAlias* startAlias)
      : InertOwner(fight, std::move(name), nullptr), plane_(plane) {
    buildOwner(startAlias);
  }
  std::unique_ptr<fight::SpaceState> initialSpaceState() override {
    return std::make_unique<fight::SpaceState>(this);
  }
  std::unique_ptr<fight::OwnerInfo> createOwnerInfo(fight::OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, nullptr);
  }
  void actReset(Owner& owner, const fight::ActionAlias*, const fight::ActionWithAas&) override {
    if (!actionState) actionState = std::make_unique<fighttest::ActionStateProbe>(&owner);
  }
  using Owner::actReset;
  double changedValueOf(fight::OwnerStatus) const override { return 1000; }
  double defaultValueOf(fight::OwnerStatus) const override { return 1000; }
  std::optional<double> commandChargeOf(const fight::ActionAlias*) const override { return std::nullopt; }
  bool hitLabelChangedAndMatch(std::string_view l) const override { return l == label; }
  const sys::KelvaneSoundFP* hitSe() const override { return sound; }
  void atActionFrame(std::int32_t f) { actionState->frame = f; }

  std::string label;
  const sys::KelvaneSoundFP* sound = nullptr;

 private:
  const fight::ActionMap* plane_;
};

}  // namespace actiontest
