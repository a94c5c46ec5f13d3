/*
 * Turns asset addresses into bytes, image sizes or clip records and posts each result for the next
 * frame. A load first resolves the address to a file, passing the refusal checks on the way, then
 * reads what it needs and queues the callback. On failure the callback is not called; the reason
 * goes to the log, once per address. The bundle's files can be served before setIndex has been
 * called, since the index is itself one of them; everything else waits for it.
 */
#include "platform/folder_asset_store.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "platform/engine.h"

namespace plat {

namespace {

// Big-endian read of four bytes, so 00 00 02 80 gives 640. Each char goes through uint8_t first,
// because a signed char of 0x80 or more would spread its sign over the higher bytes. The caller
// must have checked that at + 4 lies within the data.
std::uint32_t be32(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint32_t be16(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 8) | std::uint32_t(std::uint8_t(b[at + 1]));
}

std::optional<std::pair<int, int>> pngSize(std::string_view b) {
  // Signature, then the IHDR chunk: length, type, width, height.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes are the 8 of the signature plus 4 each for length, type, width and height, which puts
  // the width at 16 and the height at 20.
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t w = be32(b, 16);
  const std::uint32_t h = be32(b, 20);
  // The upper limit keeps the casts to int below in range.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

bool isStartOfFrame(std::uint8_t marker) {
  // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from marker to marker until it meets a start of frame. Every read is preceded
// by a bounds check, and truncated or malformed data gives nullopt.
std::optional<std::pair<int, int>> jpegSize(std::string_view b) {
  if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i < b.size()) {
    if (std::uint8_t(b[i]) != 0xFF) return std::nullopt;
    while (i < b.size() && std::uint8_t(b[i]) == 0xFF) ++i;  // fill bytes
    if (i >= b.size()) return std::nullopt;
    const std::uint8_t marker = std::uint8_t(b[i++]);
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length field
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image data before any frame
    if (i + 2 > b.size()) return std::nullopt;
    const std::uint32_t length = be16(b, i);
    // The length counts its own two bytes, so a smaller value cannot be right and would not move
    // the walk past the length field.
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      // Length, precision, height, width.
      if (length < 7 || i + 7 > b.size()) return std::nullopt;
      // i stands on the length field: two bytes of length and one of precision put the height at i
      // + 3 and the width at i + 5.
      const std::uint32_t h = be16(b, i + 3);
      const std::uint32_t w = be16(b, i + 5);
      if (w == 0 || h == 0) return std::nullopt;  // a height given later (DNL) is not supported
      return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
    }
    // Because the length includes itself, this lands on the next marker: a length field at 4
    // holding 16 leads to 20. A length reaching past the data ends the loop.
    i += length;
  }
  return std::nullopt;
}

bool isRegularFile(const std::filesystem::path& p) {
  // With an error code the query does not throw on a file system error; it answers false.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

bool isReadableFile(const std::filesystem::path& p) {
  if (!isRegularFile(p)) return false;
  std::ifstream in(p, std::ios::binary);
  return in.is_open();
}

}  // namespace

FolderAssetStore::FolderAssetStore(Engine& engine, std::filesystem::path assetFolder,
                                   std::filesystem::path bundleFolder, std::string root)
    : engine_(engine),
      deliveries_(engine),
      assetFolder_(std::move(assetFolder)),
      bundleFolder_(std::move(bundleFolder)),
      root_(std::move(root)) {}

// Leaves bundleFolder_ empty, which is what makes bundled answer from memory and resolve skip its
// bundle folder step. The bytes are copied, so the bundle need not outlive the store.
FolderAssetStore::FolderAssetStore(Engine& engine, std::filesystem::path assetFolder,
                                   const AssetBundle& bundle, std::string root)
    : engine_(engine),
      deliveries_(engine),
      assetFolder_(std::move(assetFolder)),
      indexBytes_(bundle.addresses),
      textsBytes_(bundle.texts),
      root_(std::move(root)) {}

std::string FolderAssetStore::folderProblem(const std::filesystem::path& assetFolder,
                                            const std::filesystem::path* bundleFolder) {
  namespace fs = std::filesystem;
  const auto folderIssue = [](const fs::path& folder, std::string_view what) -> std::string {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "no " + std::string(what) + " at " + folder.string();
    if (!fs::is_directory(status))
      return "the " + std::string(what) + " " + folder.string() + " is not a folder";
    // Opened only to learn whether the folder can be listed; the entries are not looked at.
    fs::directory_iterator listing(folder, ec);
    if (ec)
      return "the " + std::string(what) + " " + folder.string() + " cannot be read (" + ec.message() + ")";
    return {};
  };
  if (std::string why = folderIssue(assetFolder, "asset folder"); !why.empty()) return why;
  if (!bundleFolder) return {};
  if (std::string why = folderIssue(*bundleFolder, "bundle folder"); !why.empty()) return why;
  for (const std::string_view name : {AssetBundle::kIndexName, AssetBundle::kTextsName}) {
    if (!isReadableFile(*bundleFolder / name))
      return "the bundle folder " + bundleFolder->string() + " holds no readable " + std::string(name);
  }
  return {};
}

// The pointer is to a member string, so it stays valid as long as the store does. Only an exact
// match of the name after the root counts.
const std::string* FolderAssetStore::bundled(const std::string& address) const {
  if (!bundleFolder_.empty() || !address.starts_with(root_)) return nullptr;
  const std::string_view rest = std::string_view(address).substr(root_.size());
  if (rest == AssetBundle::kIndexName) return &indexBytes_;
  if (rest == AssetBundle::kTextsName) return &textsBytes_;
  return nullptr;
}

std::optional<std::pair<int, int>> FolderAssetStore::imageSize(std::string_view bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

void FolderAssetStore::setIndex(const std::vector<std::string>& addresses) {
  index_.clear();
  index_.insert(addresses.begin(), addresses.end());
  // Set even for an empty list: the index then counts as read, and addresses are refused as not in
  // it.
  indexed_ = true;
}

// The checks on the text of the address come first, so a malformed one is refused before the file
// system is touched. A result has either a file or a reason, and callers test the file for empty.
FolderAssetStore::Resolved FolderAssetStore::resolve(const std::string& address) const {
  if (const std::string_view why = unsafeReason(address); !why.empty())
    return {{}, "refused: the address " + std::string(why)};
  if (!address.starts_with(root_)) return {{}, "refused: outside the asset root \"" + root_ + "\""};
  const std::string_view rest = std::string_view(address).substr(root_.size());
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = rest.find('/', start);
    // On the last component slash is npos, and substr cuts the oversized count at the end of the
    // text. For the rest "a//b" the components are "a" and then "", which is refused; so are a
    // bare root and a trailing slash.
    const std::string_view component = rest.substr(start, slash - start);
    if (component.empty() || component == ".") return {{}, "refused: an empty or \".\" path component"};
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  const std::filesystem::path relative{std::string(rest)};
  // Only names without a slash can be in the bundle folder. One that is not there goes on to the
  // index check like any other address.
  if (rest.find('/') == std::string_view::npos && !bundleFolder_.empty()) {
    std::filesystem::path bundled = bundleFolder_ / relative;
    if (isRegularFile(bundled)) return {std::move(bundled), {}};
  }
  if (!indexed_) return {{}, "refused: the address index has not been read yet"};
  // The index holds full addresses, root included, so the lookup uses address and not rest.
  if (!index_.contains(address)) return {{}, "refused: not in the address index"};
  std::filesystem::path file = assetFolder_ / relative;
  if (!isRegularFile(file)) return {{}, "no file at this address"};
  return {std::move(file), {}};
}

std::optional<std::string> FolderAssetStore::read(const std::string& address,
                                                  const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (in.is_open()) {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad()) return bytes;
  }
  reportOnce(address, "the file could not be read");
  return std::nullopt;
}

void FolderAssetStore::reportOnce(const std::string& address, std::string_view why) {
  // insert reports false for an address already in the set. The reason is not part of the key, so
  // a second failure of the same address for another reason is not logged.
  if (!reported_.insert(address).second) return;
  engine_.log().write("asset never delivered: " + address + " (" + std::string(why) + ")");
}

void FolderAssetStore::loadText(const std::string& address, TextDone done) {
  if (const std::string* bytes = bundled(address)) {
    // The stored text is copied, so the bundle can be asked for again. The lambda is mutable so
    // that it can move its own copy into the callback.
    deliveries_.post(0, [done = std::move(done), text = *bytes]() mutable { done(std::move(text)); });
    return;
  }
  Resolved r = resolve(address);
  if (r.file.empty()) return reportOnce(address, r.why);
  std::optional<std::string> text = read(address, r.file);
  // read has already reported the failure.
  if (!text) return;
  deliveries_.post(0, [done = std::move(done), text = std::move(*text)]() mutable { done(std::move(text)); });
}

void FolderAssetStore::loadTexture(const std::string& address, TextureDone done) {
  Resolved r = resolve(address);
  if (r.file.empty()) return reportOnce(address, r.why);
  const std::optional<std::string> bytes = read(address, r.file);
  if (!bytes) return;
  const std::optional<std::pair<int, int>> size = imageSize(*bytes);
  if (!size) return reportOnce(address, "not a PNG or JPEG image");
  if (size->first > Texture::kMaxSide || size->second > Texture::kMaxSide) {
    return reportOnce(address, "the image claims " + std::to_string(size->first) + " x " +
                                   std::to_string(size->second) + " pixels, more than " +
                                   std::to_string(Texture::kMaxSide) + " on a side");
  }
  auto texture = std::make_shared<Texture>();
  texture->width = size->first;
  texture->height = size->second;
  texture->address = address;
  // Converted to a pointer to const before it is queued, so the receiver cannot change the record
  // through it.
  deliveries_.post(0, [done = std::move(done), texture = std::shared_ptr<const Texture>(std::move(texture))] {
    done(texture);
  });
}

// The file is not opened here: a clip is delivered as soon as resolve finds a regular file at the
// address.
void FolderAssetStore::loadAudio(const std::string& address, AudioDone done) {
  Resolved r = resolve(address);
  if (r.file.empty()) return reportOnce(address, r.why);
  auto clip = std::make_shared<AudioClip>();
  clip->address = address;
  deliveries_.post(
      0, [done = std::move(done), clip = std::shared_ptr<const AudioClip>(std::move(clip))] { done(clip); });
}

}  // namespace plat
