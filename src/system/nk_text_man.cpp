#include "system/nk_text_man.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "core/diag_log.h"
#include "platform/app_paths.h"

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
  std::ofstream out(*file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!out) {
    fail("cannot open for writing", file->string());
    return false;
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  out.close();
  if (out.fail()) {
    fail("cannot write", file->string());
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
