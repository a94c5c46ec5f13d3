#pragma once
// The game's own touch widgets, put on the engine's widgets by the screens:
//
//   TouchableButton        a press look on its image and related images; bare, the fight's
//                          on-screen pad (read through `touched`)
//   ClickableButton        the same look for a button that is clicked
//   SelectableButton       belongs to a group; touching one selects it (and the buttons of its
//                          sameGroupButtons) and unselects the rest; SelectableClickButton
//                          selects on the press and ignores hovering and releases
//   SelectableButtonList / SelectableButtonMatrix / SelectableButtonMatrix3  the groups, and
//   SelectableButtonGroups what screens ask of them (grouping, what is selected, join)
//   LongTappableButton     a button with a long-tap event besides its click; UGuiLongPress
//                          calls its listeners every frame while held
//
// They get the pointer events of platform/pointer_events.h from the pointer router and hold no
// navigation: screens add listeners or poll `touched` and SelectableButtonGroups::focusIsChanged
// in their own per-frame hooks.
//
// Looks (ImageEffectType): a touched button's images take the member's scale factor (times each
// image's scale recorded at initialisation) and colour; a released one its recorded scale and
// the member's released colour. A colour whose red is below 0 means the image's recorded colour;
// any other keeps the image's current alpha (times the colour's, which is 1 in every member).
//
// Pointer events by kind of button (on: touchOn, off: touchOff, select: on()):
//
//   event        Touchable  Clickable  Selectable  SelectableClick
//   enter        on         -          select      -
//   down         on         on         select      select
//   up           off        off        -           -
//   click        on*        on*        select      click rule
//   exit         off        off        -           -
//   drag end     off        -          off         -
//
// * A finger's click is followed by its exit at once, so the press it gives is gone in the same
// moment. A mouse stays over the button after its click: there the click presses nothing, or a
// pad button released at the pointer's release would stay pressed until the pointer left it.
//
// Initialisation records the looks once a main image is there: at creation (plain and clickable
// buttons), at enabling and in every frame until it has run, so a button whose image a screen
// binds after adding it initialises on its next frame. A button without an image shows no look;
// its state and events work as usual.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"
#include "platform/component.h"
#include "platform/pointer_events.h"
#include "platform/widgets.h"

namespace plat {
class PointerRouter;
}

namespace Main {

#define VOP_IMAGE_EFFECT_TYPE_MEMBERS(X)                                                                    \
  X(SMALLER, 0.95f, (plat::Color{1, 1, 0.5f, 1}), (plat::Color{-1, -1, -1, 1}),                             \
    (plat::Color{-1, -1, -1, 1}))                                                                           \
  X(BIGGER, 1.1f, (plat::Color{1, 1, 0.5f, 1}), (plat::Color{-1, -1, -1, 1}), (plat::Color{-1, -1, -1, 1})) \
  X(FROM_DARK, 1.0f, (plat::Color{1, 1, 0.5f, 1}), (plat::Color{0.5f, 0.5f, 0.5f, 1}),                      \
    (plat::Color{1, 1, 1, 1}))

class ImageEffectType final : public core::KelvaneEnum<ImageEffectType> {
  KELVANE_ENUM(ImageEffectType, VOP_IMAGE_EFFECT_TYPE_MEMBERS)
 public:
  float touchedScale;
  plat::Color touchedColor;
  float nonTouchedScale = 1.0f;
  plat::Color nonTouchedColor;
  plat::Color touchedRelatedImageColor;

 private:
  constexpr ImageEffectType(core::EnumSeed seed, float touchedScale, plat::Color touchedColor,
                            plat::Color nonTouchedColor, plat::Color touchedRelatedImageColor)
      : KelvaneEnum(seed),
        touchedScale(touchedScale),
        touchedColor(touchedColor),
        nonTouchedColor(nonTouchedColor),
        touchedRelatedImageColor(touchedRelatedImageColor) {}
};
#define VOP_IMAGE_EFFECT_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(ImageEffectType, NAME, __VA_ARGS__)
VOP_IMAGE_EFFECT_TYPE_MEMBERS(VOP_IMAGE_EFFECT_TYPE_DEFINE)
#undef VOP_IMAGE_EFFECT_TYPE_DEFINE

}  // namespace Main

namespace Kelvane::UI {
class SelectableButton;
}

namespace Main {

// A group of selectable buttons: its flag goes up whenever one of its buttons becomes selected
// (read it through SelectableButtonGroups::focusIsChanged, which lowers it).
class SelectableButtonGroup {
 public:
  virtual ~SelectableButtonGroup() = default;
  virtual bool ___noget_focusChangedFlag() const = 0;
  virtual void ___noget_focusChangedFlag(bool flag) = 0;
  // Every button of the group, flat, in order; the same list on every call.
  virtual const std::vector<Kelvane::UI::SelectableButton*>& asList() = 0;
};

class SelectableButtonList final : public SelectableButtonGroup {
 public:
  explicit SelectableButtonList(std::vector<Kelvane::UI::SelectableButton*> buttons)
      : buttons_(std::move(buttons)) {}
  bool ___noget_focusChangedFlag() const override { return flag_; }
  void ___noget_focusChangedFlag(bool flag) override { flag_ = flag; }
  const std::vector<Kelvane::UI::SelectableButton*>& asList() override { return buttons_; }
  // The first touched button's index, or -1.
  int focusedIndex();

