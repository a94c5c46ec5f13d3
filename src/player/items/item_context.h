#pragma once
// ItemContext: what items are built through: the catalogue that keeps the senders of priced items,
// the picture and sound catalogues their icons and pick-up sounds come from, and the tables the
// skill plates read. Any of them may be null (tests, tools); an item then goes without what the
// missing one would give it.
namespace actions {
class SkillLibrary;
}
namespace render {
class ItemImageAssets;
class SeAssets;
class SkillImageAssets;
}  // namespace render

namespace player {

class ItemLibrary;
class PersonLibrary;

struct ItemContext {
  ItemLibrary* itemLibrary = nullptr;
  const render::ItemImageAssets* itemImageAssets = nullptr;
  const render::SeAssets* seAssets = nullptr;
  const render::SkillImageAssets* skillImageAssets = nullptr;
  const actions::SkillLibrary* skillLibrary = nullptr;
  const PersonLibrary* personLibrary = nullptr;
};

}  // namespace player
