/*
 * Copies SDL's save folder into a path of its own, then frees SDL's string.
 */
#include "platform/sdl/sdl_pref_path.h"

#include <SDL.h>

namespace plat::sdl {

std::optional<std::filesystem::path> prefPath() {
  char* path = SDL_GetPrefPath("vopfight", "save");
  if (!path) return std::nullopt;
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace plat::sdl
