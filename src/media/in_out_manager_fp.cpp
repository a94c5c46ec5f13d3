/*
 * Reads texts, sheets and folder listings by path, from memory where it can. load() has a fixed
 * order: the address index fills files_ and directories_ and is handed to the store, then the text
 * bundle fills txtFileMap_, and last the two are compared. Existence checks and listings use the
 * index alone, while text reads try txtFileMap_, then the index, then the store. Sheets are kept
 * in loadedImageMap_, which owns them. A text read that fails or times out comes back as an empty
 * result rather than an exception.
 */
#include "media/in_out_manager_fp.h"

#include <algorithm>
#include <utility>

#include "core/checked_number.h"
#include "core/kelvanes_collections.h"
#include "core/kelvanes_text.h"
#include "platform/callback_wait.h"
#include "platform/engine.h"
#include "platform/waits.h"
#include "system/nk_text_man.h"

namespace sys {

namespace {

using Lines = InOutManagerFP::Lines;

Lines splitLines(std::string_view text) {
  return core::split(text, "\n");
}

// The separator goes between lines only: "a" and "b" joined by "\r\n" give "a\r\nb" with no break
// at the end, and an empty list gives an empty text.
std::string join(const Lines& lines, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += between;
    out += lines[i];
  }
  return out;
}

// A path without "/" is returned whole; one that ends in "/" gives an empty name.
std::string afterLastSlash(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool isDeveloperLaunch() {
  // Launch types are compared by address, so the mode has to be one of these very objects, not an
  // equal copy.
  const Const::LaunchType* mode = Const::Const::LAUNCH_TYPE();
  return mode == &Const::LaunchType::AMEX_MODE || mode == &Const::LaunchType::PMEX_MODE ||
         mode == &Const::LaunchType::EMEX_MODE;
}

}  // namespace

// http may be null; httpReadComfile checks for that before using it.
InOutManagerFP::InOutManagerFP(plat::AssetStore& store, plat::Http* http) : store_(store), http_(http) {}

InOutManagerFP::~InOutManagerFP() = default;

void InOutManagerFP::onCreate() {
  textMan_ = &object().addComponent<NKTextMan>();
}

void InOutManagerFP::diag(std::string_view line) const {
  engine().log().write(line);
}

std::string InOutManagerFP::assetRoot() const {
  return std::string(Kelvane::LoadTypeExt::path(LoadType::ASSETS));
}

// ---------------------------------------------------------------- loading

plat::Task<> InOutManagerFP::load() {
  // The index has to come first, because the store refuses reads for addresses it has not been
  // given, the bundle's included. The gap report needs both results.
  co_await loadAddresses();
  co_await loadCompressedText();
  reportBundleGaps();
}

void InOutManagerFP::reportBundleGaps() const {
  const std::string index = assetPath(kAddressesFile);
  const std::string bundle = assetPath(kCompressedTextFile);
  // An empty index text can still split into one empty line, which addAddresses stores as "", so a
  // lone "" counts as no file too.
  if (files_.Count() == 0 || (files_.Count() == 1 && files_.Contains(""))) {
    diag("the address index " + index + " names no file: no asset can be read");
    return;
  }
  std::int64_t texts = 0, missing = 0;
  std::string first;
  for (const std::string& path : files_) {
    if (!path.ends_with(".txt")) continue;
    ++texts;
    // The bundle is keyed by the same full path as the index, so the two can be compared directly.
    // A null map counts each text as missing.
    if (txtFileMap_ && txtFileMap_->ContainsKey(path)) continue;
    // Post-increment: only the first missing path sees 0 here and is kept as the example for the
    // log.
    if (missing++ == 0) first = path;
  }
  if (missing == 0) return;
  // A bundle that is empty, cut short or older than the index costs an asset request per text
  // it lacks: the boot still loads, but say why it reads the folder.
  if (!txtFileMap_ || txtFileMap_->Count() == 0) {
    diag("the text bundle " + bundle + " holds no text: all " + std::to_string(texts) +
         " texts of the index are read from the asset folder");
  } else {
    diag("the text bundle " + bundle + " lacks " + std::to_string(missing) + " of the index's " +
         std::to_string(texts) + " texts (the first: " + first + "); they are read from the asset folder");
  }
}

plat::Task<> InOutManagerFP::loadAddresses() {
  co_await plat::waitSeconds(0.5);
  diag("loadStart: addresses");
  const std::string address = assetPath(kAddressesFile);
  plat::CallbackWait<std::string> text(address, kBundleTimeoutFrames);
  store_.loadText(address, text.callback());
  diag("afterLoadAssetAsync: addresses");
  // Without an index every later read is refused by the store and logged there; the load
  // still goes on, so that the boot ends instead of waiting for ever.
  if (co_await text != plat::CallbackOutcome::Delivered) co_return;
  // Only from here on is there a text: the earlier log line marks the request being sent, not its
  // arrival.
  diag("loadCompleted: addresses");
  addAddresses(splitLines(text.value()));
}

void InOutManagerFP::addAddresses(const Lines& addresses) {
  const std::string root = assetRoot();
  const std::string source = assetPath(kAddressesFile);
  int lineNumber = 0;
  for (const std::string& address : addresses) {
    ++lineNumber;
    // Such an address is only reported; it is still added below, like the others. Blank lines are
    // not reported.
    if (!address.empty() && !address.starts_with(root)) {
      diag(core::checked::where(source, lineNumber) + ": " + core::checked::quoted(address) +
           " is not below " + root + "; nothing can read it");
    }
    files_.Add(address);
    directories_.addPrefixesOf(address);
  }
  std::vector<std::string> index;
  index.reserve(static_cast<std::size_t>(files_.Count()));
  // The store gets the whole of files_, not just the addresses passed in, so addresses added by an
  // earlier call stay in its index.
  for (const std::string& file : files_) index.push_back(file);
  store_.setIndex(index);
}

plat::Task<> InOutManagerFP::loadCompressedText() {
  // While the map is null, readData neither looks for a bundled text nor keeps the ones it loads.
  // After a failed load an empty map is set instead, so that texts read one by one are still
  // remembered.
  txtFileMap_.reset();
  diag("loadStart: compressedText");
  const std::string address = assetPath(kCompressedTextFile);
  plat::CallbackWait<std::string> text(address, kBundleTimeoutFrames);
  store_.loadText(address, text.callback());
  if (co_await text != plat::CallbackOutcome::Delivered) {
    // Every text is then asked of the store one by one.
    txtFileMap_ = std::make_unique<TextMap>();
    co_return;
  }
  diag("loadCompleted: compressedText");
  txtFileMap_ = parseCompressedText(text.value(), address, [this](std::string_view line) { diag(line); });
}

// Cuts the bundle into entries at kEntrySeparator, and each entry into path and text at
// kPathSeparator. Problems are reported through log with source, line and entry number, and
// parsing goes on with the next entry.
std::unique_ptr<InOutManagerFP::TextMap> InOutManagerFP::parseCompressedText(
    std::string_view bundle, std::string_view source, const std::function<void(std::string_view)>& log) {
  auto cache = std::make_unique<TextMap>();
  int entry = 0;
  // The line an entry starts on, counted as the pieces go by.
  int line = 1;
  std::size_t counted = 0;
  for (const std::string_view piece : core::detail::splitViews(bundle, kEntrySeparator)) {
    // Empty pieces, such as one before a leading separator, do not count as entries. Their line
    // breaks are not lost, as the next count starts from the old position.
    if (piece.empty()) continue;
    ++entry;
    const auto at = static_cast<std::size_t>(piece.data() - bundle.data());
    line += static_cast<int>(std::count(bundle.begin() + static_cast<std::ptrdiff_t>(counted),
                                        bundle.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    counted = at;
    const std::string where = core::checked::where(source, line) + ": entry " + std::to_string(entry);
    // A broken entry costs that one file an asset request, not the whole start-up.
    const std::vector<std::string_view> parts = core::detail::splitViews(piece, kPathSeparator);
    if (parts.size() < 2) {
      log(where + " has no path separator; skipped");
      continue;
    }
    const std::string path(parts[0]);
    if (cache->ContainsKey(path)) {
      log(where + " repeats " + path + "; the first is kept");
      continue;
    }
    // The text is copied, because the views are only good as long as the bundle text. Anything
    // after a second path separator is dropped.
    cache->set(path, std::string(parts[1]));
  }
  return cache;
}

// ---------------------------------------------------------------- paths and listings

std::string InOutManagerFP::filePath(LoadType type, std::string_view fileName) const {
  std::string path(Kelvane::LoadTypeExt::path(type));
  path += fileName;
  return path;
}

std::string InOutManagerFP::assetPath(std::string_view fileName) const {
  return filePath(LoadType::ASSETS, fileName);
}

// True for an indexed file or for a folder that holds one at some depth. Folder paths are stored
// without their closing "/", so it is cut before the lookup.
bool InOutManagerFP::exists(std::string_view fpath) const {
  const std::string path(fpath);
  if (files_.Contains(path)) return true;
  return directories_.contains(core::cutLastSlash(path));
}

bool InOutManagerFP::existsInAssets(std::string_view rpath) const {
  return exists(filePath(LoadType::ASSETS, rpath));
}

bool InOutManagerFP::existsInSaveData(std::string_view rpath) const {
  return exists(filePath(LoadType::SAVEDATA, rpath));
}

// Lists the files directly in one folder. With the asset root "assets/", folder "graphic" and
// extension "png", the file "assets/graphic/ui.png" is listed as "ui.png", "graphic/ui.png" or its
// full path, depending on pathType; befExtenNameMode also cuts the extension, giving "ui" for the
// first.
InOutManagerFP::Lines InOutManagerFP::dirlist(std::string_view dirFromAsset, std::string_view exten,
                                              bool befExtenNameMode, PathType pathType) const {
  std::string folder = assetPath(dirFromAsset);
  if (!dirFromAsset.ends_with('/')) folder += '/';
  const std::string root = assetRoot();
  // Built by appending: g++ 12 warns (-Wrestrict, wrongly) on "." + std::string.
  std::string ending = ".";
  ending += core::toLowerCase(exten);
  std::string cut = ".";
  cut += exten;
  Lines out;
  for (const std::string& path : files_) {
    if (!path.starts_with(folder) || !path.ends_with(ending)) continue;
    // A further "/" after the folder means the file lies in a subfolder: "a/b.png" is left out
    // here, though dirlistAssetsPathRecursive would list it.
    if (std::string_view(path).substr(folder.size()).find('/') != std::string_view::npos) continue;
    std::string name;
    switch (pathType) {
      case PathType::FILENAME_ONLY:
        name = afterLastSlash(path);
        break;
      case PathType::ASSETS_PATH:
        // The path starts with the folder, which itself starts with the root, so cutting
        // root.size() characters is within range.
        name = path.substr(root.size());
        break;
      case PathType::FULL_PATH:
        name = path;
        break;
    }
    if (befExtenNameMode) {
      // Searched with the extension as the caller wrote it, while the match above used its
      // lower-case form. "PNG" therefore matches "ui.png" but finds no ".PNG" to cut, and the
      // whole listing comes back empty.
      const std::size_t at = name.find(cut);
      if (at == std::string::npos) {
        // The extension matched only in another letter case: the listing cannot name it.
        diag("ディレクトリが見つかりません。" + folder);
        return {};
      }
      name = core::trim(std::string_view(name).substr(0, at));
    }
    out.push_back(std::move(name));
  }
  return out;
}

InOutManagerFP::Lines InOutManagerFP::dirlistAssetsPath(std::string_view dirstr,
                                                        std::string_view exten) const {
  return dirlist(dirstr, exten, false, PathType::ASSETS_PATH);
}

InOutManagerFP::Lines InOutManagerFP::dirlistAssetsPathRecursive(std::string_view dirstr,
                                                                 std::string_view exten) const {
  const std::string root = assetRoot();
  const std::string prefix = assetPath(dirstr);
  // A folder named without its "/" must not take in its namesakes: "graphic" is not "graphics".
  const bool wholeFolder = dirstr.empty() || dirstr.ends_with('/');
  std::string ending = ".";
  ending += core::toLowerCase(exten);
  Lines out;
  for (const std::string& path : files_) {
    if (!path.starts_with(prefix) || !path.ends_with(ending)) continue;
    // For "graphic" the prefix "assets/graphic" is 14 characters long, so the character at index
    // 14 must be "/". In "assets/graphics/a.png" it is "s", and the file is skipped.
    if (!wholeFolder && (path.size() == prefix.size() || path[prefix.size()] != '/')) continue;
    out.push_back(path.substr(root.size()));
  }
  return out;
}

InOutManagerFP::Lines InOutManagerFP::ggetFolderList(std::string_view dirFromAsset) const {
  // The closing "/" is cut from the argument, so "graphic/" and "graphic" give the same list. Only
  // an empty argument leaves the root's own "/" at the end, which selects the two-level listing
  // below.
  const std::string folder = assetPath(core::cutLastSlash(dirFromAsset));
  // This also passes for a file path; the folder lookup then finds no node and the list is empty
  // all the same.
  if (!exists(folder)) return {};
  // Below a folder named with its "/" (the root), a listing holds the folders two levels down,
  // as the index's texts always have: "assets/" + "x/" + name.
  if (folder.ends_with('/'))
    return directories_.grandchildNames(directories_.find(core::cutLastSlash(folder)));
  return directories_.childNames(directories_.find(folder));
}

// ---------------------------------------------------------------- reads

plat::Task<InOutManagerFP::Lines> InOutManagerFP::readData(LoadType type, std::string fileName) {
  // The full path is the key for the bundle map, the index and the store alike.
  const std::string path = filePath(type, fileName);
  if (txtFileMap_) {
    if (const std::string* cached = txtFileMap_->find(path)) co_return splitLines(*cached);
  }
  if (path == assetRoot()) diag("error" + path);
  // The store serves no asset the index lacks: such a text is missing now, not after a wait.
  if (type == LoadType::ASSETS && !files_.Contains(path)) {
    // insert reports whether the path is new, so a text that is asked for again and again is
    // logged only once.
    if (unindexed_.insert(path).second) diag("not in the address index, read as missing: " + path);
    co_return Lines{};
  }
  plat::CallbackWait<std::string> text(path, kReadTimeoutFrames, "タイムアウト: " + path);
  store_.loadText(path, text.callback());
  // A timeout gives the same empty list as a missing asset, so callers cannot tell the two apart.
  if (co_await text != plat::CallbackOutcome::Delivered) co_return Lines{};
  // Kept for the next read of the same file.
  if (txtFileMap_ && !txtFileMap_->ContainsKey(path)) txtFileMap_->set(path, text.value());
  co_return splitLines(text.value());
}

plat::Task<std::string> InOutManagerFP::readDataToString(LoadType type, std::string fileName) {
  // Joined with nothing between, so the line breaks of the file are gone from the result.
  co_return join(co_await readData(type, std::move(fileName)), "");
}

plat::Task<std::string> InOutManagerFP::readDataTostring(LoadType type, std::string fileName) {
  co_return co_await readDataToString(type, std::move(fileName));
}

plat::Task<std::string> InOutManagerFP::readDataWithBR(LoadType type, std::string fileName) {
  // The lines are joined again with "\r\n", whatever the caller's platform uses.
  co_return join(co_await readData(type, std::move(fileName)), "\r\n");
}

// Turns each non-empty line into its trimmed pieces between "*": "a * b" becomes "a" and "b".
// Empty lines leave no entry, so positions in the result are not line numbers.
plat::Task<std::vector<InOutManagerFP::Lines>> InOutManagerFP::noteload(LoadType type, std::string fileName) {
  const Lines lines = co_await readData(type, std::move(fileName));
  std::vector<Lines> out;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    Lines pieces;
    for (const std::string_view piece : core::detail::splitViews(line, "*"))
      pieces.push_back(core::trim(piece));
    out.push_back(std::move(pieces));
  }
  co_return out;
}

plat::Task<InOutManagerFP::TextMap> InOutManagerFP::makeMap(LoadType type, std::string pass) {
  // Built before the read, because pass is moved into it.
  const std::string source = filePath(type, pass);
  // Blank lines go through too: makeMap drops them itself and keeps the line numbers true.
  co_return core::makeMap(co_await readData(type, std::move(pass)), source);
}

plat::Task<std::string> InOutManagerFP::extractMapFirstKey(LoadType type, std::string pass) {
  const Lines lines = co_await readData(type, std::move(pass));
  if (lines.empty()) co_return std::string();
  const std::string& first = lines.front();
  // "name: x" gives "name". Without a ":" find returns npos, and substr then takes the whole line.
  co_return core::trim(std::string_view(first).substr(0, first.find(':')));
}

// Returns a sheet owned by loadedImageMap_; callers must not delete it. One path can have several
// copies, each with its own sections. middleCentered and secRate matter only when a copy is
// loaded: a cached one is returned as it is.
plat::Task<ZorqImageFP*> InOutManagerFP::imageIO(std::string filePath, std::optional<SectionMap> searchSec,
                                                 bool middleCentered, double secRate) {
  if (const auto* copies = loadedImageMap_.find(filePath); copies && !copies->empty()) {
    // Without wanted sections the first copy will do, whatever sections it carries.
    if (!searchSec) co_return copies->front().get();
    for (const auto& copy : *copies)
      if (copy->sepaPropMap.matches(*searchSec)) co_return copy.get();
  } else {
    loadedImageMap_.set(filePath, std::vector<std::unique_ptr<ZorqImageFP>>());
  }
  auto copy = std::make_unique<ZorqImageFP>(this, filePath, middleCentered);
  co_await copy->load(secRate);
  // The wanted sections replace those set up by the load, so this has to come after it. A later
  // call with the same sections can then match this copy.
  if (searchSec) copy->resetSection(std::move(*searchSec));
  // Taken before the move below empties copy. The sheet itself stays where it is when the vector
  // grows, since the vector holds only pointers.
  ZorqImageFP* const loaded = copy.get();
  // Looked up again: other sheets may have entered the cache meanwhile.
  loadedImageMap_.find(filePath)->push_back(std::move(copy));
  co_return loaded;
}

// ---------------------------------------------------------------- developer server

plat::Task<std::string> InOutManagerFP::httpReadComfile(std::string filename) {
  // The checks run before a URL is built, and each refusal logs its reason and returns an empty
  // text.
  if (!isDeveloperLaunch()) {
    diag("httpReadComfile: the development server is only read by the developer tools: " + filename);
    co_return std::string();
  }
  // An empty reason means the store has no objection to the name, which is then appended to the
  // server root.
  if (const std::string_view why = plat::AssetStore::unsafeReason(filename); !why.empty()) {
    diag("httpReadComfile: refused " + filename + ": the name " + std::string(why));
    co_return std::string();
  }
  if (!http_) {
    diag("httpReadComfile: no HTTP client: " + filename);
    co_return std::string();
  }
  const std::string url = std::string(kDevServerRoot) + filename;
  plat::CallbackWait<plat::HttpResult> reply(url);
  http_->get(url, reply.callback());
  if (co_await reply != plat::CallbackOutcome::Delivered) co_return std::string();
  plat::HttpResult& result = reply.value();
  // Delivered only says that the callback ran; the request itself may still have failed, and then
  // there is an error text instead of a body.
  if (!result.transportOk) {
    diag(result.error);
    co_return std::string();
  }
  // Logged before the return, which moves the body out of the result.
  diag(result.body);
  co_return std::move(result.body);
}

plat::Task<InOutManagerFP::Lines> InOutManagerFP::httpReadComfileAsList(std::string filename) {
  co_return splitLines(co_await httpReadComfile(std::move(filename)));
}

plat::Task<std::string> InOutManagerFP::httpRequestReadWithBR(std::string filename) {
  // The reply is passed on unchanged, so its line breaks are the server's own, unlike in
  // readDataWithBR.
  co_return co_await httpReadComfile(std::move(filename));
}

// Reads a map from the development server and gives nullopt as soon as one non-blank line has no
// ":", rather than a partial map. A refused or failed request arrives as an empty text, which
// passes this check, so it does not give nullopt.
plat::Task<std::optional<InOutManagerFP::TextMap>> InOutManagerFP::makeMapRealTime(std::string pass) {
  const std::string source = std::string(kDevServerRoot) + pass;
  const Lines lines = co_await httpReadComfileAsList(std::move(pass));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(':') != std::string::npos || core::trim(lines[i]).empty()) continue;
    // i counts from 0, so 1 is added to log the line number an editor shows.
    diag("makeMapRealTime: line " + std::to_string(i + 1) + " of " + source + " has no ':': " + lines[i]);
    co_return std::nullopt;
  }
  co_return core::makeMap(lines, source);
}

}  // namespace sys