 private:
  std::vector<Kelvane::UI::SelectableButton*> buttons_;
  bool flag_ = false;
};

// Rows of buttons. The flat list is built on the first asList() and kept: groups are built once.
class SelectableButtonMatrix final : public SelectableButtonGroup {
 public:
  using Rows = std::vector<std::vector<Kelvane::UI::SelectableButton*>>;
  explicit SelectableButtonMatrix(Rows rows) : rows_(std::move(rows)) {}
  bool ___noget_focusChangedFlag() const override { return flag_; }
  void ___noget_focusChangedFlag(bool flag) override { flag_ = flag; }
  const std::vector<Kelvane::UI::SelectableButton*>& asList() override;
  const Rows& rows() const { return rows_; }
  // (row, column) of the first touched button in row order, or (-1, -1).
  std::pair<int, int> focusedIndices();

 private:
  Rows rows_;
  std::vector<Kelvane::UI::SelectableButton*> _asList;
  bool listed_ = false;
  bool flag_ = false;
};

// Rows of cells, each cell the buttons at the same place of several grids showing one choice.
class SelectableButtonMatrix3 final : public SelectableButtonGroup {
 public:
  using Grid = std::vector<std::vector<std::vector<Kelvane::UI::SelectableButton*>>>;
  explicit SelectableButtonMatrix3(Grid grid) : grid_(std::move(grid)) {}
  bool ___noget_focusChangedFlag() const override { return flag_; }
  void ___noget_focusChangedFlag(bool flag) override { flag_ = flag; }
  const std::vector<Kelvane::UI::SelectableButton*>& asList() override;
  const Grid& grid() const { return grid_; }
  // (row, column, member) of the first touched button, or (-1, -1, -1).
  std::array<int, 3> focusedIndices();

 private:
  Grid grid_;
  std::vector<Kelvane::UI::SelectableButton*> _asList;
  bool listed_ = false;
  bool flag_ = false;
};

struct SelectableButtonGroups {
  // Every button of the group belongs to it from now on; a button must be grouped before it is
  // touched (an ungrouped one selects itself alone, raising no flag).
  static void grouping(SelectableButtonGroup& selectableButtons);
  static void setEffectType(SelectableButtonGroup& selectableButtons, const ImageEffectType& effectType);
  // The flag, lowered by the read.
  static bool focusIsChanged(SelectableButtonGroup& it);
  // The first touched button, or null.
  static Kelvane::UI::SelectableButton* focusedItem(SelectableButtonGroup& selectableButtons);
  // Links equally long lists position by position: row r holds the r-th button of every list,
  // each of which selects the whole row. The result is not grouped yet (grouping does it); its
  // focusedIndices() give (position, list). Throws std::invalid_argument when a list is shorter
  // than the first.
  static std::unique_ptr<SelectableButtonMatrix> join(
      const std::vector<std::vector<Kelvane::UI::SelectableButton*>>& selectableButtonsArray);
  // Links equally shaped grids cell by cell, and groups the result.
  static std::unique_ptr<SelectableButtonMatrix3> join(
      const std::vector<std::vector<std::vector<Kelvane::UI::SelectableButton*>>>& selectableButtonsArray);
};

}  // namespace Main

namespace Kelvane::UI {

class TouchableButton : public plat::Component, public plat::PointerHandler {
 public:
  plat::ImageWidget* image = nullptr;
  std::vector<plat::ImageWidget*> relatedImages;
  bool baseImageChange = true;
  std::vector<plat::ImageWidget*> allEffectImages;
  std::vector<float> baseScaleX, baseScaleY, baseScaleZ;
  std::vector<float> baseColorR, baseColorG, baseColorB, baseColorA;
  bool prepared = false;

  virtual const Main::ImageEffectType& effectType() const { return *effectType_; }
  virtual void effectType(const Main::ImageEffectType& type) { effectType_ = &type; }
  bool touched() const { return touched_; }
  // Changes the state without the look (the fight clears its pad this way).
  void touched(bool t) { touched_ = t; }

  void init();
  void change();
  void imageEffect(int i);
  void touchOn();
  void touchOff();

  void onPointerEnter(const plat::PointerEventData& e) override;
  void onPointerClick(const plat::PointerEventData& e) override;
  void onPointerDown(const plat::PointerEventData& e) override;
  void onPointerUp(const plat::PointerEventData& e) override;
  void onPointerExit(const plat::PointerEventData& e) override;
  void onEndDrag(const plat::PointerEventData& e) override;

 protected:
  void onCreate() override { init(); }
  void onEnable() override;
  void onUpdate() override;

  bool touched_ = false;

