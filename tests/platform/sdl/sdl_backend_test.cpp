// The window wears the game's own icon (assets/icon/vopfight.png); a file that cannot be had
// leaves the icon it had and says why, naming the file.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace plat::sdl {
namespace {

const std::filesystem::path kIcon =
    std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "icon" / "vopfight.png";

TEST(SdlBackend, TheWindowTakesTheGamesIconAndSaysWhyWhenAFileCannotBeOne) {
  // No display needed: the dummy video driver opens a window of memory.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SdlBackend window("vopfight", 64, 64);
  EXPECT_EQ(window.setWindowIcon(kIcon), "");
  const std::filesystem::path missing = kIcon.parent_path() / "no_such_icon.png";
  const std::string why = window.setWindowIcon(missing);
  EXPECT_NE(why.find(missing.string()), std::string::npos) << why;
  // The icon is ours, at a size window systems show as it is.
  SDL_Surface* icon = IMG_Load(kIcon.string().c_str());
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  EXPECT_EQ(icon->w, 64);
  EXPECT_EQ(icon->h, 64);
  SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace plat::sdl
