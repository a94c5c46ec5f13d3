#pragma once
// ItemContext: what items are built through: the catalogue that keeps the senders of priced items,
// the drop library every droppable item enters, the picture and sound catalogues their icons and
// pick-up sounds come from, and the tables the plates, badges and capsules read. Any of them may
// be null (tests, tools); an item then goes without what the missing one would give it.
namespace actions {
class BadgeLibrary;
class SkillLibrary;
}  // namespace actions
namespace render {
class BadgeImageAssets;
class ItemImageAssets;
class PersonImageAssets;
class SeAssets;
class SkillImageAssets;
}  // namespace render

namespace player {

class Item;
class ItemLibrary;
class PersonLibrary;

// Where a droppable item enters the drop tables' items (the drop library, with the drops).
class DropItemRegistry {
 public:
  virtual ~DropItemRegistry() = default;
  // Makes the item's droppable form and keeps it under the item's key; a later item under the
  // same key replaces it.
  virtual void regist(Item& item) = 0;
};

struct ItemContext {
  ItemLibrary* itemLibrary = nullptr;
  const render::ItemImageAssets* itemImageAssets = nullptr;
  const render::SeAssets* seAssets = nullptr;
  const render::SkillImageAssets* skillImageAssets = nullptr;
  const actions::SkillLibrary* skillLibrary = nullptr;
  const PersonLibrary* personLibrary = nullptr;
  DropItemRegistry* dropItems = nullptr;
  const actions::BadgeLibrary* badgeLibrary = nullptr;
  const render::BadgeImageAssets* badgeImageAssets = nullptr;
  const render::PersonImageAssets* personImageAssets = nullptr;
};

}  // namespace player
