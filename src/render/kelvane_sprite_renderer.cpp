/*
 * Retires a pooled sprite renderer that goes undrawn, and releases its platform object on request.
 */
#include "render/kelvane_sprite_renderer.h"

#include "platform/sprite_renderer.h"
#include "render/renders.h"

namespace render {

void KelvaneSpriteRenderer::disableCheck(Renders& renders) {
  if (disable) return;
  ++noDrawFrame;
  // Counts 1 and 2 pass; 3 hides it.
  if (noDrawFrame > kHideAfter) {
    spriteRenderer->setActive(false);
    disable = true;
    renders.deadSprites.push_back(this);
  }
}

void KelvaneSpriteRenderer::destroy(plat::SpriteRenderers& platform) {
  // Makes a repeated destroy harmless.
  if (!spriteRenderer) return;
  platform.destroy(*spriteRenderer);
  spriteRenderer = nullptr;
}

}  // namespace render
