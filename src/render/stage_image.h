#pragma once
// StageImage: a stage picture as the stage image catalogue makes it, one per picture file. The
// catalogue only creates it; the stages read the picture and its side file when a stage is
// prepared, which belongs with the stages themselves.
//
// Stage pictures lie in a folder named by their scale in percent: "stage/50/castle.jpg" has the
// percent 50 and the rate 50 / 100 x 0.25 = 0.125 from world units to its pixels.
#include <cstdint>
#include <string>

#include "media/scr.h"

namespace Course {

class StageImage {
 public:
  // Throws core::FormatException (naming the path) when the folder holding the picture is not
  // a whole number.
  explicit StageImage(std::string fullPath);

  std::string name;  // the file name without its extension
  render::Scr scr;   // not read yet
  double azieleMinimizeRate = 1.0;
  std::int32_t azieleMinimizePercent = -1;
  bool loaded = false;
};

}  // namespace Course
