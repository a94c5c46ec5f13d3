#include "system/nk_text_man.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "core/diag_log.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"

namespace sys {

namespace {
void fail(std::string_view what, std::string_view path) {
  core::log::write(std::string(what) + ": " + std::string(path));
}
}  // namespace

bool NKTextMan::saveText(std::string_view path, std::string_view text, bool append) {
  const auto file = plat::AppPaths::inDataDir(path);
  if (!file) {
    fail("not a path inside the data folder", path);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file->parent_path(), ec);
  // An append replaces the file too, with its old text in front: a write cut off part way
  // leaves the old file whole either way.
  std::string whole;
  if (append && std::filesystem::exists(*file, ec)) {
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
      fail("cannot open for appending", file->string());
      return false;
    }
    std::ostringstream old;
    old << in.rdbuf();
    whole = old.str();
  }
  whole.append(text);
  if (const std::string why = plat::writeFileAtomically(*file, whole); !why.empty()) {
    core::log::write(why);
    return false;
  }
  return true;
}

std::string NKTextMan::readText(std::string_view path) {
  const auto file = plat::AppPaths::inDataDir(path);
  if (!file) {
    fail("not a path inside the data folder", path);
    return "";
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    fail("cannot open for reading", file->string());
    return "";
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sys
