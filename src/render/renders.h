#pragma once
// Renders: the draw back end that every screen manager publishes into. One per run: one pool of
// platform sprite renderers and one 16:9 drawing box serve every screen manager, and a
// renderer's age counts the publishes of any of them (so one screen manager publishes per
// frame: the one of the screen in front).
//
// Publishing a request (called by ScrManagerFP::publish, in queue order):
//
//   genGLinputs    the request as platform values: mirror and rotation (a section stored
//                  mirrored flips the destination's mirror and negates its turn), culling
//                  (zoom or alpha <= 0 draws nothing), the turn in degrees, the flash colour,
//                  power and alpha clamped to 0..1
//   renderSprite   the key's renderer (its own; else the one hidden last; else a new one),
//                  shown, and set: sprite, position, scale, rotation, colour, alpha
//
// then disableCheck of every pooled renderer, in the order they were made, ages the ones whose
// key was not drawn.
//
// Keys are interned in this back end's key table (render_key.h) and hold their renderer, so a
// publish reaches each renderer in one step, and the free pool (dead_renderers.h) gives a
// renderer back to its own key in one step too: a steady publish reads no key text.
//
// Where a sprite goes: the logical screen of 900 x 500 is mapped onto the drawing box, the
// largest 16:9 rectangle centred in the platform's main view (a view narrower than 16:9 keeps
// its width, and everything, sprites included, shrinks by ZOOM); z orders by depth plus a tenth
// of the queue position, so a request queued n places later wins against one up to n / 10
// deeper.
//
// Lifetime: the platform renderers outlive this object, and this object every screen manager
// that publishes into it. The most recently made Renders that still exists is current(), the
// one a screen manager publishes into unless it is given another.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dim3.h"
#include "core/map.h"
#include "render/common_renderer.h"
#include "render/dead_renderers.h"
#include "render/fight_material_type.h"
#include "render/kelvane_sprite_renderer.h"
#include "render/open_gl_input.h"
#include "render/queued_draw.h"

namespace plat {
class SpriteRenderers;
}

namespace render {

class Renders {
 public:
  // The upright direction in image coordinates (y downward).
  static constexpr arithmetic::Dim3 vertical{0.0, -1.0, 0.0};
  // The name of every renderer's object.
  static constexpr std::string_view kSpriteObjectName = "Sprite";

  explicit Renders(plat::SpriteRenderers& platform);
  // Frees the pooled platform renderers.
  ~Renders();
  Renders(const Renders&) = delete;
  Renders& operator=(const Renders&) = delete;

  static Renders* current() { return current_; }

  // The drawing box in world units, worked out from the main view on the first read of either.
  double WIDTH();
  double HEIGHT();
  void widheidec();

  // Takes the ten sprite materials. Before it, renderers are given no material (the platform
  // then draws them plain).
  void prepare(const RenderMaterials& from);
  bool isPrepared() const { return prepared_; }

  // Queues a request on its destination's screen manager, under key when it is one of that
  // manager's keys, else under srkey interned there.
  static void gcopyTo(const CommonRenderer::F& from, const CommonRenderer::T& to, RenderKey key,
                      std::string_view srkey, bool windowEffectTarget);
  // Whether the destination is culled: zoom or alpha <= 0 draws nothing.
  static bool culled(const RenderToInfo& d) { return d.zoomX <= 0 || d.zoomY <= 0 || d.alpha.value() <= 0; }
  static bool culled(const QueuedDraw& d) { return d.zoomX <= 0 || d.zoomY <= 0 || d.alpha.value() <= 0; }
  // nullopt when the request is culled. The input refers to the given source.
  std::optional<OpenGLinput> genGLinputs(const CommonRenderer::F& from, const CommonRenderer::T& to,
                                         RenderKey key, std::int32_t addedAt) const;
  // The same for a request as its screen manager queued it, on a screen of scrW x scrH.
  std::optional<OpenGLinput> genGLinputs(const QueuedDraw& draw, const QueuedLooks& looks,
                                         std::int32_t addedAt, std::int32_t scrW, std::int32_t scrH) const;
  void renderSprite(const OpenGLinput& glin);
  // Ages every pooled renderer, in the order of `sprites`.
  void disableCheckAll();

  plat::SpriteRenderers& platform() const { return platform_; }
  // Every renderer made so far, visible or hidden.
  std::int32_t pooledCount() const { return static_cast<std::int32_t>(pool_.size()); }

  // 1 unless the view is narrower than 16:9. Set with the box.
  float ZOOM = 1.0f;
  RenderMaterials materials;
  // The render keys drawn here.
  RenderKeys& renderKeys() { return keys_; }

  // Every pooled renderer under the key it last drew, looked up by the key's text.
  class KeyedRenderers {
   public:
    explicit KeyedRenderers(const RenderKeys& keys) : keys_(keys) {}
    // The key's renderer; nullptr for a key without one.
    KelvaneSpriteRenderer* get(std::string_view srkey) const {
      const RenderKey key = keys_.find(srkey);
      return key ? key.entry_->renderer : nullptr;
    }

   private:
    const RenderKeys& keys_;
  };
  KeyedRenderers sprites{keys_};
  // Hidden renderers free for reuse; the last one goes first.
  DeadRenderers deadSprites;

 private:
  KelvaneSpriteRenderer& rendererFor(const OpenGLinput& glin);
  void useMaterial(KelvaneSpriteRenderer& r, const FightMaterialType* type);

  plat::SpriteRenderers& platform_;
  RenderKeys keys_;
  std::vector<std::unique_ptr<KelvaneSpriteRenderer>> pool_;
  double _WIDTH = -1.0;
  double _HEIGHT = -1.0;
  bool prepared_ = false;
  Renders* previous_;
  static inline Renders* current_ = nullptr;
};

}  // namespace render
