#include "render/stage_image.h"

#include <utility>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace Course {

StageImage::StageImage(std::string fullPath)
    : name(core::fullPathToFileNameAbsentExten(fullPath)), scr(fullPath, false, 1.0) {
  const std::string folder = core::ggetLastFolderOf(fullPath);
  if (!core::isInteger(folder))
    throw core::FormatException("a stage picture must lie in a folder named by its scale in percent: " +
                                fullPath);
  azieleMinimizePercent = core::toInt(folder);
  azieleMinimizeRate = azieleMinimizePercent / 100.0 * 0.25;
}

}  // namespace Course
