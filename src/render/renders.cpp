/*
 * Turns draw requests into calls on pooled platform sprites. A request goes through gcopyTo into
 * its screen manager's queue; genGLinputs resolves it to an OpenGLinput, or to nothing when it is
 * culled; renderSprite applies that to the renderer its key holds. Key entry and renderer point at
 * each other, and rendererFor keeps both ends in step when a free renderer changes keys. The
 * materials given to prepare must be there before anything is drawn, since useMaterial reads them.
 */
#include "render/renders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/angle_ext.h"
#include "core/dim3_ext.h"
#include "platform/sprite_renderer.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace render {

// previous_ takes the old current_ in the initializer list, before the body overwrites it; the
// destructor puts it back.
Renders::Renders(plat::SpriteRenderers& platform) : platform_(platform), previous_(current_) {
  current_ = this;
}

Renders::~Renders() {
  for (auto& r : pool_) r->destroy(platform_);
  if (current_ == this) current_ = previous_;
}

// A negative _WIDTH means not measured yet; one widheidec() call fills both sizes and ZOOM.
double Renders::WIDTH() {
  if (_WIDTH < 0) widheidec();
  return _WIDTH;
}

double Renders::HEIGHT() {
  if (_HEIGHT < 0) widheidec();
  return _HEIGHT;
}

// Fits the largest 16:9 area into the view. A 20 x 9 view (180 >= 144) gives 16 x 9 at ZOOM 1; a
// 12 x 9 view (108 < 144) gives 12 x 6.75 at ZOOM 0.75.
void Renders::widheidec() {
  const plat::SpriteRenderers::WorldRect& view = platform_.mainViewWorld();
  const double w = view.width();
  const double h = view.height();
  if (9 * w >= 16 * h) {
    _WIDTH = 16 * h / 9;
    _HEIGHT = h;
    ZOOM = 1.0f;
  } else {
    _WIDTH = w;
    _HEIGHT = 9 * w / 16;
    ZOOM = static_cast<float>((9 * w) / (16 * h));
  }
}

void Renders::prepare(const RenderMaterials& from) {
  materials = from;
  prepared_ = true;
}

void Renders::gcopyTo(const CommonRenderer::F& from, const CommonRenderer::T& to, RenderKey key,
                      std::string_view srkey, bool windowEffectTarget) {
  // The destination must name a screen manager here, as it is dereferenced unchecked. adopt() then
  // swaps a key of another table for this table's key of the same text.
  ScrManagerFP& sm = *to.toInfo.sm;
  sm.enqueue(from, to, sm.renderKeys().adopt(key, srkey), windowEffectTarget);
}

std::optional<OpenGLinput> Renders::genGLinputs(const CommonRenderer::F& from, const CommonRenderer::T& to,
                                                RenderKey key, std::int32_t addedAt) const {
  QueuedDraw draw;
  QueuedLooks looks;
  draw.set(key, from.spriteWithOption, to.toInfo, looks);
  const ScrManagerFP* sm = to.toInfo.sm;
  return genGLinputs(draw, looks, addedAt, sm ? sm->arg.width : 0, sm ? sm->arg.height : 0);
}

std::optional<OpenGLinput> Renders::genGLinputs(const QueuedDraw& d, const QueuedLooks& looks,
                                                std::int32_t addedAt, std::int32_t scrW,
                                                std::int32_t scrH) const {
  const SpriteWithOption* section = d.sprite();
  bool xrev = d.xrev();
  double rot = d.rot(looks);
  // A section stored mirrored: (not xrev, -rot), as CommonRenderer::T::reversedXrevRot.
  if (section && section->option.mirror) {
    xrev = !xrev;
    rot = -rot;
  }

  // Culling sees the draw as it was queued, before the mirror correction above.
  if (culled(d)) return std::nullopt;

  OpenGLinput glin;
  glin.sprite = section ? &section->sprite : nullptr;
  glin.key = d.key;
  glin.depth = d.depth;
  glin.addedAt = addedAt;
  glin.scale = 1.0;
  glin.scrW = scrW;
  glin.scrH = scrH;
  glin.posX = d.posX;
  glin.posY = d.posY;
  glin.xrev = xrev;
  // The section's own lean, then the destination's turn in whole degrees. A section whose
  // top-fix point is its centre has no upright direction: it counts as upright.
  const double lean = section ? section->option.lean : 0.0;
  // A lean of pi/2 with no turn gives -90 unmirrored and 90 mirrored; renderSprite negates it once
  // more.
  glin.rot = (lean * 180 / std::numbers::pi + body::AngleExt::deg(rot)) * (xrev ? 1 : -1);
  const Flash flash = d.flash(looks);
  const Color& c = flash.color();
  glin.flashR = c.saturateOneR();
  glin.flashG = c.saturateOneG();
  glin.flashB = c.saturateOneB();
  glin.flashP = flash.saturatePower();
  glin.alpha = d.alpha.saturate();
  glin.zoomX = d.zoomX;
  glin.zoomY = d.zoomY;
  const FightMaterialType* mat = d.matType(looks);
  // A null material survives the queue, and useMaterial dereferences the type, so it becomes
  // DEFAULT here.
  glin.matType = mat ? mat : &FightMaterialType::DEFAULT;
  return glin;
}

