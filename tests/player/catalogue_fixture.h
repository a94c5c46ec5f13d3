#pragma once
// The player's data with the whole item catalogue loaded (its six phases at once), every drop it
// made, the twelve drop tables and an automatic setter: what the tests of item kinds, capsules,
// drops and prizes start from.
#include <memory>

#include "actions/skills/skill_badge_auto_setter.h"
#include "player/drops/drop_item_library.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/kinds/item_library_table.h"
#include "player_fixture.h"
#include "system/lstring.h"

namespace player_test {

class Catalogue : public PlayerData {
 protected:
  Catalogue() {
    player::ItemContext ctx;
    ctx.skillLibrary = &skills;
    ctx.personLibrary = &persons;
    ctx.badgeLibrary = &badges;
    ctx.dropItems = &drops;
    items.setRows(&table, ctx);
    items.loadNow();
    drops.loadNow();
    packs.loadNow();
    services().autoSetter = &autoSetter;
    previousLocale_ = sys::CurrentLocale::get();
  }
  ~Catalogue() override { sys::CurrentLocale::set(previousLocale_); }

  player::Item& item(const player::ItemKey& key) {
    player::Item* found = items.get(key);
    EXPECT_NE(found, nullptr) << key.toString();
    return *found;
  }
  // The drop a key resolves to (its own, else its sender's).
  const player::DropItem* dropOf(const player::ItemKey& key) const { return drops.resolve(key); }

 public:
  player::ItemLibraryTable table;
  player::DropItemLibrary drops;
  player::DropItemPackLibrary packs{&drops, &items};
  actions::SkillBadgeAutoSetter autoSetter{actions::AutoSetContext{&skills, &badges, {}}};

 private:
  const sys::Locale* previousLocale_ = nullptr;
};

}  // namespace player_test
