/*
 * Turns the base class's draw order into plain values. Both lists walk drawOrder(), so their
 * entries line up as long as no renderer changes between the calls.
 */
#include "platform/headless/recording_renderers.h"

namespace plat::headless {

std::vector<RecordingRenderers::Entry> RecordingRenderers::snapshot() {
  std::vector<Entry> out;
  for (const SpriteRenderer* r : drawOrder()) {
    Entry e;
    e.key = r->key();
    const Sprite& s = r->sprite();
    // A sprite without a texture keeps the empty address.
    if (s.texture) e.texture = s.texture->address;
    e.spriteX = s.x;
    e.spriteY = s.yFromTop;
    e.spriteW = s.width;
    e.spriteH = s.height;
    e.x = r->x();
    e.y = r->y();
    e.z = r->z();
    e.scaleX = r->scaleX();
    e.scaleY = r->scaleY();
    e.rotation = r->rotation();
    if (r->material()) e.material = std::string(r->material()->name);
    e.r = r->color().r;
    e.g = r->color().g;
    e.b = r->color().b;
    // The colour's fourth channel is the flash amount; opacity comes from the renderer's own
    // alpha().
    e.flash = r->color().a;
    e.alpha = r->alpha();
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<std::string> RecordingRenderers::keysFarToNear() {
  std::vector<std::string> keys;
  for (const SpriteRenderer* r : drawOrder()) keys.push_back(r->key());
  return keys;
}

int RecordingRenderers::activeCount() const {
  int n = 0;
  // Walks all renderers unsorted, as a count needs no draw order.
  for (const auto& r : renderers()) n += r->active() ? 1 : 0;
  return n;
}

}  // namespace plat::headless
