/*
 * Loads a sprite sheet in steps that wait on the asset store, then cuts its sprites. The texture's
 * size bounds the sections, the section keys feed the default animation, and the sprites are cut
 * last from texture and sections together, so the order in load matters. The steps are coroutines
 * and the sheet may be destroyed while one is suspended, so they check a liveness token before
 * touching members again. In the shared-texture mode, sheets also coordinate through one per-boot
 * state.
 */
#include "media/zorq_image_fp.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/callback_wait.h"
#include "platform/engine.h"
#include "platform/waits.h"

namespace sys {

namespace {

constexpr std::string_view kSectionSuffix = "_sec.txt";
constexpr std::string_view kSequenceSuffix = "_seq.txt";
constexpr std::int32_t kDefaultUnitFrames = 4;

// Rethrows a side file's parse error with the file and line in front, keeping its kind.
[[noreturn]] void rethrowAt(const std::string& where) {
  // The bare throw needs an exception in flight, so this may be called only from inside a catch
  // handler. An error of a kind not listed below leaves unchanged, without the position in front.
  try {
    throw;
  } catch (const core::ArgumentOutOfRangeException& e) {
    throw core::ArgumentOutOfRangeException(where + ": " + e.what());
  } catch (const core::FormatException& e) {
    throw core::FormatException(where + ": " + e.what());
  } catch (const core::OverflowException& e) {
    throw core::OverflowException(where + ": " + e.what());
  }
}

// Call this after a wait and before the next use of a member. It throws rather than returns, so
// that load stops too instead of starting its next step on a destroyed sheet.
void ensureAlive(const std::weak_ptr<char>& alive) {
  if (alive.expired()) throw core::IllegalStateException("a sheet was destroyed while it loaded");
}

}  // namespace

ZorqImageFP::ZorqImageFP(InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode)
    : io(io), pathFromAsset(std::move(pathFromAsset)), middleCenteredMode(middleCenteredMode) {}

// The launch mode is left as it is: if the mode is on, the next sheet to load becomes the first
// one again. Sheets already loaded keep the texture they hold.
void ZorqImageFP::resetSharedTexture() {
  SharedTexture& shared = sharedTexture();
  shared.firstLoaded = false;
  shared.settled = false;
  shared.testTexture.reset();
}

std::string ZorqImageFP::sidePath(std::string_view texturePath, std::string_view suffix) {
  return core::replaceAll(core::replaceAll(std::string(texturePath), ".png", suffix), ".jpg", suffix);
}

// The pointer reaches into the sprites map, so fetch it again after createSprites or resetSection.
const plat::Sprite* ZorqImageFP::defaultSprite() const {
  const render::SpriteWithOption* s = defaultSpriteWithOption();
  return s ? &s->sprite : nullptr;
}

plat::Task<> ZorqImageFP::load(double secRate) {
  co_await readTexture(io, pathFromAsset);
  co_await readSection(io, pathFromAsset, middleCenteredMode, secRate);
  co_await readSequence(io, pathFromAsset);
  createSprites();
}

plat::Task<> ZorqImageFP::readTexture(InOutManagerFP* io, std::string pathFromAsset) {
  filename = io->filePath(Kelvane::LoadType::ASSETS, pathFromAsset);
  io->engine().log().write("loadingImage: " + filename);
  // The wait may outlast the sheet (its load can run on another host): from here on the sheet
  // is touched only while it is alive.
  const std::weak_ptr<char> alive = alive_;
  SharedTexture& shared = io->engine().perBoot().get<SharedTexture>();
  if (shared.remoteLaunchMode == kOneTextureMode) {
    if (!shared.firstLoaded) {
      // Set before the wait, so that a sheet whose load starts meanwhile takes the other branch
      // instead of loading a second texture.
      shared.firstLoaded = true;
      plat::CallbackWait<std::shared_ptr<const plat::Texture>> first(filename, kTextureTimeoutFrames);
      io->assetStore().loadTexture(filename, first.callback());
      // The first sheet's texture is every sheet's, whether or not this sheet still wants it.
      if (co_await first == plat::CallbackOutcome::Delivered) shared.testTexture = first.value();
      // Set after a timeout as well, and before the liveness check: the other sheets wait on this
      // flag with no limit of their own, and would hang if this sheet's end skipped it.
      shared.settled = true;
    } else {
      // The condition captures the per-boot state and not the sheet, so it can still be evaluated
      // once the sheet is gone.
      auto settled = plat::waitUntil([&shared] { return shared.settled; });
      co_await settled;
    }
    ensureAlive(alive);
    texture = shared.testTexture;
    co_return;
  }
  plat::CallbackWait<std::shared_ptr<const plat::Texture>> arrived(filename, kTextureTimeoutFrames);
  arrived.watch(alive);
  io->assetStore().loadTexture(filename, arrived.callback());
  const plat::CallbackOutcome outcome = co_await arrived;
  ensureAlive(alive);
  // A texture that never came leaves the sheet without one: its sections and sprites are cut
  // from an empty texture and show nothing.
  if (outcome == plat::CallbackOutcome::Delivered) texture = std::move(arrived.value());
}

plat::Task<> ZorqImageFP::readSection(InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode,
                                      double secRate) {
  const std::string secPath = sidePath(pathFromAsset, kSectionSuffix);
  if (io->existsInAssets(secPath)) {
    const std::weak_ptr<char> alive = alive_;
    // One read serves both the sections and the main key.
    const std::vector<std::string> lines = co_await io->readData(Kelvane::LoadType::ASSETS, secPath);
    ensureAlive(alive);
    const std::string where = io->assetPath(secPath);
    struct Value {
      std::string text;
      int line;
    };
    core::Map<std::string, Value> values;
    // Blank lines are counted before they are skipped, so the numbers in messages match the file.
    int lineNumber = 0;
    for (const std::string& line : lines) {
      ++lineNumber;
      if (core::trim(line).empty()) continue;
      const std::vector<std::string_view> pieces = core::detail::splitViews(line, ":");
      if (pieces.size() < 2) {
        throw core::FormatException(where + ": line " + std::to_string(lineNumber) +
                                    " is not \"key: value\": \"" + line + "\"");
      }
      // A repeated key keeps its last line and that line's number; the numbers of the earlier line
      // are never parsed. Text after a second colon is dropped.
      values.set(core::trim(pieces[0]), Value{core::trim(pieces[1]), lineNumber});
    }
    SectionMap sections;
    // Only a sheet's own texture tells where its edges are (the shared-texture test mode shows
    // another sheet's).
    const plat::Texture* sheet = texture && texture->address == filename ? texture.get() : nullptr;
    for (const auto& [key, value] : values) {
      const std::string at = where + ": line " + std::to_string(value.line);
      render::SectionProp section;
      try {
        section = render::SectionProp(value.text, secRate);
      } catch (const core::KelvaneError&) {
        rethrowAt(at);
      }
      // For example, a section at x 100 and 64 wide ends at 164, so a sheet 128 wide refuses it.
      // Without a texture of its own the sheet skips this test.
      if (sheet && !section.liesWithin(*sheet)) {
        io->engine().log().write(at + ": the section \"" + key + "\" (" + section.rectangleText() +
                                 ") lies outside the sheet's " + std::to_string(sheet->width) + " x " +
                                 std::to_string(sheet->height) + " pixels: refused");
        continue;
      }
      sections.set(key, section);
    }
    // Assigned after the whole file has parsed, so a bad line leaves the previous sections in
    // place.
    sepaPropMap = std::move(sections);
    // Taken from the first line even when its section was refused above; the main key then names
    // no section and the default sprite is null.
    mainSecKey = lines.empty()
                     ? std::string()
                     : core::trim(std::string_view(lines.front()).substr(0, lines.front().find(':')));
  }
  // Reached without a section file, or when no section was accepted. Sections the sheet already
  // holds are kept if there is no file.
  if (sepaPropMap.empty()) {
    render::SectionProp whole;
    const plat::Texture none;
    const plat::Texture& sheet = texture ? *texture : none;
    if (middleCenteredMode) {
      whole.setScrCenteredMid(sheet);
    } else {
      whole.setScrCenteredLT(sheet);
    }
    sepaPropMap.set("main", whole);
    mainSecKey = "main";
  }
}

plat::Task<> ZorqImageFP::readSequence(InOutManagerFP* io, std::string pathFromAsset) {
  const std::string seqPath = sidePath(pathFromAsset, kSequenceSuffix);
  if (io->existsInAssets(seqPath)) {
    const std::weak_ptr<char> alive = alive_;
    const std::vector<std::string> lines = co_await io->readData(Kelvane::LoadType::ASSETS, seqPath);
    ensureAlive(alive);
    try {
      sequence = render::ScrAnimationSequence(lines);
    } catch (const core::KelvaneError&) {
      rethrowAt(io->assetPath(seqPath));
    }
    co_return;
  }
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(sepaPropMap.Count()));
  for (const auto& [key, section] : sepaPropMap) keys.push_back(key);
  // Sorting makes the animation independent of the map's own order. The comparison is by
  // character, so "walk10" plays before "walk2"; numbers in keys need leading zeros to play in
  // sequence.
  std::sort(keys.begin(), keys.end());
  std::vector<render::ScrAnimationUnit> units;
  units.reserve(keys.size());
  for (std::string& key : keys)
    units.push_back(render::ScrAnimationUnit::unit(std::move(key), kDefaultUnitFrames));
  sequence = render::ScrAnimationSequence(std::move(units));
}

// Needs texture and sepaPropMap to be final, since later changes to either do not reach sprites
// already cut. The old sprites are dropped first, so pointers to them end here.
void ZorqImageFP::createSprites() {
  sprites.Clear();
  core::Map<std::string, render::SpriteWithOption> cut;
  cut.reserve(sepaPropMap.Count());
  for (const auto& [key, section] : sepaPropMap) cut.set(key, section.createSprite(texture));
  sprites = std::move(cut);
}

// The main key and the sequence stay as they were, so the new map should use the same keys: a main
// key missing from it makes the default sprite null. These sections are not tested against the
// sheet's edges.
void ZorqImageFP::resetSection(SectionMap sectionProps) {
  sepaPropMap = std::move(sectionProps);
  createSprites();
}

}  // namespace sys
