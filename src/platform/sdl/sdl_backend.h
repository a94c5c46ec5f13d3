#pragma once
// The desktop back end: one SDL2 window whose renderer shows the game's 900 x 506 logical
// screen scaled to the window (letterboxed), real frame timing, window events, and a frame
// limiter that holds the clock's target rate.
//
// Drawing is done by whoever holds renderer() during the Draw frame hooks; present() then
// shows the frame and, when a screenshot was asked for, writes it as PNG first.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_pacer.h"
#include "platform/sdl/sdl_input.h"

namespace plat::sdl {

class SdlBackend : public Backend {
 public:
  static constexpr int kLogicalWidth = 900;
  static constexpr int kLogicalHeight = 506;

  // Opens the window; throws std::runtime_error with SDL's message when it cannot.
  SdlBackend(const std::string& title, int windowWidth, int windowHeight);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double beginFrame(const Clock& clock) override;
  void pollInput() override;
  void present() override;
  void limitFrame(const Clock& clock) override;
  // The keyboard, mouse buttons and joysticks (sdl_input.h).
  SdlInput& input() override { return *input_; }

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }

  // Shows the PNG at `png` as the window's icon; "" when it does, else why not (the window
  // keeps the icon it had).
  std::string setWindowIcon(const std::filesystem::path& png);

  // True once the player closed the window (or pressed Escape).
  bool quitRequested() const { return quit_; }

  // Every SDL event of the frame, for the input devices; called in pollInput.
  int addEventListener(std::function<void(const SDL_Event&)> listener);

  // Writes the next presented frame to `pngPath`; `onWritten(ok)` is called after.
  void requestScreenshot(std::string pngPath, std::function<void(bool)> onWritten);

 private:
  bool writeScreenshot(const std::string& path);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint64_t lastCounter_ = 0;
  // SDL's counter and delay, for the frame pacer.
  struct SdlPacingTime final : PacingTime {
    double now() override;
    void sleepMilliseconds(int milliseconds) override;
  };
  SdlPacingTime pacingTime_;
  FramePacer pacer_{pacingTime_};
  bool quit_ = false;
  std::unique_ptr<SdlInput> input_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::string screenshotPath_;
  std::function<void(bool)> screenshotDone_;
};

}  // namespace plat::sdl
