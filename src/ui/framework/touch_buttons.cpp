/*
 * Keeps a touched state on each button and repaints its images from it. Plain buttons switch
 * through touchOn and touchOff, which call change, and that runs imageEffect over the images init
 * recorded. A press on a selectable button instead walks its group's flat list, switching buttons
 * on and off and raising a flag that screens poll. Long taps and the tap effect stand apart from
 * this and work per frame, from the engine's clock or the router's press count.
 */
#include "ui/framework/touch_buttons.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace Main {

using Kelvane::UI::SelectableButton;

int SelectableButtonList::focusedIndex() {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->touched()) return static_cast<int>(i);
  return -1;
}

const std::vector<SelectableButton*>& SelectableButtonMatrix::asList() {
  if (!listed_) {
    for (const auto& row : rows_) _asList.insert(_asList.end(), row.begin(), row.end());
    listed_ = true;
  }
  return _asList;
}

// When a whole joined row is touched, the scan stops at its first column, so only the row tells
// the choice.
std::pair<int, int> SelectableButtonMatrix::focusedIndices() {
  for (std::size_t r = 0; r < rows_.size(); ++r)
    for (std::size_t c = 0; c < rows_[r].size(); ++c)
      if (rows_[r][c]->touched()) return {static_cast<int>(r), static_cast<int>(c)};
  return {-1, -1};
}

const std::vector<SelectableButton*>& SelectableButtonMatrix3::asList() {
  if (!listed_) {
    for (const auto& row : grid_)
      for (const auto& cell : row) _asList.insert(_asList.end(), cell.begin(), cell.end());
    listed_ = true;
  }
  return _asList;
}

std::array<int, 3> SelectableButtonMatrix3::focusedIndices() {
  for (std::size_t r = 0; r < grid_.size(); ++r)
    for (std::size_t c = 0; c < grid_[r].size(); ++c)
      for (std::size_t m = 0; m < grid_[r][c].size(); ++m)
        if (grid_[r][c][m]->touched()) return {static_cast<int>(r), static_cast<int>(c), static_cast<int>(m)};
  return {-1, -1, -1};
}

// The buttons keep a bare pointer to the group, so it must outlive their use of it. Grouping again
// under another group replaces the first.
void SelectableButtonGroups::grouping(SelectableButtonGroup& selectableButtons) {
  for (SelectableButton* b : selectableButtons.asList()) b->allyButtons = &selectableButtons;
}

// Only the setting changes here; the images take the new look at the button's next change().
void SelectableButtonGroups::setEffectType(SelectableButtonGroup& selectableButtons,
                                           const ImageEffectType& effectType) {
  for (SelectableButton* b : selectableButtons.asList()) b->effectType(effectType);
}

bool SelectableButtonGroups::focusIsChanged(SelectableButtonGroup& it) {
  const bool changed = it.___noget_focusChangedFlag();
  it.___noget_focusChangedFlag(false);
  return changed;
}

SelectableButton* SelectableButtonGroups::focusedItem(SelectableButtonGroup& selectableButtons) {
  for (SelectableButton* b : selectableButtons.asList())
    if (b->touched()) return b;
  return nullptr;
}

std::unique_ptr<SelectableButtonMatrix> SelectableButtonGroups::join(
    const std::vector<std::vector<SelectableButton*>>& lists) {
  // The first list sets the row count and longer lists lose their tail: {a, b} and {c, d, e} give
  // the rows {a, c} and {b, d}. The length check runs before any linking, so a throw leaves the
  // buttons as they were.
  const std::size_t n = lists.empty() ? 0 : lists[0].size();
  for (const auto& list : lists)
    if (list.size() < n) throw std::invalid_argument("join: a button list is shorter than the first");
  SelectableButtonMatrix::Rows rows(n);
  for (std::size_t r = 0; r < n; ++r) {
    for (const auto& list : lists) rows[r].push_back(list[r]);
    for (SelectableButton* b : rows[r])
      for (SelectableButton* other : rows[r]) b->addSameGroupButton(other);
  }
  return std::make_unique<SelectableButtonMatrix>(std::move(rows));
}

