/*
 * Writes existence answers and folder listings to the log in a fixed order, separated by marker
 * lines. The io pointer is used unchecked, so it must be set before exec runs.
 */
#include "boot/inout_test.h"

#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"

namespace Main {

namespace {

// The index's files directly inside an asset folder ("graphic/"), as full paths.
std::vector<std::string> filesIn(const sys::InOutManagerFP& io, const std::string& folder) {
  const std::string prefix = io.assetPath(folder);
  std::vector<std::string> out;
  for (const std::string& file : io.files()) {
    // The size test drops an entry equal to the folder path, and the slash search drops deeper
    // files: for "graphic/", "graphic/aria.png" stays and "graphic/a/b.png" does not.
    if (file.size() > prefix.size() && file.starts_with(prefix) &&
        file.find('/', prefix.size()) == std::string::npos)
      out.push_back(file);
  }
  return out;
}

}  // namespace

void InoutTest::exec() const {
  using sys::PathType;
  core::log::write(io->assetPath(""));
  core::log::write("===== 1 =====");
  core::log::write(core::format("{0}", io->existsInAssets("graphic/aria.png")));
  core::log::write("===== 3 =====");
  // This asks about a folder name without its trailing slash, unlike the file asked about above.
  core::log::write(core::format("{0}aaaa", io->existsInAssets("graphic")));
  core::print(filesIn(*io, "graphic/"));
  core::print(io->ggetFolderList(""));
  core::log::write("+++++ 1 +++++");
  core::print(io->dirlist("graphic/", "png", true, PathType::FILENAME_ONLY));
  core::log::write("+++++ 2 +++++");
  core::print(io->dirlist("graphic/", "png", false, PathType::ASSETS_PATH));
  core::log::write("+++++ 3 +++++");
}

}  // namespace Main
