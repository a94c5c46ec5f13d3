#pragma once
// The twelve-character grid and the character selection page over it.
//
// AbstractCharSel12 lays the twelve persons out in key order, three rows of four; a character the
// player owns shows its name, level and star rank, one not yet met a secret. A tap on an owned
// character calls the derived page's onClickPerson (a long tap, onLongTapPerson); others do
// nothing.
//
// CharSel12Page (CHAR_SEL_12, the main menu's character entry): a character chosen becomes the
// selected one and its status page opens. The party edit and the settings are reached from here
// too.
#include <array>

#include "ui/framework/kelvane_page.h"

namespace plat {
class ButtonWidget;
class ImageWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class PersonLibraryKey;
}

namespace Pages {

class LayoutTable;

class AbstractCharSel12 : public KelvanePage {
 public:
  static constexpr int kCells = 12;
  struct Widgets {
    std::array<plat::ImageWidget*, kCells> faces{};
    std::array<plat::TextWidget*, kCells> texts{};
    // The owned character's face over its name.
    std::array<plat::ImageWidget*, kCells> pictures{};
  };
  explicit AbstractCharSel12(Widgets w) : w(w) {}

  // The cells under `parent`, named prefix0 ... prefix11.
  static void layoutGrid(LayoutTable& t, std::string_view prefix, std::string_view parent);
  void pageUpdate() override;
  void onClickCell(int i);
  void onLongTapCell(int i);

  virtual void onClickPerson(const player::PersonLibraryKey& personKey) = 0;
  virtual void onLongTapPerson(const player::PersonLibraryKey& /*personKey*/) {}

  Widgets w;

 protected:
  // The owned character's key of cell i; null for one not owned.
  const player::PersonLibraryKey* ownedAt(int i) const;

 private:
  bool longPressed_ = false;
};

class CharSel12Page final : public AbstractCharSel12 {
 public:
  static void layout(LayoutTable& t);
  static CharSel12Page& build(plat::Scene& scene, ViewManager& vm);

  using AbstractCharSel12::AbstractCharSel12;
  const RPT* pageType() const override;
  void onClickPerson(const player::PersonLibraryKey& personKey) override;
  void onLongTapPerson(const player::PersonLibraryKey& personKey) override;
};

}  // namespace Pages
