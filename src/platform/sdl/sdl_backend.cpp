/*
 * Owns the SDL window and renderer and supplies the frame's outer steps: beginFrame measures the
 * time since the last frame and clears the picture, pollInput hands events to the input object and
 * the listeners, present shows what was drawn, and limitFrame passes the clock's limits to the
 * pacer. A screenshot request is only stored, and the next present carries it out.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/clock.h"

namespace plat::sdl {

SdlBackend::SdlBackend(const std::string& title, int windowWidth, int windowHeight) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(std::string("SDL_Init failed: ") + SDL_GetError());
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                             windowHeight, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    // The message is copied before the clean-up calls, which may change SDL's error text. A
    // throwing constructor gets no destructor call, so what was opened so far is released here by
    // hand.
    std::string msg = std::string("SDL_CreateWindow failed: ") + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(msg);
  }
  // Vsync off: the frame limiter paces frames to the game's own target rate.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // A machine without a usable accelerated driver falls back to software drawing.
  if (!renderer_)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    std::string msg = std::string("SDL_CreateRenderer failed: ") + SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error(msg);
  }
  // SDL reads this hint as each texture is created, so it must be set before any is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  input_ = std::make_unique<SdlInput>();
  // Makes the first beginFrame measure from here, not from counter zero.
  lastCounter_ = SDL_GetPerformanceCounter();
}

std::string SdlBackend::setWindowIcon(const std::filesystem::path& png) {
  SDL_Surface* icon = IMG_Load(png.string().c_str());
  if (!icon) return png.string() + ": " + IMG_GetError();
  // SDL copies the pixels: the surface can go at once.
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return {};
}

SdlBackend::~SdlBackend() {
  // Released by hand because members are otherwise destroyed after this body, when SDL has already
  // quit.
  input_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

double SdlBackend::beginFrame(const Clock& /*clock*/) {
  // Ticks divided by ticks per second: 160,000 ticks at 10,000,000 per second give 0.016 s.
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // The scene is cleared at the start of every frame; the Draw hooks draw it anew.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return seconds;
}

void SdlBackend::pollInput() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
    input_->handleEvent(e);
    // A listener must not add another from inside this call, since growing the vector would
    // invalidate the loop.
    for (auto& listener : listeners_) listener(e);
  }
}

void SdlBackend::present() {
  // Must precede SDL_RenderPresent, after which the back buffer's content is no longer defined.
  // The path is cleared and the callback moved out before it runs, so it may request another
  // screenshot.
  if (!screenshotPath_.empty()) {
    const bool ok = writeScreenshot(screenshotPath_);
    screenshotPath_.clear();
    if (auto done = std::move(screenshotDone_)) done(ok);
  }
  SDL_RenderPresent(renderer_);
}

void SdlBackend::limitFrame(const Clock& clock) {
  pacer_.endFrame(clock.targetFrameRate(), clock.threadSleepMin());
}

double SdlBackend::SdlPacingTime::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::SdlPacingTime::sleepMilliseconds(int milliseconds) {
  // A negative value would wrap in the unsigned cast: -1 would become 4,294,967,295 ms, about 49
  // days.
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

int SdlBackend::addEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back(std::move(listener));
  // The number returned is the new count, so the first listener gets 1.
  return static_cast<int>(listeners_.size());
}

void SdlBackend::requestScreenshot(std::string pngPath, std::function<void(bool)> onWritten) {
  // There is one slot: a second request before the next present replaces the first, whose callback
  // is then not called.
  screenshotPath_ = std::move(pngPath);
  screenshotDone_ = std::move(onWritten);
}

bool SdlBackend::writeScreenshot(const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  // Read the whole output, letterbox included, ignoring the logical viewport.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderSetViewport(renderer_, nullptr);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderSetScale(renderer_, 1, 1);
  const int read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
  // Scale first, then viewport, because SDL converts viewport rectangles by the current scale. At
  // scale 2 a viewport 1800 pixels wide was read as 900, and setting 900 at scale 1 would halve
  // it.
  SDL_RenderSetScale(renderer_, sx, sy);
  SDL_RenderSetViewport(renderer_, &viewport);
  // Saved beside the file and renamed over it only once whole (platform/atomic_file.h).
  FileReplacement file(path);
  // A failed read skips the save, so an unfilled surface is not written.
  bool ok = read == 0 && IMG_SavePNG(surface, file.temporary().c_str()) == 0;
  SDL_FreeSurface(surface);
  file.savedElsewhere();
  return ok && file.commit().empty();
}

}  // namespace plat::sdl
