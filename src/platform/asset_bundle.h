#pragma once
// The asset bundle that the game's file system starts from, made from an asset folder: the
// one definition of its format. The build writes it into its own tree (the program
// vop_asset_bundle); `vopfight --assets DIR` makes it from DIR in memory at start, so that an
// edited asset is read as it is now.
//
//   addresses.txt       every file of the folder, one address a line ("assets/graphic/x.png"),
//                       lines separated by a line feed, no final line feed. The order is the
//                       order of every folder listing in the game: depth first, the entries of
//                       each folder sorted by name (byte by byte of their UTF-8).
//   compressedText.txt  the text of every ".txt" file, in the same order, as
//                       <address>-QzvKV-<text> entries separated by -QzvF-. Texts are copied
//                       byte for byte. A text holding either separator cannot be bundled: it is
//                       left out (the game then reads it from the asset store) with a warning.
//
// Hidden files and folders (names beginning with ".") are not assets and are skipped; so are
// stray copies of the two bundle files at the top of the folder, folders reached through a
// symbolic link, and anything that is neither a file nor a folder. A file name holding a line
// break, a backslash or a separator, or that is not UTF-8, cannot be addressed: the bundle
// cannot be made.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct AssetBundle {
  static constexpr std::string_view kIndexName = "addresses.txt";
  static constexpr std::string_view kTextsName = "compressedText.txt";
  static constexpr std::string_view kEntrySeparator = "-QzvF-";
  static constexpr std::string_view kPathSeparator = "-QzvKV-";

  std::string addresses;  // the bytes of addresses.txt
  std::string texts;      // the bytes of compressedText.txt
  // What was left out or will not load, one line each ("data/x.txt holds a bundle separator...").
  std::vector<std::string> warnings;
  // Why the bundle could not be made ("" when it was): the folder or the file name at fault.
  std::string error;

  bool ok() const { return error.empty(); }

  // Walks `folder`, addressing its files as `root` + their path below it.
  static AssetBundle make(const std::filesystem::path& folder, std::string_view root = "assets/");

  // Writes the two files into `out` (made if missing) through temporaries (platform/atomic_file.h),
  // both complete before either replaces its old file, so that a write that fails part way
  // leaves the old pair whole; "" or why not.
  std::string writeTo(const std::filesystem::path& out) const;
};

}  // namespace plat
