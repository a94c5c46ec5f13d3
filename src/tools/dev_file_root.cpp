#include "tools/dev_file_root.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Pages {

namespace fs = std::filesystem;

namespace {

std::string_view badName(std::string_view path) {
  if (path.empty()) return "no file named";
  if (path.front() == '/') return "a path from the root";
  for (const char c : path) {
    if (c == '\\' || c == ':') return "a '\\' or ':' in the name";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character in the name";
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return "an empty, '.' or '..' component";
    start = end + 1;
  }
  return {};
}

// Whether `inner` is `outer` itself or lies below it (both canonical).
bool below(const fs::path& outer, const fs::path& inner) {
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i)
    if (i == inner.end() || *o != *i) return false;
  return true;
}

}  // namespace

DevFileRoot::DevFileRoot(const fs::path& folder) {
  std::error_code error;
  const fs::path canonical = fs::canonical(folder, error);
  if (!error && fs::is_directory(canonical, error)) folder_ = canonical;
}

std::optional<fs::path> DevFileRoot::resolve(std::string_view requestPath, std::string* why) const {
  const auto refuse = [why](std::string_view reason) -> std::optional<fs::path> {
    if (why) *why = std::string(reason);
    return std::nullopt;
  };
  if (!valid()) return refuse("no folder to serve");
  if (const std::string_view bad = badName(requestPath); !bad.empty()) return refuse(bad);
  std::error_code error;
  const fs::path file = fs::canonical(folder_ / fs::path(std::string(requestPath)), error);
  if (error) return refuse("no such file");
  // A link inside the folder may point anywhere: where it leads is what counts.
  if (!below(folder_, file)) return refuse("it lies outside the served folder");
  if (!fs::is_regular_file(file, error)) return refuse("not a file");
  return file;
}

std::optional<std::string> DevFileRoot::read(std::string_view requestPath, std::string* why) const {
  const std::optional<fs::path> file = resolve(requestPath, why);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    if (why) *why = "unreadable";
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace Pages
