#pragma once
// The desktop sprite back end: draws the active sprite renderers with SDL2, far to near, once
// per frame (call draw() from a Draw frame hook, between the back end's clear and present).
//
// World to screen: the main view's world rectangle fills the renderer's logical screen (900 x
// 506 in SdlBackend), y up in the world and down on screen; sprites are one world unit per
// pixel times their scale. A renderer is turned about its sprite's pivot, mirrored by a
// negative x scale, faded by its alpha.
//
// Materials: the colour-inverting ones draw a colour-inverted copy of the texture multiplied
// by their tint. Flash: a white silhouette of the sprite (its alpha kept) is drawn over it,
// coloured with the flash colour and faded by the flash power, which tints the sprite toward
// that colour by that much; colour modulation alone could only darken it.
//
// Textures are decoded with SDL2_image from the asset folder when first drawn, found by their
// asset address ("assets/graphic/shade.png" is <asset folder>/graphic/shade.png) and kept by
// address for the rest of the run; the inverted and silhouette copies are made when first
// needed. An address that cannot be decoded is logged once and drawn as nothing.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/sprite_renderer.h"

namespace plat::sdl {

class SdlSpriteRenderers : public SpriteRenderers {
 public:
  // `renderer` must outlive this object. Addresses begin with `root`.
  SdlSpriteRenderers(SDL_Renderer* renderer, std::filesystem::path assetFolder, std::string root = "assets/",
                     WorldRect mainView = kDefaultView);
  ~SdlSpriteRenderers() override;

  // Draws every active renderer. Returns how many were drawn.
  int draw();

  // The number of textures decoded so far (failed ones included).
  int decodedCount() const { return static_cast<int>(textures_.size()); }

 private:
  struct Decoded {
    SDL_Surface* surface = nullptr;  // kept for the copies made later
    SDL_Texture* plain = nullptr;
    SDL_Texture* inverted = nullptr;
    SDL_Texture* silhouette = nullptr;
  };

  Decoded* decoded(const std::string& address);
  SDL_Texture* copyOf(Decoded& d, bool invert);
  bool drawOne(const SpriteRenderer& r, float unitsToPixelsX, float unitsToPixelsY);

  SDL_Renderer* renderer_;
  std::filesystem::path assetFolder_;
  std::string root_;
  std::unordered_map<std::string, Decoded> textures_;
};

}  // namespace plat::sdl
