// Sprite-sheet side files: "_sec.txt" sections and "_seq.txt" sequences.
#include "core/exceptions.h"
#include "core/kelvanes_collections.h"
#include "fuzz_support.h"
#include "media/scr_animation_sequence.h"
#include "media/section_prop.h"
#include "platform/texture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = fuzz::lines(data, size);
  // The texture gets a size of 64 by 32 and nothing else here, so sections are cut against known
  // bounds.
  auto texture = std::make_shared<plat::Texture>();
  texture->width = 64;
  texture->height = 32;
  for (const auto& [key, value] : core::makeMap(lines, "assets/fuzz_sec.txt")) {
    // The try stands inside this loop, so a section that throws at 1.0 is still tried at 0.125.
    for (const double rate : {1.0, 0.125}) {
      try {
        (void)render::SectionProp(value, rate).createSprite(texture);
      } catch (const core::KelvaneError&) {
      }
    }
  }
  // The sequence reads the raw lines, not the map above. A throw from its constructor skips every
  // frame.
  try {
    const render::ScrAnimationSequence sequence(lines);
    for (const std::int64_t frame : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-3}, INT64_MAX})
      (void)sequence.decideSecKey(frame);
  } catch (const core::KelvaneError&) {
  }
  return 0;
}
