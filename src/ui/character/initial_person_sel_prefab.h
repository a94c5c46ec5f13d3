#pragma once
// InitialPersonSelPrefab: one starter's card on the first character choice (and the same card,
// larger, in its confirmation): the person's pin-up, its name, the marks of its first two
// elements in their colours with their names, its one-line description and its five ratings as
// stars. The card's widgets are the page's (laid out beside it); any of them may be missing. A key
// the person table lacks leaves the card as it was.
#include <array>
#include <string>

namespace plat {
class ImageWidget;
class RichTextWidget;
class TextGraphic;
}  // namespace plat
namespace player {
class PersonLibrary;
class PersonLibraryKey;
}  // namespace player

namespace Pages {

class InitialPersonSelPrefab {
 public:
  struct Widgets {
    plat::ImageWidget* pinup = nullptr;
    plat::TextGraphic* name = nullptr;
    std::array<plat::ImageWidget*, 2> elementIcons{};
    std::array<plat::TextGraphic*, 2> elementNames{};
    plat::RichTextWidget* dispText = nullptr;
    plat::RichTextWidget* stars = nullptr;
  };

  InitialPersonSelPrefab() = default;
  explicit InitialPersonSelPrefab(Widgets w) : w(w) {}
  virtual ~InitialPersonSelPrefab() = default;

  // Looks the person up in `persons`; the player services' table when none is given.
  void bindPerson(const player::PersonLibraryKey& key, const player::PersonLibrary* persons = nullptr);
  // The person shown; null before the first bind of a known person.
  const player::PersonLibraryKey* person() const { return person_; }

  // The five ratings (attack, defence, magic attack, magic defence, speed) in the current locale.
  static std::string starsText(const player::PersonLibraryKey& key);

  Widgets w;

 private:
  const player::PersonLibraryKey* person_ = nullptr;
};

}  // namespace Pages
