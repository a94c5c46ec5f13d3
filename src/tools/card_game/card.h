#pragma once
// The cards of the card-game prototype: placeholders, each a name and a picture, every card of a
// kind alike. Weapon cards show the skill plate of AQUA_RING_STRIKE, command cards that of
// BURNING_ARROW, character cards Aria's icon; every card is named "test".
//
// A card whose picture is not in its catalogue has no sprite (scr null): it is not drawn.
#include <string>

namespace player {
class ItemLibrary;
class PersonLibrary;
}  // namespace player
namespace render {
class PersonImageAssets;
class Scr;
}  // namespace render

namespace Pages {

// What the cards take their pictures from: the libraries of the booted game.
struct CardSources {
  const player::ItemLibrary* itemLibrary = nullptr;
  const player::PersonLibrary* personLibrary = nullptr;
  const render::PersonImageAssets* personImageAssets = nullptr;
};

class CardIF {
 public:
  virtual ~CardIF() = default;
  virtual const std::string& enumName() const = 0;
  virtual void setEnumName(std::string enumName) = 0;
  virtual const render::Scr* scr() const = 0;
  virtual void setScr(const render::Scr* scr) = 0;
};

// The two properties as plain fields, shared by the three kinds.
class PlainCard : public CardIF {
 public:
  const std::string& enumName() const final { return enumName_; }
  void setEnumName(std::string enumName) final { enumName_ = std::move(enumName); }
  const render::Scr* scr() const final { return scr_; }
  void setScr(const render::Scr* scr) final { scr_ = scr; }

 protected:
  PlainCard(std::string enumName, const render::Scr* scr) : enumName_(std::move(enumName)), scr_(scr) {}

 private:
  std::string enumName_;
  const render::Scr* scr_;
};

class CharacterCard final : public PlainCard {
 public:
  explicit CharacterCard(const CardSources& ZORQ);
};

class CommandCard final : public PlainCard {
 public:
  explicit CommandCard(const CardSources& ZORQ);
};

class WeaponCard final : public PlainCard {
 public:
  explicit WeaponCard(const CardSources& ZORQ);
};

}  // namespace Pages
