#pragma once
// The game's file system: every text, map, listing and sprite sheet the game reads goes
// through the one InOutManagerFP, a component of the system object (its field `io`).
//
// The asset store can only fetch an address. This component makes a file tree out of the
// address index the asset build writes ("addresses.txt"), serves most texts from the combined
// text bundle ("compressedText.txt") without an asset request, reads the rest from the store
// with a time-out, and caches every text and every sprite sheet it has read for the rest of
// the run. load() is the first thing the start-up loading runs.
//
// Paths are full paths with "/" between components and no leading "/": the asset root
// ("assets/", Kelvane::LoadTypeExt::path) or "Savedata/" followed by the file's own path.
//
// Reads are resumable tasks: `co_await io.readData(...)` gives the result. Every read gives its
// result exactly once; one served from a cache ends in the step that asked, without waiting a
// frame. The tasks run on the awaiting task's host, and the file system outlives every task
// that reads through it (it lives as long as the system object).
//
// The two bundle files are found by address like every other asset; the store decides where
// they lie (platform/folder_asset_store.h puts them in the build tree).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/map.h"
#include "media/folder_tree.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "platform/asset_store.h"
#include "platform/callback_wait.h"
#include "platform/component.h"
#include "platform/http.h"
#include "platform/task.h"
#include "system/const.h"

namespace sys {

class NKTextMan;

// How a listing names what it finds: the name after the last "/", the path below the asset
// root, or the full path.
enum class PathType { FILENAME_ONLY, ASSETS_PATH, FULL_PATH };

enum class HttpMethod { GET, POST, PUT, M_DELETE };

class InOutManagerFP : public plat::Component {
 public:
  using LoadType = Kelvane::LoadType;
  using Lines = std::vector<std::string>;
  using TextMap = core::Map<std::string, std::string>;
  using SectionMap = core::Map<std::string, render::SectionProp>;
  using ImageCache = core::Map<std::string, std::vector<std::unique_ptr<ZorqImageFP>>>;

  static constexpr std::string_view kAddressesFile = "addresses.txt";
  static constexpr std::string_view kCompressedTextFile = "compressedText.txt";
  // Between the entries of the text bundle, and between an entry's path and its text.
  static constexpr std::string_view kEntrySeparator = "-QzvF-";
  static constexpr std::string_view kPathSeparator = "-QzvKV-";
  // A text the store has not delivered after this many frames is given up on, in the frame
  // after.
  static constexpr int kReadTimeoutFrames = 1000;
  // The address index and the text bundle are given up on after this many frames, logged with
  // their address.
  static constexpr int kBundleTimeoutFrames = plat::kCallbackTimeoutFrames;
  // The development file server of the developer previews, on the developer's own machine.
  static constexpr std::string_view kDevServerRoot = "http://127.0.0.1:8888/";

  // `http` may be null: the developer reads then fail as an unreachable server does.
  explicit InOutManagerFP(plat::AssetStore& store, plat::Http* http = nullptr);
  ~InOutManagerFP() override;

  // ------------------------------------------------------------ state
  // The sprite-sheet cache: every loaded copy of each sheet path, copies differing in their
  // sections.
  const ImageCache& loadedImageMap() const { return loadedImageMap_; }
  // Every address of the index, as written in it, in the order first named.
  const core::ConcurrentHashSet<std::string>& files() const { return files_; }
  // Every proper prefix folder of every address, without a trailing "/", in the order first
  // named. (Listed on request: the index keeps each folder once, as a name below its parent;
  // the listing costs the length of the texts it returns, FolderTree::paths.)
  Lines directories() const { return directories_.paths(); }
  // The text cache; null while the bundle is loading.
  const TextMap* txtFileMap() const { return txtFileMap_.get(); }
  // The text file component beside it on its scene object.
  NKTextMan* textMan() const { return textMan_; }
  plat::AssetStore& assetStore() const { return store_; }

  // ------------------------------------------------------------ loading
  // The texts of a bundle by full path. An entry without a path separator, or repeating a
  // path, is skipped and told to log with the bundle's name (source) and the entry's line.
  static std::unique_ptr<TextMap> parseCompressedText(std::string_view bundle, std::string_view source,
                                                      const std::function<void(std::string_view)>& log);
  // Reads the address index, then the text bundle, each given up on after
  // kBundleTimeoutFrames frames with a log line naming its address: without an index nothing
  // else can be read, without a bundle every text is asked of the store; the load ends either
  // way. An index that names no file, and a bundle that lacks texts the index names (empty, cut
  // short, older than the index), are told in one line each.
  plat::Task<> load();

  // ------------------------------------------------------------ paths, existence, listings
  // Answered from the index alone; they never touch the asset store.
  std::string filePath(LoadType type, std::string_view fileName) const;
  std::string assetPath(std::string_view fileName) const;
  // A file of the index, or a folder of it (one trailing "/" allowed).
  bool exists(std::string_view fpath) const;
  bool existsInAssets(std::string_view rpath) const;
  bool existsInSaveData(std::string_view rpath) const;

