#pragma once
// What the game asks of the world outside its window: opening an address in the browser and
// capturing the screen into a file. Both are seams: the desktop implements them over SDL (the
// URL opener) and its renderer (the capture); tests record what is asked.
//
// Only https addresses leave the game: isHttpsAddress is the one test for every outside link
// and web view, so an address from the server or a settings file cannot start a program
// through some other scheme (file:, javascript:, a custom handler).
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// "https://" (any case) followed by a host, with no control character or space anywhere.
bool isHttpsAddress(std::string_view address);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens an address that passed isHttpsAddress; false when the system could not.
  virtual bool openURL(const std::string& address) = 0;
};

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // Writes the next presented frame as a PNG to `file` (whole or not at all).
  virtual void captureScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace plat
