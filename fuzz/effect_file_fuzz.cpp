// Effect files: the sections, particles and sleeps of one file.
#include <cstdint>

#include "fuzz_support.h"
#include "motion/aura_context.h"
#include "motion/effect.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Aura::AuraContext ctx;
  // Every bad section is logged and skipped: nothing may escape.
  Aura::EffectArgs::parse(&ctx, fuzz::lines(data, size), 100, "aura/effect/FUZZ.txt");
  return 0;
}
