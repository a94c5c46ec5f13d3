// The weapon action library of a field-object kind loads as a loader
// component on the headless engine and registers its actions through the kind.
#include "fight/field_obj_type.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fight/action_type.h"
#include "platform/headless/headless_engine.h"
#include "platform/waits.h"
#include "system/tree_loader.h"

namespace fighttest {
namespace {

struct Weapon final : fight::WeaponAction {
  explicit Weapon(std::string k) : k(std::move(k)) {}
  std::string_view key() const override { return k; }
  std::string k;
};
const Weapon kSword("SWORD");

class Host : public plat::Component {};

class WeaponLibrary final : public Tree::TreeLoader<WeaponLibrary>, public fight::WeaponActionLibraryIF {
 public:
  plat::Task<> load() override {
    co_await plat::nextFrame();
    fieldObjType->actReg(kSword);
  }
  const Tree::TreeLoaderList* ggetChildren() override { return nullptr; }
  bool iisLoaded() const override { return loaded; }
  void ssetLoaded(bool value) override { loaded = value; }
  const fight::WeaponAction* act(std::string_view key) const override {
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second;
  }
  void actReg(const fight::WeaponAction& action) override { rows[std::string(action.key())] = &action; }

  const fight::FieldObjType* fieldObjType = nullptr;
  bool loaded = false;
  std::map<std::string, const fight::WeaponAction*, std::less<>> rows;
};

TEST(FieldObjTypeTest, LoadMakesTheLibraryAndItsActionsAreFoundByKey) {
  plat::headless::HeadlessEngine engine;
  Host& system = engine.scene().create("system").addComponent<Host>();
  Host& io = engine.scene().create("io").addComponent<Host>();
  fight::FieldObjType type;
  EXPECT_EQ(type.act("SWORD"), nullptr);
  EXPECT_THROW(type.actReg(kSword), core::IllegalStateException);
  plat::TaskHandle loading = system.startTask(type.load<WeaponLibrary>(&system, &io, nullptr));
  for (int i = 0; i < 10 && !loading.done(); ++i) engine.runFrames(1);
  ASSERT_TRUE(loading.done());
  EXPECT_FALSE(loading.cancelled());
  ASSERT_NE(type.weaponActionLibrary, nullptr);
  EXPECT_TRUE(static_cast<WeaponLibrary*>(type.weaponActionLibrary)->iisLoaded());
  EXPECT_EQ(type.act("SWORD"), &kSword);
  EXPECT_EQ(type.act("AXE"), nullptr);
}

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
