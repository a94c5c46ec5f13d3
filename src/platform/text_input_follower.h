#pragma once
// TextInputFollower: tells the desktop's input method where the line being typed is, so that a
// Japanese input method opens its candidate list at the name field rather than in a corner of
// the window, and switches typing off while no field has the keyboard (an input method left on
// would take the fight's Z and X for the start of a word).
//
// Once a frame, update() looks at the scene's field with the keyboard (text_field.h) and tells
// the sink only what changed: the field's rectangle on the screen when a field takes the
// keyboard or its rectangle moves (a dialog sliding in), and the end of typing when no shown
// field holds it any more. The first update always says one or the other, since the window may
// have started with typing on. Nothing here allocates.
#include "platform/rect_transform.h"

namespace plat {

class Scene;

// What the window does with it (the desktop's is sdl/sdl_text_input.h).
class TextInputSink {
 public:
  virtual ~TextInputSink() = default;
  // A field has the keyboard at `area` (logical screen units): typing on, the candidates there.
  virtual void showTextInput(const Rect& area) = 0;
  // No field has it: typing off.
  virtual void hideTextInput() = 0;
};

class TextInputFollower {
 public:
  void update(const Scene& scene, TextInputSink& sink);

 private:
  enum class Told { NOTHING, SHOWN, HIDDEN };
  Told told_ = Told::NOTHING;
  Rect area_{};
};

}  // namespace plat
