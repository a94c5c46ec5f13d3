// Particle text: the units, their parameters and value parsers, jumps and speed scaling.
#include <cstdint>
#include <string>

#include "core/exceptions.h"
#include "fuzz_support.h"
#include "motion/aura_context.h"
#include "motion/particle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Aura::AuraContext ctx;
  // The first byte picks the speed, so that scaling is fuzzed too (0 included).
  const std::int32_t speed = size > 0 ? data[0] * 2 : 100;
  const std::string raw(fuzz::text(data, size).substr(size > 0 ? 1 : 0));
  try {
    Aura::Particle particle(&ctx, "FUZZ", raw, nullptr, speed);
  } catch (const core::KelvaneError&) {
    // A unit argument that cannot be built ends the particle with a message; nothing more.
  }
  return 0;
}
