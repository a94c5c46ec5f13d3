// The CPU brain log: comma-separated counts, 50 fields per situation, its lines joined with
// nothing between them as the file system reads it. Read at its full length (a log of 32-bit
// counts is about 800 KB: scripts/run_fuzz.sh gives this target room for one), every sum must be
// its counts' sum held at the 32-bit limits, a refused text must leave nothing counted, and what
// the log writes must read back as itself.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "fuzz_support.h"
#include "input/legacy_log.h"

namespace {

using input::LegacyLog;
using input::LegacyLogKey;
using input::LegacyLogSumKey;

bool sumsHold(const LegacyLog& log) {
  for (std::int32_t c = 0; c < LegacyLog::CDT_CAPA; ++c)
    for (std::int32_t x = 0; x < LegacyLog::XXX_CAPA; ++x)
      for (std::int32_t y = 0; y < LegacyLog::YYY_CAPA; ++y)
        for (std::int32_t z = 0; z < LegacyLog::ZZZ_CAPA; ++z)
          for (std::int32_t f = 0; f < LegacyLog::FORWARD_CAPA; ++f)
            for (std::int32_t g = 0; g < LegacyLog::GROUP_CAPA; ++g) {
              std::int64_t s = 0;
              const auto& range = LegacyLog::GROUPS[static_cast<std::size_t>(g)];
              for (std::int32_t t = range[0]; t <= range[1]; ++t)
                s += log.value(LegacyLogKey::key(c, x, y, z, t, f));
              const std::int64_t held = std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max());
              if (log.sumValue(LegacyLogSumKey::sumKey(c, x, y, z, g, f)) != held) return false;
            }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string joined;
  joined.reserve(size);
  for (const std::string& line : fuzz::lines(data, size)) joined += line;
  static LegacyLog log;
  static const std::string untrained = LegacyLog().saveText();
  const std::size_t fields = log.loadText(joined, "FUZZ");
  const std::string saved = log.saveText();
  if (fields != static_cast<std::size_t>(LegacyLog::TEXT_FIELDS) && saved != untrained) __builtin_trap();
  if (!sumsHold(log)) __builtin_trap();
  static LegacyLog again;
  if (again.loadText(saved, "FUZZ") != static_cast<std::size_t>(LegacyLog::TEXT_FIELDS) ||
      again.saveText() != saved)
    __builtin_trap();
  return 0;
}
