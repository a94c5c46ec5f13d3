#include "platform/sdl/sdl_outside.h"

#include <SDL.h>

#include "core/diag_log.h"
#include "platform/sdl/sdl_backend.h"

namespace plat::sdl {

bool SdlUrlOpener::openURL(const std::string& address) {
  // The page manager lets only https addresses this far; checked again for any other caller.
  if (!isHttpsAddress(address)) return false;
  return SDL_OpenURL(address.c_str()) == 0;
}

void SdlScreenCapture::captureScreenshot(const std::filesystem::path& file) {
  backend_.requestScreenshot(file.string(), [file](bool ok) {
    if (!ok) core::log::write("screen capture: could not write " + file.string());
  });
}

}  // namespace plat::sdl
