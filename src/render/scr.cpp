/*
 * Fetches a sheet through the file system and copies its size out, so wid and hei stay 0 until a
 * first load completes.
 */
#include "render/scr.h"

#include <utility>

#include "system/in_out_manager_fp.h"
#include "system/zorq_image_fp.h"

namespace render {

Scr::Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate)
    : pathFromAsset(std::move(pathFromAsset)), middleCenteredMode(middleCenteredMode), secRate(secRate) {}

plat::Task<> Scr::load(sys::InOutManagerFP* io, std::optional<SectionMap> searchSec) {
  // If this await throws, image and both sizes keep their earlier values.
  image = co_await io->imageIO(pathFromAsset, std::move(searchSec), middleCenteredMode, secRate);
  wid = image->wid();
  hei = image->hei();
  image->recycle();
}

}  // namespace render
