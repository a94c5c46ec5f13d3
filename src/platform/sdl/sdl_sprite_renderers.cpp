/*
 * Draws sprite renderers with SDL2 from a cache of decoded textures. draw works out the scale from
 * world units to screen pixels once and hands it to drawOne for each renderer in order; drawOne
 * fetches the texture through decoded, places it and lays the flash over it. Cache entries are
 * made on first use, and copyOf adds the altered copies from the surface kept there. The
 * destructor releases them all, so it has to run while the SDL renderer still exists.
 */
#include "platform/sdl/sdl_sprite_renderers.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/asset_store.h"
#include "platform/folder_asset_store.h"
#include "platform/log.h"
#include "platform/texture.h"

namespace plat::sdl {

namespace {

// Rounds to the nearest byte, 0.5 becoming 128; shares outside 0 to 1 are settled before the
// conversion.
Uint8 toByte(float share) {
  if (!(share > 0.0f)) return 0;  // NaN too
  if (share >= 1.0f) return 255;
  return static_cast<Uint8>(std::lround(share * 255.0f));
}

}  // namespace

SdlSpriteRenderers::SdlSpriteRenderers(SDL_Renderer* renderer, std::filesystem::path assetFolder,
                                       std::string root, WorldRect mainView)
    : SpriteRenderers(mainView),
      renderer_(renderer),
      assetFolder_(std::move(assetFolder)),
      root_(std::move(root)) {}

SdlSpriteRenderers::~SdlSpriteRenderers() {
  for (auto& [address, d] : textures_) {
    // Failed entries can hold null pointers, and the copies exist only if a draw asked for them.
    if (d.plain) SDL_DestroyTexture(d.plain);
    if (d.inverted) SDL_DestroyTexture(d.inverted);
    if (d.silhouette) SDL_DestroyTexture(d.silhouette);
    if (d.surface) SDL_FreeSurface(d.surface);
  }
}

SdlSpriteRenderers::Decoded* SdlSpriteRenderers::decoded(const std::string& address) {
  // A known address without a plain texture is an earlier failure and answers null without reading
  // the file again.
  if (auto it = textures_.find(address); it != textures_.end())
    return it->second.plain ? &it->second : nullptr;
  // The reference, and the pointer returned from it, stay valid as more addresses are added, since
  // unordered_map does not move its elements.
  Decoded& d = textures_[address];  // a failure is kept too, so it is reported once
  // Only addresses the asset store could have served: below the root, never leaving it.
  if (address.rfind(root_, 0) != 0 || !AssetStore::isSafeAddress(address)) {
    core::log::write("sprite texture refused: " + address);
    return nullptr;
  }
  const std::filesystem::path file = assetFolder_ / address.substr(root_.size());
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The header's size is checked before the decoder sees the file: the decoder would ask for
  // the memory the header claims.
  const std::optional<std::pair<int, int>> size = FolderAssetStore::imageSize(bytes);
  if (!size) {
    core::log::write("sprite texture could not be decoded: " + address + " (not a PNG or JPEG image)");
    return nullptr;
  }
  // The byte count is tested too because SDL_RWFromConstMem takes it as an int.
  if (size->first > Texture::kMaxSide || size->second > Texture::kMaxSide ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    core::log::write("sprite texture refused: " + address + " (the image claims " +
                     std::to_string(size->first) + " x " + std::to_string(size->second) +
                     " pixels, more than " + std::to_string(Texture::kMaxSide) + " on a side)");
    return nullptr;
  }
  // SDL reads straight from bytes without copying, so bytes has to live until decoding ends. The 1
  // makes IMG_Load_RW close the stream, on failure as well.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) {
    core::log::write("sprite texture could not be decoded: " + address + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  // One fixed 32-bit layout whatever the file held, with alpha in the top byte, which copyOf's
  // masks rely on.
  d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (d.surface) d.plain = SDL_CreateTextureFromSurface(renderer_, d.surface);
  if (!d.plain) {
    core::log::write("sprite texture could not be made: " + address + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_SetTextureBlendMode(d.plain, SDL_BLENDMODE_BLEND);
  return &d;
}

SDL_Texture* SdlSpriteRenderers::copyOf(Decoded& d, bool invert) {
  // A reference into the cache entry, so the assignment further down is what keeps the copy for
  // later frames. After a failure it is still null and the next call tries again.
  SDL_Texture*& slot = invert ? d.inverted : d.silhouette;
  if (slot || !d.surface) return slot;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  SDL_LockSurface(copy);
  for (int row = 0; row < copy->h; ++row) {
    // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond w pixels.
    auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + row * copy->pitch);
    for (int col = 0; col < copy->w; ++col) {
      // 0x80204060 becomes 0x80dfbf9f when inverted and 0x80ffffff as a silhouette.
      const Uint32 a = px[col] & 0xff000000u;
      // Inverted: each colour channel from the other end; silhouette: white, alpha kept.
      px[col] = invert ? a | (~px[col] & 0x00ffffffu) : a | 0x00ffffffu;
    }
  }
  SDL_UnlockSurface(copy);
  slot = SDL_CreateTextureFromSurface(renderer_, copy);
  SDL_FreeSurface(copy);
  if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  return slot;
}

int SdlSpriteRenderers::draw() {
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  // SDL reports 0 x 0 when no logical size is set; the output size in pixels is used then.
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  const WorldRect& view = mainViewWorld();
  if (w <= 0 || h <= 0 || !(view.width() > 0) || !(view.height() > 0)) return 0;
  // A view 1800 units wide on a screen 900 wide gives kx = 0.5. The axes are scaled separately, so
  // a view of another shape is stretched to fill the screen.
  const float kx = static_cast<float>(w / view.width());
  const float ky = static_cast<float>(h / view.height());
  int drawn = 0;
  for (const SpriteRenderer* r : drawOrder()) drawn += drawOne(*r, kx, ky) ? 1 : 0;
  return drawn;
}

// Returns true once the sprite has been handed to SDL, even at alpha 0. False means there was
// nothing to draw: no texture, an empty size, a failed decode or copy, or a zero scale.
bool SdlSpriteRenderers::drawOne(const SpriteRenderer& r, float kx, float ky) {
  const Sprite& s = r.sprite();
  if (!s.texture || s.width <= 0 || s.height <= 0) return false;
  Decoded* d = decoded(s.texture->address);
  if (!d) return false;
  const SpriteMaterial& m = r.material() ? *r.material() : SpriteMaterials::DEFAULT;
  SDL_Texture* base = m.invert ? copyOf(*d, true) : d->plain;
  if (!base) return false;

  // The size uses the scale's magnitude and the sign becomes a flip. A sprite 100 wide with pivotX
  // 30 and x scale -2 has, at kx = 1, dw = 200 and its pivot at (100 - 30) * 2 = 140.
  const float sx = r.scaleX();
  const float sy = r.scaleY();
  const float ax = std::fabs(sx);
  const float ay = std::fabs(sy);
  const float dw = static_cast<float>(s.width) * ax * kx;
  const float dh = static_cast<float>(s.height) * ay * ky;
  if (!(dw > 0.0f) || !(dh > 0.0f)) return false;
  // The pivot inside the drawn rectangle, after the flips: the point placed at the renderer's
  // position and turned about.
  const SDL_FPoint pivot{(sx < 0 ? static_cast<float>(s.width) - s.pivotX : s.pivotX) * ax * kx,
                         (sy < 0 ? static_cast<float>(s.height) - s.pivotY : s.pivotY) * ay * ky};
  // The view's left and top edges map to 0; measuring y down from maxY turns the axis over.
  const float screenX = (r.x() - static_cast<float>(mainViewWorld().minX)) * kx;
  const float screenY = (static_cast<float>(mainViewWorld().maxY) - r.y()) * ky;
  const SDL_FRect dst{screenX - pivot.x, screenY - pivot.y, dw, dh};
  const SDL_Rect src{s.x, s.yFromTop, s.width, s.height};
  const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
  // The renderer turns counter-clockwise on screen; SDL turns clockwise.
  const double angle = -static_cast<double>(r.rotation());
  const float alpha = std::clamp(r.alpha(), 0.0f, 1.0f);

  // Tint and alpha stay on a texture until set again, and sprites share textures by address, so
  // both are set before each draw.
  SDL_SetTextureColorMod(base, m.tintR, m.tintG, m.tintB);
  SDL_SetTextureAlphaMod(base, toByte(alpha));
  SDL_RenderCopyExF(renderer_, base, &src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));

  const SpriteRenderer::Color& c = r.color();
  const float power = std::clamp(c.a, 0.0f, 1.0f);
  // Without flash power the silhouette is not even made.
  if (power > 0.0f) {
    if (SDL_Texture* silhouette = copyOf(*d, false)) {
      SDL_SetTextureColorMod(silhouette, toByte(c.r), toByte(c.g), toByte(c.b));
      // Multiplied by alpha so that the flash fades with its sprite: power 0.5 at alpha 0.5 gives
      // 0.25, byte 64.
      SDL_SetTextureAlphaMod(silhouette, toByte(power * alpha));
      SDL_RenderCopyExF(renderer_, silhouette, &src, &dst, angle, &pivot,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  return true;
}

}  // namespace plat::sdl
