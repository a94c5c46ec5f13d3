#pragma once
// The desktop's preference folder, SDL_GetPrefPath's for the game (on Linux
// $XDG_DATA_HOME/vopfight/save/, made if missing), or nothing when SDL cannot give one.
#include <filesystem>
#include <optional>

namespace plat::sdl {

std::optional<std::filesystem::path> prefPath();

}  // namespace plat::sdl