 private:
  const Main::ImageEffectType* effectType_ = &Main::ImageEffectType::BIGGER;
};

class ClickableButton : public TouchableButton {
 public:
  void onPointerEnter(const plat::PointerEventData&) override {}
  void onPointerClick(const plat::PointerEventData& e) override;
  void onPointerUp(const plat::PointerEventData&) override { touchOff(); }
  void onPointerExit(const plat::PointerEventData&) override { touchOff(); }
  void onEndDrag(const plat::PointerEventData&) override {}
};

class SelectableButton : public TouchableButton {
 public:
  Main::SelectableButtonGroup* allyButtons = nullptr;

  const Main::ImageEffectType& effectType() const override { return *ownEffectType_; }
  void effectType(const Main::ImageEffectType& type) override { ownEffectType_ = &type; }
  const std::vector<SelectableButton*>& sameGroupButtons() const { return sameGroupButtons_; }
  void sameGroupButtons(std::vector<SelectableButton*> buttons) { sameGroupButtons_ = std::move(buttons); }
  // Adds a button selected together with this one (once).
  void addSameGroupButton(SelectableButton* b);
  bool inSameGroup(const SelectableButton* b) const;

  // Selects this button's set in its group and unselects the others.
  void on();

  void onPointerEnter(const plat::PointerEventData&) override { on(); }
  void onPointerClick(const plat::PointerEventData&) override { on(); }
  void onPointerDown(const plat::PointerEventData&) override { on(); }
  void onPointerUp(const plat::PointerEventData&) override {}
  void onPointerExit(const plat::PointerEventData&) override {}

 protected:
  void onCreate() override { addSameGroupButton(this); }

 private:
  const Main::ImageEffectType* ownEffectType_ = &Main::ImageEffectType::SMALLER;
  std::vector<SelectableButton*> sameGroupButtons_;
};

class SelectableClickButton final : public SelectableButton {
 public:
  // Selects itself alone (not the rest of its set), unselecting the others of the group.
  void onPointerClick(const plat::PointerEventData&) override;
  void onPointerEnter(const plat::PointerEventData&) override {}
  void onPointerUp(const plat::PointerEventData&) override {}
  void onPointerExit(const plat::PointerEventData&) override {}
  void onEndDrag(const plat::PointerEventData&) override {}
};

// A button that also fires once per press when held past _startLongTapDuration (and not once
// the hold reaches _startLongTapDurationTo within a single frame). Its click still comes at a
// release over it, long tap or not; leaving it does not cancel the long tap.
class LongTappableButtonBase : public plat::ButtonWidget, public plat::PointerHandler {
 public:
  static constexpr float kIdle = 999.0f;
  float _startLongTapDuration = 0.5f;
  float _startLongTapDurationTo = 3.0f;
  float _longTapTime = kIdle;

  void SetStartLongTapDuration(float duration) { _startLongTapDuration = duration; }
  virtual void OnLongTap() = 0;

  void onPointerDown(const plat::PointerEventData&) override { _longTapTime = 0; }
  void onPointerUp(const plat::PointerEventData&) override { _longTapTime = kIdle; }

 protected:
  void onUpdate() override;
};

class LongTappableButton final : public LongTappableButtonBase {
 public:
  void addLongTapListener(std::function<void()> listener) { onLongTap_.push_back(std::move(listener)); }
  // The ordinary click, the standard button's.
  void addClickListener(std::function<void()> listener) {
    ButtonWidget::addClickListener(std::move(listener));
  }
  void OnLongTap() override;

 private:
  std::vector<std::function<void()>> onLongTap_;
};

}  // namespace Kelvane::UI

// Calls its listeners every frame once the pointer has been down on it for intervalAction
// seconds of real time, until the release (leaving does not stop it).
class UGuiLongPress final : public plat::Component, public plat::PointerHandler {
 public:
  float intervalAction = 0.2f;
  bool callEventFirstPress = false;
  double nextTime = 0;
  bool pressed = false;

  void addLongPressListener(std::function<void()> listener) { onLongPress_.push_back(std::move(listener)); }

  void onPointerDown(const plat::PointerEventData&) override;
  void onPointerUp(const plat::PointerEventData&) override { pressed = false; }

 protected:
  void onUpdate() override;

 private:
  void invoke();
  std::vector<std::function<void()>> onLongPress_;
};

namespace Pages {

class PageSystem;
class ViewManager;

// Where a tap shows: the particle burst at a screen point (the scene turns it into a world
// point through its camera) and the tap sound.
class TapEffectOutput {
 public:
  virtual ~TapEffectOutput() = default;
  virtual void emitAt(float screenX, float screenY) = 0;
  virtual void playTapSE() = 0;
};

// A burst and a tap sound wherever the screen is pressed, on the pages that want it (read again
// every ten frames while on, every frame while off); the sound waits for the start-up load.
class TapEffect final : public plat::Component {
 public:
  PageSystem* ZORQ = nullptr;
  ViewManager* viewManager = nullptr;
  const plat::PointerRouter* pointer = nullptr;
  TapEffectOutput* tapEffect = nullptr;
  bool tapEffectOn = true;
  std::int32_t frame = 0;

 protected:
  void onUpdate() override;

 private:
  long long seenPresses_ = 0;
};

}  // namespace Pages
