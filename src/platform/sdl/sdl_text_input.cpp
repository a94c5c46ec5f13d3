#include "platform/sdl/sdl_text_input.h"

#include <cmath>

namespace plat::sdl {

SDL_Rect SdlTextInput::toWindow(SDL_Renderer* renderer, const Rect& area) {
  // The renderer's viewport (in logical units) and scale place the logical screen in the
  // window's pixels; a high-density window has more pixels than window units.
  SDL_Rect viewport{0, 0, 0, 0};
  float sx = 1, sy = 1, dx = 1, dy = 1;
  if (renderer) {
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &sx, &sy);
    int pixelsW = 0, pixelsH = 0;
    SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    if (SDL_Window* window = SDL_RenderGetWindow(renderer); window && pixelsW > 0 && pixelsH > 0) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      dx = static_cast<float>(w) / static_cast<float>(pixelsW);
      dy = static_cast<float>(h) / static_cast<float>(pixelsH);
    }
  }
  const auto x = [&](float lx) { return static_cast<int>(std::lround((lx + viewport.x) * sx * dx)); };
  const auto y = [&](float ly) { return static_cast<int>(std::lround((ly + viewport.y) * sy * dy)); };
  const int x0 = x(area.x), y0 = y(area.y);
  return SDL_Rect{x0, y0, x(area.x + area.w) - x0, y(area.y + area.h) - y0};
}

void SdlTextInput::showTextInput(const Rect& area) {
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_Rect r = toWindow(renderer_, area);
  SDL_SetTextInputRect(&r);
}

void SdlTextInput::hideTextInput() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace plat::sdl
