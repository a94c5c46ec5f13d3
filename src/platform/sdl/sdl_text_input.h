#pragma once
// The desktop's typing: SDL's text input switched on while a field has the keyboard, with the
// field's rectangle handed to the input method (its candidate list opens beside it), and off
// otherwise. The field's rectangle is in the game's logical units; SDL wants the window's, which
// the renderer's letterboxed scaling gives.
#include <SDL.h>

#include "platform/text_input_follower.h"

namespace plat::sdl {

class SdlTextInput final : public TextInputSink {
 public:
  explicit SdlTextInput(SDL_Renderer* renderer) : renderer_(renderer) {}
  void showTextInput(const Rect& area) override;
  void hideTextInput() override;

  // The logical rectangle in the window's coordinates.
  static SDL_Rect toWindow(SDL_Renderer* renderer, const Rect& area);

 private:
  SDL_Renderer* renderer_;
};

}  // namespace plat::sdl