  // The files directly inside an asset folder whose names end with "." + exten (lower-cased),
  // in index order, named by pathType; with befExtenNameMode, each name cut before the first
  // "." + exten and trimmed. An empty folder name lists nothing.
  Lines dirlist(std::string_view dirFromAsset, std::string_view exten, bool befExtenNameMode,
                PathType pathType) const;
  Lines dirlistAssetsPath(std::string_view dirstr, std::string_view exten) const;
  // The files at any depth below an asset folder with that extension, as paths below the root.
  Lines dirlistAssetsPathRecursive(std::string_view dirstr, std::string_view exten) const;
  // The names of the direct sub-folders of an asset folder, in index order; none for a folder
  // the index does not hold. The empty name gives the folders two levels below the root.
  Lines ggetFolderList(std::string_view dirFromAsset) const;
  Lines folderStream(std::string_view dirstr) const { return ggetFolderList(dirstr); }

  // ------------------------------------------------------------ reads
  // The file's lines: its text split at every line feed, nothing trimmed, empty pieces kept (a
  // carriage return stays at the end of its line). From the text cache in the same step, else
  // from the asset store; a text the store has not delivered within kReadTimeoutFrames frames
  // gives an empty list and the log line "タイムアウト: " + path. An asset the index does not
  // name (and the bundle does not hold) can never be delivered: it gives the empty list in the
  // same step, logged once per path.
  plat::Task<Lines> readData(LoadType type, std::string fileName);
  // The lines joined with nothing between them: the text without its line feeds.
  plat::Task<std::string> readDataToString(LoadType type, std::string fileName);
  plat::Task<std::string> readDataTostring(LoadType type, std::string fileName);
  // The lines joined with "\r\n": every line feed becomes CR LF.
  plat::Task<std::string> readDataWithBR(LoadType type, std::string fileName);
  // The lines that are not exactly empty, each split at every "*" with each piece trimmed.
  plat::Task<std::vector<Lines>> noteload(LoadType type, std::string fileName);
  // "key: value" lines as a map (core::makeMap): blank lines dropped, key and value trimmed, a
  // later key wins; a non-blank line without ":" is skipped and logged with the file and line.
  plat::Task<TextMap> makeMap(LoadType type, std::string pass);
  // The first line (blank or not) cut before its first ":" and trimmed; the whole trimmed line
  // without ":"; "" when the read gave no line at all (it timed out).
  plat::Task<std::string> extractMapFirstKey(LoadType type, std::string pass);

  // A loaded sprite sheet by its path below the asset root: a cached copy when there is one
  // (without searchSec the first; with it the first whose sections match it), else a newly
  // loaded copy, given searchSec's sections when it is given, and cached beside the others.
  // The cache owns the sheets for the rest of the run.
  plat::Task<ZorqImageFP*> imageIO(std::string filePath, std::optional<SectionMap> searchSec,
                                   bool middleCentered, double secRate);

  // ------------------------------------------------------------ developer server
  // A plain GET of kDevServerRoot + filename, waited for plat::kCallbackTimeoutFrames frames;
  // the reply text whatever its status, or "" when no reply came (the failure is logged). Only in the
  // developer launch modes (the action, pose and effect editors); elsewhere, and for a file name that is not
  // a safe asset address, nothing is sent and the result is "".
  plat::Task<std::string> httpReadComfile(std::string filename);
  plat::Task<Lines> httpReadComfileAsList(std::string filename);
  plat::Task<std::string> httpRequestReadWithBR(std::string filename);
  // The read's "key: value" lines as a map (blank lines dropped, key and value trimmed, text after
  // a second ':' ignored, a later key wins); none when a non-blank line has no ':', which is
  // logged with the line: the developer tool that asked ends its step there.
  plat::Task<std::optional<TextMap>> makeMapRealTime(std::string pass);

  // ------------------------------------------------------------ kept for their callers
  // None of these has an effect: writing files is not something the running game does.
  void log(std::string_view /*msg*/, bool /*showDateTime*/, std::string_view /*filePath*/) const {}
  void notesave(std::string_view /*fileName*/, std::string_view /*saveStr*/) const {}
  void outputCompressedText() const {}
  std::string ggetRootPath() const { return {}; }
  std::string httpConnection(std::string_view /*url*/, HttpMethod /*method*/,
                             const std::vector<std::pair<std::string, std::string>>& /*paramss*/) const {
    return {};
  }

 protected:
  void onCreate() override;

 private:
  plat::Task<> loadAddresses();
  plat::Task<> loadCompressedText();
  void addAddresses(const Lines& addresses);
  void reportBundleGaps() const;
  void diag(std::string_view line) const;
  std::string assetRoot() const;

  plat::AssetStore& store_;
  plat::Http* http_;
  ImageCache loadedImageMap_;
  core::ConcurrentHashSet<std::string> files_;
  FolderTree directories_;
  std::unique_ptr<TextMap> txtFileMap_ = std::make_unique<TextMap>();
  // The asset paths read although the index lacks them, each logged once.
  std::unordered_set<std::string> unindexed_;
  NKTextMan* textMan_ = nullptr;
};

}  // namespace sys
