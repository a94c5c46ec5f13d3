#pragma once
// Where the game may write files of its own: the application's data folder.
// The desktop build points it at the user's data folder; tests point it at a
// temporary folder of their own.
#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

class AppPaths {
 public:
  // The data folder: set explicitly, else $XDG_DATA_HOME/vopfight, else
  // ~/.local/share/vopfight, else ./vopfight-data. Not created here.
  static std::filesystem::path dataDir();
  static void setDataDir(std::filesystem::path dir);

  // `relative` joined to the data folder, or nothing when the result would lie
  // outside it (an absolute path, "..", a NUL), so that no name a caller was
  // handed can reach another file of the machine.
  static std::optional<std::filesystem::path> inDataDir(std::string_view relative);
};

}  // namespace plat
