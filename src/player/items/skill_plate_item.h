#pragma once
// SkillPlateItem: a skill plate as an item: priced (1000 in the catalogue), used on an owned
// character (it teaches the skill or raises its level by one), mixable, sold for its rarity's
// coins. Its key is the skill key itself ("fire_07"); in the field it lies as its sender, drawn at
// half an item's size. The plate's own rules are actions::SkillPlate's.
#include <cstdint>
#include <span>
#include <vector>

#include "actions/skills/skill_plate.h"
#include "player/items/item_hub.h"
#include "player/items/mixable_item.h"

namespace player {

class SkillPlateItem final : public FeeItem<UserPerson>, public MixableItem<UserPerson> {
 public:
  const actions::SkillPlate& plate() const { return plate_; }

  sys::Lstring name() const override { return plate_.name(); }
  sys::Lstring text() const override { return plate_.text(); }
  const render::Scr* iconPngNameToScr(const ItemContext&, std::string_view iconName) const override {
    return plate_.iconPngNameToScr(iconName);
  }
  double fightPublishZoomRate() const override { return plate_.fightPublishZoomRate(); }
  bool receiveUse() const override { return plate_.receiveUse(); }
  const MixableItem<UserPerson>* asMixable() const override { return this; }
  std::vector<const fight::Element*> elements() const override;
  const fight::Rarity* rarity() const override;

  bool usableByPerson(const PersonLibraryKey* personKey,
                      std::span<const Item* const> selection) const override;
  bool usableBy(UserPerson& ups, std::span<const Item* const> selection) const override;
  std::int32_t coinCost(UserPerson& ups) const override;
  std::int32_t sellingPrice() const override { return plate_.sellingPrice(); }

 private:
  friend class Item;
  // ctx: its skill table, skill pictures and person table.
  SkillPlateItem(const ItemContext& ctx, const actions::SkillLibrary& skills,
                 const actions::SkillLibraryKey& key, std::int32_t price);
  actions::SkillPlate plate_;
  const PersonLibrary* persons_;
};

}  // namespace player