std::unique_ptr<SelectableButtonMatrix3> SelectableButtonGroups::join(
    const std::vector<std::vector<std::vector<SelectableButton*>>>& grids) {
  const std::size_t rowCount = grids.empty() ? 0 : grids[0].size();
  // The first grid's first row sets the width, and the check below covers the first grid's other
  // rows as well. With no rows there is no grids[0][0] to read, hence the zero.
  const std::size_t columnCount = rowCount == 0 ? 0 : grids[0][0].size();
  for (const auto& grid : grids) {
    if (grid.size() < rowCount)
      throw std::invalid_argument("join: a button grid has fewer rows than the first");
    for (std::size_t r = 0; r < rowCount; ++r)
      if (grid[r].size() < columnCount)
        throw std::invalid_argument("join: a button grid's row is shorter than the first grid's");
  }
  SelectableButtonMatrix3::Grid cells(rowCount, std::vector<std::vector<SelectableButton*>>(columnCount));
  for (std::size_t r = 0; r < rowCount; ++r)
    for (std::size_t c = 0; c < columnCount; ++c) {
      for (const auto& grid : grids) cells[r][c].push_back(grid[r][c]);
      for (SelectableButton* b : cells[r][c])
        for (SelectableButton* other : cells[r][c]) b->addSameGroupButton(other);
    }
  auto result = std::make_unique<SelectableButtonMatrix3>(std::move(cells));
  // Buttons now point at the matrix itself, which stays at its address when the unique_ptr is
  // moved. The caller has to keep the result for as long as the buttons are in use.
  grouping(*result);
  return result;
}

}  // namespace Main

namespace Kelvane::UI {

// ---------------------------------------------------------------- TouchableButton
void TouchableButton::init() {
  // Without a main image nothing is marked prepared, so the next enable or update tries again. The
  // image is needed even when baseImageChange is false and it is left out of the effect. Until
  // this has run the effect list is empty and change() does nothing.
  if (prepared || !image) return;
  allEffectImages.clear();
  if (baseImageChange) allEffectImages.push_back(image);
  for (plat::ImageWidget* related : relatedImages)
    if (related) allEffectImages.push_back(related);
  for (plat::ImageWidget* img : allEffectImages) {
    const plat::RectTransform* t = img->object().getComponent<plat::RectTransform>();
    const plat::Scale3 s = t ? t->localScale : plat::Scale3{};
    // The base vectors run parallel to allEffectImages: entry i of each belongs to image i, which
    // imageEffect relies on.
    baseScaleX.push_back(s.x);
    baseScaleY.push_back(s.y);
    baseScaleZ.push_back(s.z);
    const plat::Color& c = img->color();
    baseColorR.push_back(c.r);
    baseColorG.push_back(c.g);
    baseColorB.push_back(c.b);
    baseColorA.push_back(c.a);
  }
  prepared = true;
}

// SelectableButton's onCreate does not call init, so its images are first recorded here or in
// onUpdate.
void TouchableButton::onEnable() {
  if (!prepared) init();
}

void TouchableButton::onUpdate() {
  if (!prepared) init();
}

void TouchableButton::change() {
  for (std::size_t i = 0; i < allEffectImages.size(); ++i) imageEffect(static_cast<int>(i));
}

void TouchableButton::imageEffect(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= allEffectImages.size()) return;
  plat::ImageWidget* img = allEffectImages[i];
  const Main::ImageEffectType& look = effectType();
  // The factor is applied to the recorded scale, not the current one, so repeated calls do not add
  // up: a base of 2 under BIGGER gives 2.2 when touched and 2 again when released.
  const float factor = touched_ ? look.touchedScale : look.nonTouchedScale;
  if (auto* t = img->object().getComponent<plat::RectTransform>())
    t->localScale = {baseScaleX[i] * factor, baseScaleY[i] * factor, baseScaleZ[i] * factor};
  plat::Color taken = look.nonTouchedColor;
  if (touched_) {
    taken = look.touchedColor;
    // Related images have their own touched colour only where its red is not negative. FROM_DARK
    // turns them white, while under SMALLER and BIGGER they share the main image's touched colour.
    if (img != image && look.touchedRelatedImageColor.r >= 0) taken = look.touchedRelatedImageColor;
  }
  if (taken.r < 0) {
    // The recorded alpha comes back along with the colour here, unlike in the other branch, which
    // works from the current alpha.
    img->setColor({baseColorR[i], baseColorG[i], baseColorB[i], baseColorA[i]});
  } else {
    img->setColor({taken.r, taken.g, taken.b, taken.a * img->color().a});
  }
}

void TouchableButton::touchOn() {
  if (touched_) return;
  touched_ = true;
  change();
}

void TouchableButton::touchOff() {
  if (!touched_) return;
  touched_ = false;
  change();
}

void TouchableButton::onPointerEnter(const plat::PointerEventData&) {
  touchOn();
}

void TouchableButton::onPointerClick(const plat::PointerEventData& e) {
  if (e.kind == plat::PointerKind::TOUCH) touchOn();
}

void TouchableButton::onPointerDown(const plat::PointerEventData&) {
  touchOn();
}

void TouchableButton::onPointerUp(const plat::PointerEventData&) {
  touchOff();
}

void TouchableButton::onPointerExit(const plat::PointerEventData&) {
  touchOff();
}

