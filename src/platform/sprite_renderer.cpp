#include "platform/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

SpriteRenderer& SpriteRenderers::create(std::string_view objectName) {
  renderers_.push_back(std::make_unique<SpriteRenderer>(std::string(objectName), made_++));
  return *renderers_.back();
}

void SpriteRenderers::destroy(SpriteRenderer& renderer) {
  std::erase_if(renderers_, [&](const std::unique_ptr<SpriteRenderer>& r) { return r.get() == &renderer; });
}

const std::vector<const SpriteRenderer*>& SpriteRenderers::drawOrder() {
  order_.clear();
  for (const auto& r : renderers_) {
    if (r->active()) order_.push_back(r.get());
  }
  // std::sort with a full tie-break instead of std::stable_sort, which may allocate. A NaN z
  // would break the ordering the sort relies on: it sorts as the farthest.
  const auto zOf = [](const SpriteRenderer* r) {
    return std::isnan(r->z()) ? std::numeric_limits<float>::infinity() : r->z();
  };
  std::sort(order_.begin(), order_.end(), [&](const SpriteRenderer* a, const SpriteRenderer* b) {
    const float za = zOf(a);
    const float zb = zOf(b);
    if (za != zb) return za > zb;
    return a->creationIndex() < b->creationIndex();
  });
  return order_;
}

}  // namespace plat
