#pragma once
// TextField: a line the player types into, shown on a text widget (its own object's or a child's).
// A press on the field gives it the keyboard; a scene has at most one field holding it at a time.
// The desktop back end hands the field with the keyboard what is typed (sdl/sdl_widgets.h):
// committed text, an input method's composition (a Japanese word still being converted), shown
// after the committed text until the method commits or drops it, and the backspace.
//
// The field keeps no more than `maxUnits` UTF-16 units (the game's way of counting characters):
// a commit that would pass it keeps what fits, so a long paste is cut, never lost as a whole. A
// rule about the length the game accepts (a name's 1 to 12) is the screen's, checked when the
// player confirms; the limit here only keeps a runaway paste out.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/pointer_events.h"

namespace plat {

class Scene;
class TextWidget;

class TextField : public Component, public PointerHandler {
 public:
  static constexpr int kDefaultMaxUnits = 32;

  // `shown` shows the field; what it holds when the field is made is the field's first text.
  explicit TextField(TextWidget* shown, int maxUnits = kDefaultMaxUnits);

  // The committed text (the composition not included).
  const std::string& text() const { return text_; }
  // Replaces the committed text and drops a composition.
  void setText(std::string_view text);
  const std::string& composition() const { return composition_; }

  bool focused() const { return focused_; }
  // Takes the keyboard from any other field of the scene.
  void focus();
  void blur();

  // What the keyboard types, committed: appended, up to the limit; the composition ends.
  void insert(std::string_view utf8);
  // The input method's text being converted, shown after the committed text.
  void compose(std::string_view utf8);
  // Removes the last character committed; while a composition is open the input method takes
  // the key itself, so nothing happens here.
  void backspace();

  // The field of the scene that holds the keyboard and is shown; null when none does.
  static TextField* focusedIn(const Scene& scene);

  void onPointerClick(const PointerEventData&) override { focus(); }

 protected:
  void onDisable() override { blur(); }

 private:
  void show();

  TextWidget* shown_;
  int maxUnits_;
  std::string text_;
  std::string composition_;
  bool focused_ = false;
};

}  // namespace plat
