/*
 * Copies engine log lines into a text label between enabling and disabling, and drops old lines
 * from the top when the label hides part of the text.
 */
#include "system/catch_log.h"

#include <algorithm>
#include <string>

#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace Main {

void CatchLog::onCreate() {
  uiText = object().getComponent<plat::TextWidget>();
  // The game's error kinds have no null-reference kind; the message is what matters here.
  if (uiText == nullptr) throw core::KelvaneError("No text component found.");
}

void CatchLog::onEnable() {
  // A viewer whose creation failed has nothing to write to and stays deaf.
  if (uiText == nullptr || subscription_ != 0) return;
  // The callback holds this viewer's pointer, so onDisable must end the subscription; 0 stands for
  // none.
  subscription_ = engine().log().subscribe([this](std::string_view line) { receive(line); });
}

void CatchLog::onDisable() {
  if (subscription_ == 0) return;
  engine().log().unsubscribe(subscription_);
  subscription_ = 0;
}

plat::TextWidget* CatchLog::label() const {
  if (uiText == nullptr) return nullptr;
  // Asks the object again and compares addresses only, so a removed label is never dereferenced.
  return object().getComponent<plat::TextWidget>() == uiText ? uiText : nullptr;
}

void CatchLog::receive(std::string_view message) {
  if (message.empty()) return;
  plat::TextWidget* text = label();
  if (text == nullptr) return;
  std::string joined = text->text();
  joined.append(message);
  joined.push_back('\n');
  text->setText(std::move(joined));
  if (viewInRect && text->clipsVertically()) trim(*text);
}

// Works with two measures: hidden counts UTF-16 units, cut counts bytes. For "ab\ncd\nef\n" with 6
// of 9 visible, hidden is 3; dropping "ab" and its newline brings it to 0 and leaves "cd\nef\n".
void CatchLog::trim(plat::TextWidget& label) {
  const std::string& text = label.text();
  const int visible = label.visibleCharacterCount();
  const int length = core::utf16Length(text);
  if (visible == 0 || visible == length) return;
  int hidden = length - visible;
  std::size_t cut = 0;  // bytes dropped from the front
  for (const std::string& line : core::split(text, "\n")) {
    // The last piece has no newline after it, so the cut is held to the text's size.
    cut = std::min(text.size(), cut + line.size() + 1);
    hidden -= core::utf16Length(line) + 1;
    if (hidden <= 0) break;
  }
  label.setText(text.substr(cut));
}

}  // namespace Main
