#pragma once
// OwnerRenderKeys: an owner's draw keys (its parts', its shadow's, its marks') interned once in
// the key table of the screen it is drawn on (render_key.h), so that drawing the owner frame
// after frame never hashes or compares a key's text. The fight screens' drawing makes them at
// the owner's first drawing on a screen and again only if it is drawn on another table; the
// owner keeps them (cold: only drawing reads them) for its life.
//
// A table outlives every owner drawn on it (it is the back end's, or the fight screen's own), so
// keys of the table the owner was last drawn on are never read after it has gone.
#include <array>
#include <cstddef>

#include "body/ordinal_map.h"
#include "body/parts_library.h"
#include "render/render_key.h"

namespace fight {

struct OwnerRenderKeys {
  // The fight-effect icons drawn beside an owner, and the arrows of each (up to five up, then up
  // to five down).
  static constexpr std::size_t ICONS = 3;
  static constexpr std::size_t ARROWS = 10;

  // The table the keys are of; null before the owner's first drawing.
  const render::RenderKeys* table = nullptr;
  // uniqueKeyPpi interned, part by part.
  body::OrdinalMap<body::PartsLibraryKey, render::RenderKey> parts;
  render::RenderKey shade;
  render::RenderKey playerMark;
  std::array<render::RenderKey, ICONS> icons{};
  std::array<std::array<render::RenderKey, ARROWS>, ICONS> arrows{};

  bool internedIn(const render::RenderKeys& keys) const { return table == &keys; }
};

}  // namespace fight
