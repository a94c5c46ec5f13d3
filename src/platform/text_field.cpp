#include "platform/text_field.h"

#include <algorithm>

#include "core/kelvanes_text.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace plat {

namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

TextField::TextField(TextWidget* shown, int maxUnits)
    : shown_(shown), maxUnits_(maxUnits), text_(shown ? shown->text() : std::string()) {}

void TextField::setText(std::string_view text) {
  text_.clear();
  composition_.clear();
  insert(text);
  show();
}

void TextField::focus() {
  if (focused_) return;
  // Every other field lets go, those of hidden pages too.
  for (const auto& o : object().scene().objects())
    if (auto* f = o->getComponent<TextField>(); f && f != this && f->focused_) f->blur();
  focused_ = true;
}

void TextField::blur() {
  focused_ = false;
  if (!composition_.empty()) {
    composition_.clear();
    show();
  }
}

void TextField::insert(std::string_view utf8) {
  composition_.clear();
  int units = core::utf16Length(text_);
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view one = utf8.substr(i, n);
    // Line breaks and other controls have no place in a one-line field.
    if (n == 1 && static_cast<unsigned char>(one[0]) < 0x20) {
      i += n;
      continue;
    }
    const int add = core::utf16Length(one);
    if (units + add > maxUnits_) break;
    text_.append(one);
    units += add;
    i += n;
  }
  show();
}

void TextField::compose(std::string_view utf8) {
  composition_.assign(utf8);
  show();
}

void TextField::backspace() {
  if (!composition_.empty() || text_.empty()) return;
  std::size_t at = text_.size() - 1;
  // Back to the lead byte of the last character.
  while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
  text_.erase(at);
  show();
}

TextField* TextField::focusedIn(const Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->destroyed()) continue;
    auto* f = o->getComponent<TextField>();
    if (!f || !f->focused_) continue;
    const RectTransform* t = o->getComponent<RectTransform>();
    if (t ? t->activeInHierarchy() : o->active()) return f;
  }
  return nullptr;
}

void TextField::show() {
  if (shown_) shown_->setText(text_ + composition_);
}

}  // namespace plat
