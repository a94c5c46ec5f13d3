/*
 * Turns layout tables into scene objects and wires them up. TableBuilder collects specs and owns
 * their text; WindowScene::build makes the objects, swaps in the English labels and registers page
 * objects with the page manager; bind attaches the buttons at the end. Built tables sit in a
 * deque, so a reference returned by build stays valid while later tables are added. shieldDialogs
 * and bind work only on what exists when they run, so they come after the last build.
 */
#include "ui/framework/window_scene.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/pointer_shield.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"

namespace Pages {

void labelInEnglish(const plat::BuiltScene& built, std::span<const EnglishLabel> labels) {
  // Locales are compared by address, so only the EN object itself counts as English.
  if (sys::CurrentLocale::get() != &sys::Locale::EN) return;
  for (const EnglishLabel& label : labels) {
    plat::SceneObject* o = built.find(label.name);
    // A label that names no object is skipped silently, so a misspelt name leaves the table's own
    // text showing.
    if (!o) continue;
    if (auto* text = o->getComponent<plat::TextWidget>()) text->setText(std::string(label.en));
    if (auto* rich = o->getComponent<plat::RichTextWidget>()) rich->setText(std::string(label.en));
  }
}

// ---------------------------------------------------------------- TableBuilder

std::string_view TableBuilder::keep(std::string_view text) {
  if (text.empty()) return {};
  // Appending to a deque never moves the strings already in it, so views handed out earlier stay
  // valid; a growing vector would move short strings along with their characters.
  return texts_.emplace_back(text);
}

// The caller's views may point at temporaries, such as the label name that button() puts together,
// so the five texts are copied before the spec is stored. A span taken from specs() earlier may
// dangle afterwards, because the vector can grow.
TableBuilder& TableBuilder::add(plat::ObjectSpec spec) {
  spec.name = keep(spec.name);
  spec.parent = keep(spec.parent);
  spec.tag = keep(spec.tag);
  spec.text = keep(spec.text);
  spec.onClick = keep(spec.onClick);
  specs_.push_back(spec);
  return *this;
}

// Acts on the last spec alone: right after button() that is the label, so the button itself would
// stay active. An empty table throws because back() has no element to return.
TableBuilder& TableBuilder::inactive() {
  if (specs_.empty()) throw std::logic_error("TableBuilder::inactive before any object");
  specs_.back().active = false;
  return *this;
}

TableBuilder& TableBuilder::page(std::string_view name, plat::Rect rect, std::string_view parent) {
  return add({.name = name, .parent = parent, .active = false, .rect = rect});
}

TableBuilder& TableBuilder::group(std::string_view name, std::string_view parent, plat::Rect rect,
                                  bool active) {
  return add({.name = name, .parent = parent, .active = active, .rect = rect});
}

TableBuilder& TableBuilder::text(std::string_view name, std::string_view parent, plat::Rect rect,
                                 std::string_view text, float fontSize, plat::Color color) {
  return add({.name = name,
              .parent = parent,
              .kind = plat::WidgetKind::TEXT,
              .rect = rect,
              .text = text,
              .color = color,
              .fontSize = fontSize});
}

TableBuilder& TableBuilder::richText(std::string_view name, std::string_view parent, plat::Rect rect,
                                     std::string_view text, float fontSize, plat::Color color) {
  return add({.name = name,
              .parent = parent,
              .kind = plat::WidgetKind::RICH_TEXT,
              .rect = rect,
              .text = text,
              .color = color,
              .fontSize = fontSize});
}

// For an image the spec's text field carries the picture's name, not words to display.
TableBuilder& TableBuilder::panel(std::string_view name, std::string_view parent, plat::Rect rect,
                                  plat::Color color, std::string_view picture) {
  return add({.name = name,
              .parent = parent,
              .kind = plat::WidgetKind::IMAGE,
              .rect = rect,
              .text = picture,
              .color = color});
}

TableBuilder& TableBuilder::button(std::string_view name, std::string_view parent, plat::Rect rect,
                                   std::string_view onClick, std::string_view label, float fontSize,
                                   plat::Color color) {
  add({.name = name,
       .parent = parent,
       .kind = plat::WidgetKind::BUTTON,
       .rect = rect,
       .color = color,
       .onClick = onClick});
  // The label sits in the middle of its button's height.
  const float height = fontSize + 8;
  // A button 60 high with a font of 22 gets a label 30 high starting at 15. When the button is no
  // taller than the label, the label starts at the button's top edge.
  const float top = rect.h > height ? (rect.h - height) / 2 : 0;
  return text(std::string(name) + "Text", name, {0, top, rect.w, height}, label, fontSize);
}

// ---------------------------------------------------------------- dialogs

bool isDialogName(std::string_view name) {
  // Without this check size() - 6 would wrap around for a short name and substr would throw.
  if (name.size() < 6) return false;
  std::string tail(name.substr(name.size() - 6));
  // The unsigned char parameter keeps tolower defined for bytes of non-ASCII names, which can be
  // negative as plain char.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  // "Dialig" is how the ranking's dialogs were named once, and the routes still call them so.
  return tail == "dialog" || tail == "dialig";
}

// Dialogs that already carry a shield are skipped, so a second run adds nothing to them and the
// count covers new shields only.
int shieldDialogs(plat::Scene& scene) {
  int shielded = 0;
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || !isDialogName(o->name())) continue;
    // A dialog's button or label is named after what it does, never "...Dialog"; the root is
    // the object the routes show and hide.
    if (o->getComponent<plat::ButtonWidget>() || o->getComponent<plat::TextWidget>() ||
        o->getComponent<plat::RichTextWidget>() || o->getComponent<plat::PointerShield>())
      continue;
    o->addComponent<plat::PointerShield>();
    ++shielded;
  }
  return shielded;
}

// ---------------------------------------------------------------- WindowScene

WindowScene::WindowScene(plat::Scene& scene, ViewManager& vm) : scene_(scene), vm_(vm) {}

WindowScene::~WindowScene() = default;

const plat::BuiltScene& WindowScene::build(std::span<const plat::ObjectSpec> table,
                                           std::span<const EnglishLabel> english) {
  const plat::BuiltScene& built = built_.emplace_back(plat::buildScene(scene_, table));
  labelInEnglish(built, english);
  // Page objects this table does not name are passed over, so building one table never hands the
  // page manager a null for another's.
  for (int i = 0; i < kPageObjectCount; ++i) {
    const auto id = static_cast<PageObject>(i);
    if (plat::SceneObject* o = built.find(nameOf(id))) vm_.setObject(id, o);
  }
  return built;
}

// Tables are searched in build order and the first match wins; objects handed to add() are not
// searched.
plat::SceneObject* WindowScene::find(std::string_view name) const {
  for (const plat::BuiltScene& b : built_)
    if (plat::SceneObject* o = b.find(name)) return o;
  return nullptr;
}

std::vector<plat::SceneObject*> WindowScene::objects() const {
  std::vector<plat::SceneObject*> all;
  for (const plat::BuiltScene& b : built_) all.insert(all.end(), b.objects().begin(), b.objects().end());
  all.insert(all.end(), extra_.begin(), extra_.end());
  return all;
}

void WindowScene::bind() {
  if (bound_) throw std::logic_error("WindowScene::bind twice: every button would call its handler twice");
  // Set before the loop, so a bind that throws part way cannot be repeated over buttons already
  // bound.
  bound_ = true;
  for (const plat::BuiltScene& b : built_) bindPageScene(b, vm_);
}

}  // namespace Pages
