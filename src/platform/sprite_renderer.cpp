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
  // The last order may hold it: the next one is made from the renderers again.
  order_.clear();
}

const std::vector<const SpriteRenderer*>& SpriteRenderers::drawOrder() {
  // std::sort with a full tie-break instead of std::stable_sort, which may allocate. A NaN z
  // would break the ordering the sort relies on: it sorts as the farthest.
  const auto zOf = [](const SpriteRenderer* r) {
    return std::isnan(r->z()) ? std::numeric_limits<float>::infinity() : r->z();
  };
  const auto before = [&](const SpriteRenderer* a, const SpriteRenderer* b) {
    const float za = zOf(a);
    const float zb = zOf(b);
    if (za != zb) return za > zb;
    return a->creationIndex() < b->creationIndex();
  };
  // The order is total, so any list of the active renderers sorted by it is the same list. From
  // one frame to the next the same renderers are mostly active at mostly the same depths: the
  // last order is kept when it still lists exactly the active ones (as many, each still active),
  // and is sorted again only when it is no longer in order.
  std::size_t active = 0;
  for (const auto& r : renderers_) active += r->active() ? 1 : 0;
  const bool sameSet =
      active == order_.size() &&
      std::all_of(order_.begin(), order_.end(), [](const SpriteRenderer* r) { return r->active(); });
  if (!sameSet) {
    order_.clear();
    for (const auto& r : renderers_) {
      if (r->active()) order_.push_back(r.get());
    }
  }
  if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
  return order_;
}

}  // namespace plat
