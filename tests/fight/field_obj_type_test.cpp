// The weapon action library of a field-object kind loads as a loader
// component on the headless engine and registers its actions through the kind.
#include "fight/catalog/field_obj_type.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "fight/base/action_type.h"
#include "platform/headless/headless_engine.h"
#include "platform/waits.h"
#include "system/tree_loader.h"

namespace fighttest {
namespace {

// The key is returned as a view into the weapon's own string, so it is valid only as long as the
// weapon lives.
struct Weapon final : fight::WeaponAction {
  explicit Weapon(std::string k) : k(std::move(k)) {}
  std::string_view keyName() const override { return k; }
  std::string k;
};

class Host : public plat::Component {};

// Loading waits one frame and then registers a sword through the kind, not directly, so the test
// sees the kind pass the action on to this library. The ft pointer must be set before the load
// resumes.
class WeaponLibrary final : public Tree::TreeLoader<WeaponLibrary>, public fight::WeaponActionLibraryIF {
 public:
  plat::Task<> load() override {
    co_await plat::nextFrame();
    auto sword = std::make_unique<Weapon>("SWORD");
    // Noted before the move, which leaves the unique pointer empty.
    registered = sword.get();
    ft->actReg(std::move(sword));
  }
  const Tree::TreeLoaderList* ggetChildren() override { return nullptr; }
  bool iisLoaded() const override { return loaded; }
  void ssetLoaded(bool value) override { loaded = value; }
  const fight::WeaponAction* act(std::string_view key) const override {
    // The map's transparent comparison lets a string view be looked up without building a string.
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second.get();
  }
  void actReg(std::unique_ptr<fight::WeaponAction> action) override {
    // The key is copied, so it does not depend on the action's storage. A second action with the
    // same key replaces and destroys the first.
    rows[std::string(action->keyName())] = std::move(action);
  }

  const fight::FieldObjType* ft = nullptr;
  bool loaded = false;
  const fight::WeaponAction* registered = nullptr;
  std::map<std::string, std::unique_ptr<fight::WeaponAction>, std::less<>> rows;
};

// Before loading there is no library behind the kind: a lookup gives null, but a registration
// throws. Afterwards an unknown key still gives null.
TEST(FieldObjTypeTest, LoadMakesTheLibraryAndItsActionsAreFoundByKey) {
  plat::headless::HeadlessEngine engine;
  Host& system = engine.scene().create("system").addComponent<Host>();
  Host& io = engine.scene().create("io").addComponent<Host>();
  fight::FieldObjType type;
  EXPECT_EQ(type.act("SWORD"), nullptr);
  EXPECT_THROW(type.actReg(std::make_unique<Weapon>("SWORD")), core::IllegalStateException);
  plat::TaskHandle loading = system.startTask(type.load<WeaponLibrary>(&system, &io, nullptr));
  // The load needs at least one frame to resume; the limit of 10 keeps a stuck load from hanging
  // the test.
  for (int i = 0; i < 10 && !loading.done(); ++i) engine.runFrames(1);
  ASSERT_TRUE(loading.done());
  EXPECT_FALSE(loading.cancelled());
  ASSERT_NE(type.weaponActionLibrary, nullptr);
  // The cast holds because the load above was asked for exactly this library type.
  auto* library = static_cast<WeaponLibrary*>(type.weaponActionLibrary);
  EXPECT_TRUE(library->iisLoaded());
  ASSERT_NE(library->registered, nullptr);
  EXPECT_EQ(type.act("SWORD"), library->registered);
  EXPECT_EQ(type.act("AXE"), nullptr);
}

// Halving drops the remainder: 5 becomes 2 and 7 becomes 3. The plane slot leaves the cost as it
// is.
TEST(ActionTypeTest, SpecialSlotsHalveTheCostDownwards) {
  EXPECT_EQ(fight::ActionType::PLANE.costDecorator(5), 5);
  EXPECT_EQ(fight::ActionType::SPECIAL.costDecorator(5), 2);
  EXPECT_EQ(fight::ActionType::SPECIAL.costDecorator(7), 3);
  EXPECT_FALSE(fight::ActionType::PLANE.isWeaponAction);
  EXPECT_FALSE(fight::ActionType::SPECIAL.isWeaponAction);
  EXPECT_EQ(fight::ActionType::valueOf("SPECIAL"), &fight::ActionType::SPECIAL);
}

}  // namespace
}  // namespace fighttest
