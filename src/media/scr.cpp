/*
 * Takes a sheet from the file system's cache and then answers for its sprites, section keys and
 * size. The lookups all go through the image pointer, which load sets, and give null while it is
 * null. The pointers they return lead into the shared sheet, not into this handle.
 */
#include "media/scr.h"

#include <utility>

#include "core/truncate.h"
#include "media/in_out_manager_fp.h"
#include "media/zorq_image_fp.h"
#include "system/const.h"

namespace render {

Scr::Scr(std::int32_t width, std::int32_t height) : width(width), height(height), wid(width), hei(height) {}

Scr::Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate)
    : pathFromAsset(std::move(pathFromAsset)), middleCenteredMode(middleCenteredMode), secRate(secRate) {}

plat::Task<> Scr::load(sys::InOutManagerFP* io, std::optional<SectionMap> searchSec) {
  image = co_await io->imageIO(pathFromAsset, std::move(searchSec), middleCenteredMode, secRate);
  wid = image->wid();
  hei = image->hei();
  // The whole-number size drops any fraction, and the maximized sizes are worked out from it, not
  // from wid and hei.
  width = core::truncToInt(wid);
  height = core::truncToInt(hei);
  image->recycle();
}

const SpriteWithOption* Scr::spriteWithOption() const {
  return image ? image->defaultSpriteWithOption() : nullptr;
}

const plat::Sprite* Scr::sprite() const {
  const SpriteWithOption* s = spriteWithOption();
  return s ? &s->sprite : nullptr;
}

const SpriteWithOption* Scr::spriteWithOption(std::string_view sectionKey) const {
  return spriteWithOption(sectionKey, nullptr);
}

const SpriteWithOption* Scr::spriteWithOption(std::string_view sectionKey,
                                              std::string_view* storedKey) const {
  // Cleared before the first return, so a failed lookup cannot leave the caller an older key.
  if (storedKey) *storedKey = {};
  if (!image) return nullptr;
  if (sectionKey.empty()) {
    const SpriteWithOption* main = spriteWithOption();
    if (main && storedKey) *storedKey = image->mainSecKey;
    return main;
  }
  // Looked up by the view itself: no key text is made.
  const auto* entry = image->sprites.findEntryLike(sectionKey);
  if (!entry) return nullptr;
  // The map's own key, not the caller's text, which may be gone sooner.
  if (storedKey) *storedKey = entry->first;
  return &entry->second;
}

const std::string* Scr::decideSectionKey(std::int64_t frame) const {
  return image ? image->decideSectionKey(frame) : nullptr;
}

std::int32_t Scr::azieleMaximizedWidth() const {
  return Const::Const::azieleMaximize(width);
}
std::int32_t Scr::azieleMaximizedHeight() const {
  return Const::Const::azieleMaximize(height);
}

}  // namespace render