void Renders::useMaterial(KelvaneSpriteRenderer& r, const FightMaterialType* type) {
  r.fightMaterialType = type;
  r.spriteRenderer->setMaterial(type->matForFightSupplier(materials));
}

KelvaneSpriteRenderer& Renders::rendererFor(const OpenGLinput& glin) {
  detail::RenderKeyEntry& key = *glin.key.entry_;
  // A hidden renderer stays with its key until another key takes it, so a key that returns in time
  // gets its own sprite back.
  if (key.renderer) return *key.renderer;
  KelvaneSpriteRenderer* r;
  if (!deadSprites.empty()) {
    r = deadSprites.back();
    deadSprites.pop_back();
    // Its old key has no renderer any more.
    if (r->key_) r->key_->renderer = nullptr;
    r->srkey = key.text;
  } else {
    plat::SpriteRenderer& made = platform_.create(kSpriteObjectName);
    // pool_ owns the renderer; keys and deadSprites hold plain pointers to it.
    pool_.push_back(std::make_unique<KelvaneSpriteRenderer>(key.text, &made, glin.matType));
    r = pool_.back().get();
  }
  r->key_ = &key;
  key.renderer = r;
  r->spriteRenderer->setKey(r->srkey);
  useMaterial(*r, glin.matType);
  return *r;
}

void Renders::renderSprite(const OpenGLinput& glin) {
  if (!glin.sprite || !glin.key) return;
  KelvaneSpriteRenderer& r = rendererFor(glin);
  if (glin.matType != r.fightMaterialType) useMaterial(r, glin.matType);
  if (r.disable) {
    r.spriteRenderer->setActive(true);
    r.disable = false;
    // Without this, a renderer on screen could still be handed to another key.
    deadSprites.remove(&r);
  }
  r.noDrawFrame = 0;

  plat::SpriteRenderer& s = *r.spriteRenderer;
  s.setSprite(*glin.sprite);
  const double W = WIDTH();
  const double H = HEIGHT();
  // Moves the origin from the top left to the centre and turns y upward: posX 0 lands at -W/2,
  // posY 0 at +H/2.
  const float x = static_cast<float>(W * (glin.posX / CameraR::WIDTH) - W * 0.5);
  const float y = static_cast<float>(H * 0.5 - (glin.posY / CameraR::HEIGHT) * H);
  // Single precision where the sort distance has always been computed so: the tenth of the
  // queue position, and the scaling of the sum.
  const float queueShare = 0.1f * static_cast<float>(glin.addedAt);
  const double distance = glin.depth + queueShare - CameraR::CAMERA_MIN_DEPTH;
  // Greater depth means smaller z. At equal depth, ten places later in the queue add 1 to the
  // distance and take 0.01 off z, so later draws lie in front.
  const float z = 500.0f - 0.01f * static_cast<float>(distance);
  s.setPosition(x, y, z);
  s.setScale((glin.xrev ? -1.0f : 1.0f) * static_cast<float>(glin.zoomX) * ZOOM,
             static_cast<float>(glin.zoomY) * ZOOM);
  s.setRotation(static_cast<float>(-glin.rot));
  s.setColor(static_cast<float>(glin.flashR), static_cast<float>(glin.flashG),
             static_cast<float>(glin.flashB), static_cast<float>(glin.flashP));
  s.setAlpha(static_cast<float>(glin.alpha.value()));
}

// The renderer is null before the first draw and after another key took it; disable marks one that
// is hidden but still held.
bool RenderKey::shown() const {
  return entry_ && entry_->renderer && !entry_->renderer->disable;
}

void Renders::disableCheckAll() {
  // Creation order: a renderer given to a new key keeps its place, so this is the order of the
  // keyed renderers, and the order in which those hidden together join the free pool.
  for (const auto& r : pool_) r->disableCheck(*this);
}

}  // namespace render
