#pragma once
// The inbox: one row per entry waiting in the user's inbox, each with a tick box (ticked when
// made); the receive button asks for confirmation, and the confirmation takes every ticked entry
// in row order (its item `num` times: used at once, or into the item box), runs the selected
// character's level-up step and rebuilds the list.
//
//   refresh   the confirmation hidden; the old rows destroyed; entries whose item is gone removed
//             from the inbox; the empty notice shown exactly when nothing is left; a row per
//             entry at (ITEM_LT.x, ITEM_LT.y - ITEM_INTERVAL x i); the list ITEM_INTERVAL x n high
//
// A row (InboxItemDetailPrefab) shows the item's icon, rarity in its colour, name and count, the
// reason, the present date and the days left; a long tap on the icon opens the item detail
// dialog. The rows' layout past their anchored place is the scene's: it makes each row's object
// and widgets through the page's row maker.
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class RectTransform;
class RichTextWidget;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class InboxItem;
class LocalClock;
}  // namespace player
namespace Kelvane::UI {
class LongTappableButton;
}

namespace Pages {

// A tick box: a button that turns its picture between ticked and not.
class CheckboxPrefab final : public plat::Component {
 public:
  static constexpr const char* kOn = "graphic/ui_checkbox_on.png";
  static constexpr const char* kOff = "graphic/ui_checkbox_off.png";
  explicit CheckboxPrefab(plat::ImageWidget* image) : image(image) {}
  plat::ImageWidget* image;
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  void toggle() { setChecked(!checked_); }

 protected:
  void onCreate() override;

 private:
  bool checked_ = false;
};

class InboxItemDetailPrefab final : public plat::Component {
 public:
  plat::ImageWidget* baseImage = nullptr;
  plat::TextWidget* rarityText = nullptr;
  plat::TextWidget* itemNameAndNum = nullptr;
  plat::TextWidget* aquiredReason = nullptr;
  plat::TextWidget* aquiredYmd = nullptr;
  plat::RichTextWidget* deadlineRestDay = nullptr;
  CheckboxPrefab* checkboxPrefab = nullptr;
  // The icon's long tap (on the icon's object).
  Kelvane::UI::LongTappableButton* iconButton = nullptr;
  player::InboxItem* inboxItem = nullptr;

  // Fills the row; with the entry's item present, a long tap on the icon opens its detail
  // through `vm`. The tick box is ticked and the icon shown either way.
  void bindItem(ViewManager* vm, const player::LocalClock& clock, player::InboxItem* entry);
  // Only shows the icon, whatever the flag.
  void shine(bool flag);
};

class InboxPage final : public KelvanePage {
 public:
  struct Position {
    float x, y, z;
  };
  static constexpr Position ITEM_LT{220, -10, 0};
  static constexpr float ITEM_INTERVAL = 180;

  // Makes one row's object (under `parent`, at its anchored place) with its widgets.
  using RowMaker = std::function<InboxItemDetailPrefab&(plat::SceneObject& parent, float x, float y)>;

  InboxPage(const player::LocalClock& clock, RowMaker makeRow)
      : clock_(clock), makeRow_(std::move(makeRow)) {}

  plat::SceneObject* confirmDialogGo = nullptr;
  plat::SceneObject* emptyMessageGo = nullptr;
  std::vector<InboxItemDetailPrefab*> itemPrefabs;
  plat::RectTransform* itemListGo = nullptr;
  plat::SceneObject* itemListScalerGo = nullptr;

  const RPT* pageType() const override;
  void pageUpdate() override;
  void prepareComponent() { pageUpdate(); }
  std::vector<Handler> handlers() override;

  void onConfirm();
  void onCancel();
  void onComplete();

 private:
  const player::LocalClock& clock_;
  RowMaker makeRow_;
};

}  // namespace Pages
