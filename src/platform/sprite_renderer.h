#pragma once
// Pooled sprite renderers: the platform side of drawing sprites.
//
// The draw path (render/renders.h) owns a pool of these and, once per frame, sets each one it
// uses: the sprite, a position in the world of the main view (x right, y up, z the sort
// distance: a smaller z is nearer the viewer and drawn over a greater one), a scale (a negative
// x mirrors left to right), a rotation about the view axis, a material, the material's colour
// (its fourth component is the flash power: the sprite is tinted toward the colour by that
// much) and the material's opacity parameter. The back end then draws every active renderer,
// far to near, at the end of the frame: the headless one records them
// (headless/recording_renderers.h), the desktop one draws them with SDL2
// (sdl/sdl_sprite_renderers.h).
//
// Sprites are drawn at one world unit per sprite pixel, times the scale. The main view is
// centred on the world origin; its world rectangle is a setting of the back end.
//
// Renderers are owned by the back end, each under its own object name, with a stable address
// for the back end's lifetime; setting them never allocates.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite.h"

namespace plat {

// The look a sprite is drawn with. The colour-inverting materials invert the sprite's colours
// and then multiply them by their tint; the default one draws the sprite as it is. The flash
// colour and the opacity apply on top of either.
struct SpriteMaterial {
  std::string_view name;
  bool invert = false;
  std::uint8_t tintR = 255;
  std::uint8_t tintG = 255;
  std::uint8_t tintB = 255;
};

// The ten materials of the game's scenes.
struct SpriteMaterials {
  static constexpr SpriteMaterial DEFAULT{"default", false, 255, 255, 255};
  static constexpr SpriteMaterial INV_RED{"invRed", true, 255, 96, 96};
  static constexpr SpriteMaterial INV_BLUE{"invBlue", true, 96, 128, 255};
  static constexpr SpriteMaterial INV_GREEN{"invGreen", true, 96, 224, 96};
  static constexpr SpriteMaterial INV_YELLOW{"invYellow", true, 255, 240, 96};
  static constexpr SpriteMaterial INV_LIGHTBLUE{"invLightBlue", true, 128, 224, 255};
  static constexpr SpriteMaterial INV_LIGHTGREEN{"invLightGreen", true, 176, 255, 160};
  static constexpr SpriteMaterial INV_PURPLE{"invPurple", true, 200, 110, 255};
  static constexpr SpriteMaterial INV_ORANGE{"invOrange", true, 255, 160, 64};
  static constexpr SpriteMaterial INV_BLACK{"invBlack", true, 72, 72, 72};
};

class SpriteRenderer {
 public:
  struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;  // the flash power
  };

  SpriteRenderer(std::string objectName, std::uint64_t creationIndex)
      : objectName_(std::move(objectName)), creationIndex_(creationIndex) {}
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  const std::string& objectName() const { return objectName_; }
  // Counts renderers in the order the back end made them; breaks ties of z.
  std::uint64_t creationIndex() const { return creationIndex_; }

  // The render key the renderer serves, a label for snapshots and diagnostics. Set when the
  // renderer is given to a key, not per frame.
  const std::string& key() const { return key_; }
  void setKey(std::string_view key) { key_.assign(key); }

  // Its object's active flag: only active renderers are drawn. New ones are active.
  bool active() const { return active_; }
  void setActive(bool active) { active_ = active; }

  // Held by value (the texture is shared), so a renderer never refers to a freed sheet.
  const Sprite& sprite() const { return sprite_; }
  void setSprite(const Sprite& sprite) { sprite_ = sprite; }

  float x() const { return x_; }
  float y() const { return y_; }
  float z() const { return z_; }
  void setPosition(float x, float y, float z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }

  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  bool mirrored() const { return scaleX_ < 0.0f; }
  void setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
  }

  // Degrees about the view axis, counter-clockwise as seen on screen.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  // nullptr draws as SpriteMaterials::DEFAULT.
  const SpriteMaterial* material() const { return material_; }
  void setMaterial(const SpriteMaterial* material) { material_ = material; }

  const Color& color() const { return color_; }
  void setColor(float r, float g, float b, float flashPower) { color_ = Color{r, g, b, flashPower}; }

  // The material's "_Alpha" parameter: the sprite's opacity, 0..1.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }

 private:
  std::string objectName_;
  std::uint64_t creationIndex_;
  std::string key_;
  bool active_ = true;
  Sprite sprite_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float z_ = 0.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  const SpriteMaterial* material_ = nullptr;
  Color color_;
  float alpha_ = 1.0f;
};

// The back end's renderers and its main view.
class SpriteRenderers {
 public:
  // The main view's corners in world units: bottom-left (minX, minY), top-right (maxX, maxY).
  struct WorldRect {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
  };

  // A view that shows a 900-unit wide 16:9 box exactly: one world unit per logical pixel of the
  // desktop window's 900-wide screen.
  static constexpr WorldRect kDefaultView{-450.0, -253.125, 450.0, 253.125};

  explicit SpriteRenderers(WorldRect mainView = kDefaultView) : mainView_(mainView) {}
  virtual ~SpriteRenderers() = default;
  SpriteRenderers(const SpriteRenderers&) = delete;
  SpriteRenderers& operator=(const SpriteRenderers&) = delete;

  // A new active renderer on its own object; it stays where it is until destroyed.
  SpriteRenderer& create(std::string_view objectName);
  // Frees the renderer and its object. Nothing the back end has not made is touched.
  void destroy(SpriteRenderer& renderer);

  const WorldRect& mainViewWorld() const { return mainView_; }
  // Every renderer, active or not, in creation order.
  const std::vector<std::unique_ptr<SpriteRenderer>>& renderers() const { return renderers_; }

  // The active renderers far to near: greater z first, the one made first first on equal z.
  // The list is rebuilt in place on every call and stays valid until the next.
  const std::vector<const SpriteRenderer*>& drawOrder();

 private:
  WorldRect mainView_;
  std::vector<std::unique_ptr<SpriteRenderer>> renderers_;
  std::vector<const SpriteRenderer*> order_;
  std::uint64_t made_ = 0;
};

}  // namespace plat
