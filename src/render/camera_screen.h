#pragma once
// CameraScreen: what a camera needs of the screen it draws for: the screen's
// size in world units and the screen manager that its draws are queued on.
// The screen manager answers it for itself.
#include <cstdint>

#include "core/dim3.h"

namespace render {

class ScrManagerFP;

class CameraScreen {
 public:
  virtual ~CameraScreen() = default;
  // The screen's width and height in world units (7200 x 4000 for a fight).
  virtual std::int32_t azieleMaximizedWidth() = 0;
  virtual std::int32_t azieleMaximizedHeight() = 0;
  // Half of each, as (width / 2, 0, height / 2).
  virtual arithmetic::Dim3 azieleMaximizeCenter() = 0;
  // Where the draws that the camera builds are queued.
  virtual ScrManagerFP* scrManager() = 0;
};

}  // namespace render
