#pragma once
// Text widgets: what a screen shows as text. Game code only reads and writes their text; the
// desktop back end draws them, and the headless one just keeps the text so that tests can read
// it back.
//
// A scene object may carry a plain text widget, a rich text widget (one that understands the
// markup "<br>" and "<color=#FFA>...</color>"), or both; they are separate kinds, so
// getComponent<TextWidget>() never finds the rich one.
#include <string>
#include <utility>

#include "platform/component.h"

namespace plat {

class TextWidget : public Component {
 public:
  TextWidget() = default;
  explicit TextWidget(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

class RichTextWidget : public Component {
 public:
  RichTextWidget() = default;
  explicit RichTextWidget(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace plat
