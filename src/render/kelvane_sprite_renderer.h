#pragma once
// KelvaneSpriteRenderer: one pooled platform sprite renderer and the render key it serves.
//
// A renderer ages by the publishes in which its key is not drawn: drawn, it shows the new
// sprite; after one publish without a draw it still shows the old one (a key may skip a frame
// without flickering); after the second it is hidden and free for any new key (renders.h).
#include <cstdint>
#include <string>

#include "render/render_key.h"

namespace plat {
class SpriteRenderer;
class SpriteRenderers;
}  // namespace plat

namespace render {

class FightMaterialType;
class Renders;

class KelvaneSpriteRenderer {
 public:
  // Publishes without a draw after which a renderer is hidden.
  static constexpr std::int32_t kHideAfter = 2;

  KelvaneSpriteRenderer(std::string srkey, plat::SpriteRenderer* spriteRenderer,
                        const FightMaterialType* fightMaterialType)
      : srkey(std::move(srkey)), spriteRenderer(spriteRenderer), fightMaterialType(fightMaterialType) {}

  // Once per publish, after the draws: counts one more publish without a draw and hides the
  // renderer into the back end's free pool once that count exceeds kHideAfter. A hidden one is
  // left alone.
  void disableCheck(Renders& renders);
  // Frees the platform renderer and its object; nothing calls it during play.
  void destroy(plat::SpriteRenderers& platform);

  std::string srkey;
  plat::SpriteRenderer* spriteRenderer;
  bool disable = false;
  const FightMaterialType* fightMaterialType;
  std::int32_t noDrawFrame = 0;

 private:
  friend class Renders;
  friend class DeadRenderers;
  // The key the renderer serves, whose entry points back at it.
  detail::RenderKeyEntry* key_ = nullptr;
  // Its neighbours in the back end's free pool while it is hidden.
  KelvaneSpriteRenderer* deadPrev_ = nullptr;
  KelvaneSpriteRenderer* deadNext_ = nullptr;
  bool inDeadPool_ = false;
};

}  // namespace render
