#pragma once
// The desktop's outside world: addresses open in the system's browser through SDL, and the
// screen capture writes the next presented frame through the back end's screenshot (a PNG
// written beside its place and renamed over it once whole).
#include "platform/outside.h"

namespace plat::sdl {

class SdlBackend;

class SdlUrlOpener final : public UrlOpener {
 public:
  bool openURL(const std::string& address) override;
};

class SdlScreenCapture final : public ScreenCapture {
 public:
  explicit SdlScreenCapture(SdlBackend& backend) : backend_(backend) {}
  void captureScreenshot(const std::filesystem::path& file) override;

 private:
  SdlBackend& backend_;
};

}  // namespace plat::sdl
