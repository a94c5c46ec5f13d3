/*
 * Reads a stage picture and works out its size and walkable rectangle in world units. percentOf
 * takes the scale from the folder name, the constructor turns it into a rate, and load then reads
 * the picture, sets the rectangle to its whole area and lets the side file override either corner.
 * Malformed side file lines are logged and skipped, so they do not stop a load.
 */
#include "render/stage_image.h"

#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "system/const.h"

namespace course {

namespace {

constexpr std::string_view kPictureEnding = ".jpg";
constexpr std::string_view kSideFileEnding = "_def.txt";

// The result is a view into the caller's text and must not outlive it; text of nothing but
// whitespace gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// "x, y" as two numbers, or the reason it is not.
core::checked::Parsed<StageImage::Corner> cornerOf(std::string_view value) {
  using Parsed = core::checked::Parsed<StageImage::Corner>;
  // Exactly one comma is accepted, so "1, 2, 3" fails instead of losing its third number.
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos || value.find(',', comma + 1) != std::string_view::npos)
    return Parsed::fail(core::checked::quoted(value) + " is not two numbers \"x, y\"");
  const auto x = core::checked::parseFiniteDouble(trimmed(value.substr(0, comma)));
  if (!x) return Parsed::fail(x.problem);
  const auto y = core::checked::parseFiniteDouble(trimmed(value.substr(comma + 1)));
  if (!y) return Parsed::fail(y.problem);
  return Parsed::of(StageImage::Corner{*x, *y});
}

}  // namespace

std::optional<std::int32_t> StageImage::percentOf(std::string_view fullPath) {
  // The folder is the piece of the path before the file name.
  std::string_view folder;
  // "stage/50/castle.jpg" is cut to "stage/50" and then to "50"; in "50/castle.jpg" there is no
  // second slash and "50" stands as it is.
  if (const std::size_t slash = fullPath.rfind('/'); slash != std::string_view::npos) {
    folder = fullPath.substr(0, slash);
    if (const std::size_t before = folder.rfind('/'); before != std::string_view::npos)
      folder.remove_prefix(before + 1);
  }
  const auto percent = core::checked::parseInt32(trimmed(folder));
  if (!percent) {
    core::log::write("stage picture left out: " + std::string(fullPath) +
                     ": its folder must be named by its scale in percent (" + percent.problem + ")");
    return std::nullopt;
  }
  if (*percent >= 1) return *percent;
  core::log::write("stage picture in a folder of " + std::to_string(*percent) +
                   " %, taken as 1 %: " + std::string(fullPath));
  return 1;
}

// Members are initialised in the order of their declaration, so name is read from fullPath before
// scr moves it away. Declaring scr first would break that.
StageImage::StageImage(std::string fullPath, std::int32_t percent)
    : name(core::fullPathToFileNameAbsentExten(fullPath)),
      scr(std::move(fullPath), false, 1.0),
      azieleMinimizeRate(percent / 100.0 * 0.25),
      azieleMinimizePercent(percent) {}

double StageImage::publishZoomRate() const {
  return Const::Const::azieleMinimizeRatee() / azieleMinimizeRate;
}

std::string StageImage::sideFilePath() const {
  std::string_view path = scr.pathFromAsset;
  if (path.ends_with(kPictureEnding)) path.remove_suffix(kPictureEnding.size());
  return std::string(path) + std::string(kSideFileEnding);
}

plat::Task<> StageImage::load(sys::InOutManagerFP* io) {
  if (loaded) co_return;
  co_await scr.load(io, std::nullopt);
  // The corners need the picture's size, so they come after its load, and before the side file,
  // which replaces only those it names.
  worldLT = {0.0, 0.0};
  worldRB = {worldWidth() - 1.0, worldHeight() - 1.0};
  const std::string side = sideFilePath();
  if (io->existsInAssets(side)) {
    core::log::write(side + "| Stage定義書 Load");
    const std::vector<std::string> lines = co_await io->readData(sys::InOutManagerFP::LoadType::ASSETS, side);
    applySideFile(readSideFile(lines, side));
  }
  // Set last, so a load that throws on the way can be tried again.
  loaded = true;
}

StageImage::SideFile StageImage::readSideFile(const std::vector<std::string>& lines,
                                              std::string_view source) {
  SideFile side;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    // Blank lines count too, so that a logged number matches the file.
    ++lineNumber;
    if (trimmed(line).empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      core::checked::logAt(source, lineNumber, "skipped: no \":\" in " + core::checked::quoted(line));
      continue;
    }
    const std::string_view key = trimmed(std::string_view(line).substr(0, colon));
    // Keys are matched by exact case; "lt" is ignored like any unknown key.
    std::optional<Corner>* corner = key == "LT" ? &side.lt : key == "RB" ? &side.rb : nullptr;
    if (!corner) continue;
    std::string_view value = std::string_view(line).substr(colon + 1);
    if (const std::size_t second = value.find(':'); second != std::string_view::npos)
      value = value.substr(0, second);
    const auto parsed = cornerOf(trimmed(value));
    if (!parsed) {
      core::checked::logAt(source, lineNumber, "skipped: " + std::string(key) + ": " + parsed.problem);
      continue;
    }
    *corner = *parsed;
  }
  return side;
}

// At percent 50 worldRate() is 8, so an RB of 4796, 1916 becomes 9592, 3832 in world units. A
// corner the file did not give keeps its default.
void StageImage::applySideFile(const SideFile& side) {
  const auto toWorld = [this](const Corner& pixels) {
    return Corner{pixels[0] * 0.25 * worldRate(), pixels[1] * 0.25 * worldRate()};
  };
  if (side.lt) {
    worldLT = toWorld(*side.lt);
    worldLTRBchanged = true;
  }
  if (side.rb) {
    worldRB = toWorld(*side.rb);
    worldLTRBchanged = true;
  }
}

}  // namespace course
