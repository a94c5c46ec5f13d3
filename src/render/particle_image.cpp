/*
 * Reads the scale of a particle image from the name of its folder and derives from it the zoom
 * that undoes the shrinking.
 */
#include "render/particle_image.h"

#include <optional>
#include <utility>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "system/const.h"

namespace render {

namespace {
std::int32_t percentOf(const std::string& path) {
  const std::string folder = core::ggetLastFolderOf(path);
  if (!core::isInteger(folder))
    throw core::FormatException("a particle image must lie in a folder named by its scale in percent: " +
                                path);
  const std::int32_t percent = core::toInt(folder);
  if (percent >= 1) return percent;
  core::log::write("particle image in a folder of " + std::to_string(percent) + " %, taken as 1 %: " + path);
  return 1;
}
}  // namespace

// Members are initialised in the order of their declaration: name copies the path before scr moves
// it away, and the percent is therefore taken from name.
ParticleImage::ParticleImage(std::string path)
    : name(path), scr(std::move(path), true, 0.5), azieleMinimizePercent(percentOf(name)) {
  azieleMinimizeRate = azieleMinimizePercent / 100.0;
}

double ParticleImage::publishZoomRate() const {
  // A folder of 50 gives a rate of 0.5, so the zoom is twice the constant.
  return Const::Const::azieleMinimizeRatee() / azieleMinimizeRate;
}

plat::Task<> ParticleImage::load(sys::InOutManagerFP* io) {
  co_await scr.load(io, std::nullopt);
}

}  // namespace render
