/*
 * Requests one image and stores it from a callback.
 */
#include "boot/load_test.h"

#include <string>

#include "boot/zorq_system.h"
#include "media/in_out_manager_fp.h"

namespace Main {

void LoadTest::exec() {
  ZORQ->io->assetStore().loadTexture(
      ZORQ->io->assetPath(kFaceImage),
      [this, alive = std::weak_ptr<char>(alive_)](std::shared_ptr<const plat::Texture> loaded) {
        // Tested before the member is touched, since the callback's captured this may have gone.
        if (alive.expired()) return;
        texture = std::move(loaded);
      });
}

}  // namespace Main
