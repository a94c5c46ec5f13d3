/*
 * Builds the address index and the joined texts of an asset folder in memory, then writes them out
 * as a pair. make() has Walk collect each file as a list of path components, sorts those lists,
 * and goes through them once, so both outputs share one order. An unreadable folder or file, or an
 * unusable name, stops it with `error` set; a text that cannot be bundled, or a sheet with an
 * empty line, only adds a warning.
 */
#include "platform/asset_bundle.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/kelvanes_text.h"
#include "platform/atomic_file.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTextExtension = ".txt";
constexpr std::string_view kSequenceSuffix = "_seq.txt";

bool isUtf8(std::string_view s) {
  // The loop has no step of its own: it relies on decodeUtf8 moving `i` past each character.
  for (std::size_t i = 0; i < s.size();) {
    bool ok = true;
    core::detail::decodeUtf8(s, i, ok);
    if (!ok) return false;
  }
  return true;
}

// Why a path below the folder cannot be an address, or "".
std::string unaddressable(const std::string& relative) {
  if (relative.find('\n') != std::string::npos) return "holds a line feed";
  if (relative.find('\r') != std::string::npos) return "holds a carriage return";
  if (relative.find('\\') != std::string::npos) return "holds a backslash";
  if (!isUtf8(relative)) return "is not a UTF-8 name";
  for (const std::string_view separator : {AssetBundle::kEntrySeparator, AssetBundle::kPathSeparator})
    if (relative.find(separator) != std::string::npos)
      return "holds the bundle separator " + std::string(separator);
  return {};
}

// Depth-first collector. `below` is one stack shared by the whole recursion: a name is pushed
// before its entry is looked at and popped after it, so at any moment it spells the path from the
// top folder.
struct Walk {
  const fs::path& top;
  std::vector<std::vector<std::string>> found;  // each file as its path's components
  std::string error;

  void folder(const fs::path& dir, std::vector<std::string>& below) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
      error = "the folder " + dir.string() + " cannot be read (" + ec.message() + ")";
      return;
    }
    for (const fs::directory_entry& entry : it) {
      // An error set deeper in the recursion ends the loops of the outer folders here, which keeps
      // the first message.
      if (!error.empty()) return;
      std::string name = entry.path().filename().string();
      if (name.starts_with('.')) continue;
      below.push_back(std::move(name));
      std::error_code kind;
      if (entry.is_directory(kind)) {
        // is_directory() follows links, so a linked folder has to be recognised separately;
        // entering it could loop for ever or leave the asset folder. A link to a regular file is
        // still collected.
        if (!entry.is_symlink(kind)) folder(entry.path(), below);
      } else if (entry.is_regular_file(kind)) {
        // The size test limits the exclusion to the top folder: "addresses.txt" is skipped,
        // "data/addresses.txt" is an asset like any other.
        if (!(below.size() == 1 &&
              (below[0] == AssetBundle::kIndexName || below[0] == AssetBundle::kTextsName)))
          found.push_back(below);
      }
      below.pop_back();
    }
  }
};

std::string joined(const std::vector<std::string>& components) {
  std::string out;
  for (const std::string& c : components) {
    if (!out.empty()) out += '/';
    out += c;
  }
  return out;
}

}  // namespace

AssetBundle AssetBundle::make(const fs::path& folder, std::string_view root) {
  AssetBundle bundle;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    bundle.error = "no asset folder at " + folder.string();
    return bundle;
  }
  Walk walk{folder, {}, {}};
  std::vector<std::string> below;
  walk.folder(folder, below);
  if (!walk.error.empty()) {
    bundle.error = std::move(walk.error);
    return bundle;
  }
  // Component by component, so that a folder's files come before a sibling whose name merely
  // begins with the folder's ("a/x" before "a.txt"); std::string compares bytes as unsigned.
  std::sort(walk.found.begin(), walk.found.end());

  std::vector<std::string> entries;
  for (const std::vector<std::string>& components : walk.found) {
    const std::string relative = joined(components);
    if (std::string why = unaddressable(relative); !why.empty()) {
      bundle.error = (folder / relative).string() + " " + why + " and cannot be an asset address";
      return bundle;
    }
    // The root is put in front as it is, so it must bring its own final slash: "assets/" and
    // "data/x.txt" give "assets/data/x.txt".
    const std::string address = std::string(root) + relative;
    if (!bundle.addresses.empty()) bundle.addresses += '\n';
    // The address is listed before the text is looked at, so a file whose text is left out below
    // still has its place in the index.
    bundle.addresses += address;
    if (!relative.ends_with(kTextExtension)) continue;

    std::ifstream in(folder / relative, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
      bundle.error = "the asset " + (folder / relative).string() + " cannot be read";
      return bundle;
    }
    if (text.find(kEntrySeparator) != std::string::npos || text.find(kPathSeparator) != std::string::npos) {
      bundle.warnings.push_back(relative + " holds a bundle separator; it is left out of the bundle");
      continue;
    }
    // "a\nb" passes; "a\nb\n" and "a\n\nb" are warned about, as is an empty file. The sheet goes
    // into the bundle all the same.
    if (relative.ends_with(kSequenceSuffix) &&
        (text.empty() || text.ends_with('\n') || text.find("\n\n") != std::string::npos)) {
      bundle.warnings.push_back(
          relative + " has an empty line (a final line feed counts): the game will not load that sheet");
    }
    std::string entry = address;
    entry += kPathSeparator;
    entry += text;
    entries.push_back(std::move(entry));
  }
  // Separators go between entries only, so no entries give an empty string and one entry has none.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) bundle.texts += kEntrySeparator;
    bundle.texts += entries[i];
  }
  return bundle;
}

std::string AssetBundle::writeTo(const fs::path& out) const {
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return "cannot make the folder " + out.string() + " (" + ec.message() + ")";
  // Both temporaries are complete before either file is replaced: a write cut off part way
  // leaves the old index with its own texts.
  FileReplacement index(out / kIndexName), bundled(out / kTextsName);
  // Each step returns its reason at once, so a failed write of either temporary ends the function
  // before any commit.
  if (std::string why = index.write(addresses); !why.empty()) return why;
  if (std::string why = bundled.write(texts); !why.empty()) return why;
  if (std::string why = index.commit(); !why.empty()) return why;
  return bundled.commit();
}

}  // namespace plat
