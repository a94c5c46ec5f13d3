#pragma once
// ParticleImage: a sprite sheet that particles show. Particle images are stored shrunk, in a
// folder named by their scale in percent ("aura/particleImage/50/spark.png" is kept at half
// size), and drawn enlarged back by publishZoomRate().
#include <cstdint>
#include <string>

#include "media/scr.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace render {

class ParticleImage {
 public:
  // Throws core::FormatException (naming the path) when the folder holding the file is not a
  // whole number. A folder of 0 % or less would make the drawing zoom infinite: it is logged
  // and taken as 1 %.
  explicit ParticleImage(std::string path);

  std::string name;  // the path below the asset root
  Scr scr;           // centred, sections at half scale
  double azieleMinimizeRate = 1.0;
  std::int32_t azieleMinimizePercent = 100;

  // The zoom that brings the stored image back to the world's drawing scale.
  double publishZoomRate() const;
  // Waits until the sheet has loaded.
  plat::Task<> load(sys::InOutManagerFP* io);
};

}  // namespace render
