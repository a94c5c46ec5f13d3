#pragma once
// Not built yet: the character screens' cell implements it; until they land, the first character choice binds
// the plain cell of ui/home. InitialPersonSelPrefab: one cell of the first character choice, showing one
// starter (its pin-up, name, elements, short description and five star ratings).
namespace player {
class PersonLibraryKey;
}

namespace Pages {

class InitialPersonSelPrefab {
 public:
  virtual ~InitialPersonSelPrefab() = default;
  virtual void bindPerson(const player::PersonLibraryKey& key) = 0;
  // The person shown; null before the first bind.
  virtual const player::PersonLibraryKey* person() const = 0;
};

}  // namespace Pages
