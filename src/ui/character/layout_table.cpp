/*
 * Collects object specs in the order of the calls, each child naming its parent by string. Names
 * and labels first pass through keep(), which stores a copy in names_ and hands back a view of it,
 * so the specs must be read while the table is alive. button() adds two specs, the button and then
 * its label, and labelLines() relies on that pair being the last one written.
 */
#include "ui/character/layout_table.h"

#include <algorithm>

namespace Pages {

using K = plat::WidgetKind;
using namespace character_colors;

std::string_view LayoutTable::keep(std::string_view s) {
  // A deque does not move its elements when it grows at the end, so views handed out earlier stay
  // valid. In a vector, growth would move short strings along with their characters.
  names_.emplace_back(s);
  return names_.back();
}

std::string_view LayoutTable::keep(const sys::Lstring& label) {
  return keep(label.loc());
}

void LayoutTable::page(std::string_view name) {
  const std::string_view root = keep(name);
  specs_.push_back({.name = root, .active = false, .rect = {0, 0, 900, 506}});
  specs_.push_back({.name = keep(std::string(name) + "Backdrop"),
                    .parent = root,
                    .kind = K::IMAGE,
                    .rect = {0, 0, 900, 506},
                    .color = kBackdrop});
}

void LayoutTable::dialog(std::string_view name, std::string_view parent, plat::Rect rect) {
  specs_.push_back({.name = keep(name),
                    .parent = keep(parent),
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = rect,
                    .color = kDialog});
}

void LayoutTable::panel(std::string_view name, std::string_view parent, plat::Rect rect, plat::Color color) {
  specs_.push_back(
      {.name = keep(name), .parent = keep(parent), .kind = K::IMAGE, .rect = rect, .color = color});
}

void LayoutTable::text(std::string_view name, std::string_view parent, plat::Rect rect, sys::Lstring label,
                       float fontSize, plat::Color color) {
  specs_.push_back({.name = keep(name),
                    .parent = keep(parent),
                    .kind = K::TEXT,
                    .rect = rect,
                    .text = keep(label),
                    .color = color,
                    .fontSize = fontSize});
}

void LayoutTable::richText(std::string_view name, std::string_view parent, plat::Rect rect, float fontSize,
                           plat::Color color) {
  specs_.push_back({.name = keep(name),
                    .parent = keep(parent),
                    .kind = K::RICH_TEXT,
                    .rect = rect,
                    .color = color,
                    .fontSize = fontSize});
}

void LayoutTable::labelLines(int lines, bool bottom) {
  // The last spec is taken for the label and the one before it for its button, so this call must
  // come straight after button().
  if (specs_.size() < 2) return;
  plat::ObjectSpec& label = specs_.back();
  const plat::Rect& button = specs_[specs_.size() - 2].rect;
  // Two lines at font size 16 take 16 * 2.4 = 38.4. In a button 58 high that leaves 19.6 free, so
  // the label starts at 9.8, or at 19.6 with `bottom`. A label that would be taller is held to the
  // button's height, which leaves 0 free.
  const float h = std::min(label.fontSize * (0.4f + static_cast<float>(lines)), button.h);
  const float free = button.h - h;
  label.rect = {0, bottom ? free : free / 2, button.w, h};
}

void LayoutTable::button(std::string_view name, std::string_view parent, plat::Rect rect, sys::Lstring label,
                         std::string_view onClick, float fontSize, plat::Color color) {
  const std::string_view b = keep(name);
  specs_.push_back({.name = b,
                    .parent = keep(parent),
                    .kind = K::BUTTON,
                    .rect = rect,
                    .color = color,
                    .onClick = keep(onClick)});
  // The label sits on the button's middle line.
  const float top = (rect.h - fontSize * 1.4f) / 2;
  // Font size 22 in a button 50 high gives a label 30.8 high, starting at 9.6. When the label is
  // the taller one, its top stays at 0 and does not rise above the button.
  specs_.push_back({.name = keep(std::string(name) + "Text"),
                    .parent = b,
                    .kind = K::TEXT,
                    .rect = {0, top > 0 ? top : 0, rect.w, fontSize * 1.4f},
                    .text = keep(label),
                    .color = kWhite,
                    .fontSize = fontSize});
}

void LayoutTable::slider(std::string_view name, std::string_view parent, plat::Rect rect, plat::Color color) {
  specs_.push_back(
      {.name = keep(name), .parent = keep(parent), .kind = K::SLIDER, .rect = rect, .color = color});
}

}  // namespace Pages
