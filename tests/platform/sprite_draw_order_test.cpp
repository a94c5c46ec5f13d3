// The back end's draw order is kept from one call to the next while it still fits: every change
// between two calls (depths, renderers switched on or off, renderers made or freed) must give the
// order a fresh sort of the active renderers gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/sprite_renderer.h"

namespace {

using plat::SpriteRenderer;

// The active renderers far to near, sorted afresh: greater z first, the one made first first
// on equal z, a NaN z the farthest.
std::vector<const SpriteRenderer*> sortedAfresh(const plat::SpriteRenderers& back) {
  std::vector<const SpriteRenderer*> order;
  for (const auto& r : back.renderers())
    if (r->active()) order.push_back(r.get());
  const auto zOf = [](const SpriteRenderer* r) {
    return std::isnan(r->z()) ? std::numeric_limits<float>::infinity() : r->z();
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const SpriteRenderer* a, const SpriteRenderer* b) { return zOf(a) > zOf(b); });
  return order;
}

TEST(SpriteDrawOrder, FollowsEveryChangeBetweenTwoFrames) {
  plat::SpriteRenderers back;
  std::vector<SpriteRenderer*> r;
  for (int i = 0; i < 6; ++i) {
    r.push_back(&back.create("Sprite"));
    r.back()->setPosition(0, 0, static_cast<float>(i));
  }
  const auto z = [](SpriteRenderer* s, float value) { s->setPosition(0, 0, value); };
  const struct {
    const char* what;
    std::function<void()> change;
  } frames[] = {
      {"the first order", [] {}},
      {"nothing changed", [] {}},
      {"two depths swapped",
       [&] {
         z(r[1], 4.0f);
         z(r[4], 1.0f);
       }},
      {"a tie, broken by the order of making",
       [&] {
         z(r[5], 2.0f);
         z(r[2], 2.0f);
       }},
      {"one switched off", [&] { r[3]->setActive(false); }},
      // As many active as before, but not the same ones.
      {"it back on and another off",
       [&] {
         r[3]->setActive(true);
         r[0]->setActive(false);
       }},
      {"a depth that is no number", [&] { z(r[2], std::nanf("")); }},
      {"a new renderer in front", [&] { z(&back.create("Sprite"), -5.0f); }},
      {"one freed", [&] { back.destroy(*r[4]); }},
      {"all off",
       [&] {
         for (const auto& s : back.renderers()) s->setActive(false);
       }},
      {"all on again",
       [&] {
         for (const auto& s : back.renderers()) s->setActive(true);
       }},
  };
  for (const auto& f : frames) {
    f.change();
    EXPECT_EQ(back.drawOrder(), sortedAfresh(back)) << f.what;
  }
}

}  // namespace
