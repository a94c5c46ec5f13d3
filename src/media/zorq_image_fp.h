#pragma once
// One loaded sprite sheet: a texture cut into named sections, with an animation sequence over
// them. Two side files lie beside the texture, found by replacing ".png" (then ".jpg") in its
// path:
//
//   graphic/figures.png  the texture
//   graphic/figures_sec.txt  sections, one a line:  walk01: 0, 0, 128, 256, 64, 240, 64, 0
//                            (key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the first
//                            line's key is the main section)
//   graphic/figures_seq.txt  the animation, one unit a line:  walk01,4  (no empty line, no
//                            final line feed)
//
// Without a section file the sheet is one section "main" over the whole texture; without a
// sequence file it cycles through its section keys in text order, 4 frames each. A section or
// sequence line that cannot be read fails the sheet's load, naming the file and the line; a
// section whose rectangle (scaled) does not lie on the texture is refused, logged with the file
// and line, and the sheet loads without it (without any, it is one section "main" again).
//
// Sheets are made and cached by the file system (InOutManagerFP::imageIO), which owns them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/map.h"
#include "core/per_boot.h"
#include "media/scr_animation_sequence.h"
#include "media/section_prop.h"
#include "media/sprite_with_option.h"
#include "platform/callback_wait.h"
#include "platform/sprite.h"
#include "platform/task.h"
#include "platform/texture.h"

namespace sys {

class InOutManagerFP;

class ZorqImageFP {
 public:
  using SectionMap = core::Map<std::string, render::SectionProp>;

  // The remote setting that switches every sheet to the shared-texture test mode.
  static constexpr std::string_view kOneTextureMode = "one_texture";
  static constexpr int kTextureTimeoutFrames = plat::kCallbackTimeoutFrames;

  ZorqImageFP(InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode);
  ZorqImageFP(const ZorqImageFP&) = delete;
  ZorqImageFP& operator=(const ZorqImageFP&) = delete;

  // Null until loaded.
  std::shared_ptr<const plat::Texture> texture;
  // The texture's full path.
  std::string filename;
  std::string mainSecKey;
  SectionMap sepaPropMap;
  core::Map<std::string, render::SpriteWithOption> sprites;
  render::ScrAnimationSequence sequence;
  InOutManagerFP* io;
  // The texture's path below the asset root, with its extension.
  std::string pathFromAsset;
  bool middleCenteredMode;

  // The test mode's state, shared by every sheet of the boot (core/per_boot.h).
  struct SharedTexture {
    bool firstLoaded = false;
    bool settled = false;  // the first sheet's texture has come or been given up on
    std::shared_ptr<const plat::Texture> testTexture;
    // The remote settings' launch mode (empty unless the server sent one); "one_texture" makes
    // every sheet show the texture of the first sheet loaded.
    std::string remoteLaunchMode;
  };
  static SharedTexture& sharedTexture() { return core::PerBoot::current().get<SharedTexture>(); }
  static bool& firstLoaded() { return sharedTexture().firstLoaded; }
  static std::shared_ptr<const plat::Texture>& testTexture() { return sharedTexture().testTexture; }
  static std::string& remoteLaunchMode() { return sharedTexture().remoteLaunchMode; }
  // Back to no test texture, for tests and restarts.
  static void resetSharedTexture();

  // Texture, sections, sequence, then sprites; section numbers scaled by secRate.
  plat::Task<> load(double secRate);
  // Waits for the texture kTextureTimeoutFrames frames at most; one that never comes is logged
  // with its address and leaves the sheet without a texture.
  plat::Task<> readTexture(InOutManagerFP* io, std::string pathFromAsset);
  plat::Task<> readSection(InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode,
                           double secRate);
  plat::Task<> readSequence(InOutManagerFP* io, std::string pathFromAsset);

  // Cuts one sprite per section, replacing every sprite cut before.
  void createSprites();
  // Gives the sheet these sections instead of its own, and cuts their sprites.
  void resetSection(SectionMap sectionProps);

  // The section shown at a frame, or nullptr when the sequence shows nothing.
  const std::string* decideSectionKey(std::int64_t frame) const { return sequence.decideSecKey(frame); }
  // The main section's sprite; nullptr when the main key names no section.
  const render::SpriteWithOption* defaultSpriteWithOption() const { return sprites.find(mainSecKey); }
  const plat::Sprite* defaultSprite() const;

  double wid() const { return texture ? texture->width : 0.0; }
  double hei() const { return texture ? texture->height : 0.0; }

  void recycle() {}
  void bindTexture() {}

  // The side file of a texture path: every ".png", then every ".jpg", replaced by the suffix.
  static std::string sidePath(std::string_view texturePath, std::string_view suffix);

 private:
  // A load that outlives the sheet finds this expired.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace sys