void TouchableButton::onEndDrag(const plat::PointerEventData&) {
  touchOff();
}

void ClickableButton::onPointerClick(const plat::PointerEventData& e) {
  if (e.kind == plat::PointerKind::TOUCH) touchOn();
}

// ---------------------------------------------------------------- SelectableButton
void SelectableButton::addSameGroupButton(SelectableButton* b) {
  // Null and repeated buttons are skipped, so join can pair each button of a set with all of them,
  // itself included, even if onCreate has already added it.
  if (b && !inSameGroup(b)) sameGroupButtons_.push_back(b);
}

bool SelectableButton::inSameGroup(const SelectableButton* b) const {
  return std::find(sameGroupButtons_.begin(), sameGroupButtons_.end(), b) != sameGroupButtons_.end();
}

// With the joined rows {a, c} and {b, d} in one group and b and d touched, on() at a touches a and
// c and releases b and d. A button must be in its own set, or its press would release it; a list
// given to sameGroupButtons replaces the entry onCreate made.
void SelectableButton::on() {
  if (!allyButtons) {
    touchOn();
    return;
  }
  for (SelectableButton* b : allyButtons->asList()) {
    if (inSameGroup(b)) {
      if (!b->touched_) {
        b->touched_ = true;
        // Raised just on a real switch, so pressing the selected button again reports no change.
        if (b->allyButtons) b->allyButtons->___noget_focusChangedFlag(true);
        b->change();
      }
    } else if (b->touched_) {
      b->touched_ = false;
      b->change();
    }
  }
}

// The press has normally run the inherited on() already, so this finds the button touched and
// raises no second flag. Other members of its set are left as they are, neither selected nor
// released.
void SelectableClickButton::onPointerClick(const plat::PointerEventData&) {
  if (!allyButtons) {
    touchOn();
    return;
  }
  for (SelectableButton* b : allyButtons->asList()) {
    if (inSameGroup(b)) {
      if (b == this && !touched_) {
        touched_ = true;
        change();
        allyButtons->___noget_focusChangedFlag(true);
      }
    } else if (b->touched()) {
      b->touched(false);
      b->change();
    }
  }
}

// ---------------------------------------------------------------- long taps
void LongTappableButtonBase::onUpdate() {
  // An idle button sits at 999 and keeps counting above the upper bound, so it never fires;
  // _startLongTapDurationTo must stay below kIdle for that. With the defaults and frames of 0.2 s,
  // a press counts 0.2, 0.4, 0.6 and fires at 0.6, while a single 3.5 s frame jumps the window and
  // that press gives no long tap.
  _longTapTime += engine().clock().deltaTime();
  if (_longTapTime > _startLongTapDuration && _longTapTime < _startLongTapDurationTo) {
    _longTapTime = kIdle;
    OnLongTap();
  }
}

void LongTappableButton::OnLongTap() {
  for (std::size_t i = 0; i < onLongTap_.size(); ++i) onLongTap_[i]();
}

}  // namespace Kelvane::UI

// ---------------------------------------------------------------- UGuiLongPress
void UGuiLongPress::invoke() {
  for (std::size_t i = 0; i < onLongPress_.size(); ++i) onLongPress_[i]();
}

void UGuiLongPress::onPointerDown(const plat::PointerEventData&) {
  pressed = true;
  if (callEventFirstPress) invoke();
  // intervalAction is a delay, not a repeat interval: nextTime is set here alone, so a press at
  // 10.0 with 0.2 calls the listeners in each frame after 10.2.
  nextTime = engine().clock().realTime() + intervalAction;
}

void UGuiLongPress::onUpdate() {
  if (pressed && nextTime < engine().clock().realTime()) invoke();
}

// ---------------------------------------------------------------- TapEffect
namespace Pages {

void TapEffect::onUpdate() {
  // A press is this frame's only when it came since the last frame, on or off.
  const long long presses = pointer ? pointer->presses() : 0;
  const bool pressedNow = presses != seenPresses_;
  // Noted before the early return below, so a press made while the effect is off does not burst
  // later when it comes on.
  seenPresses_ = presses;
  // While off, the return skips ++frame, so frame stays on a multiple of ten and the page is asked
  // again next frame. With no current page the effect is on.
  if (frame % 10 == 0)
    tapEffectOn = viewManager && viewManager->currentPage ? viewManager->currentPage->tapEffectOn() : true;
  if (!tapEffectOn) return;
  if (pressedNow && tapEffect) {
    // Several presses within one frame give one burst, at the last of them.
    tapEffect->emitAt(pointer->lastPressX(), pointer->lastPressY());
    if (ZORQ && ZORQ->menuDataLoadComplete()) tapEffect->playTapSE();
  }
  ++frame;
}

}  // namespace Pages
