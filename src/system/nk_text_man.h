#pragma once
// Small text-file functions over the application's data folder. A failure is
// written to the diagnostic log and reported through the result, never thrown.
#include <string>
#include <string_view>

#include "platform/component.h"

namespace sys {

class NKTextMan : public plat::Component {
 public:
  // Writes (or appends) `text` to the file `path` inside the data folder through a
  // temporary (platform/atomic_file.h); true once the file is replaced. Folders on the way
  // are created. A write that fails leaves the old file as it was.
  static bool saveText(std::string_view path, std::string_view text, bool append);
  // The whole file, or "" after logging why it could not be read.
  static std::string readText(std::string_view path);
};

}  // namespace sys
