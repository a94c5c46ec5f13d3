// The CPU brain log: comma-separated counts, 50 fields per situation, its lines joined with
// nothing between them as the file system reads it.
#include "fuzz_support.h"
#include "input/legacy_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string joined;
  for (const std::string& line : fuzz::lines(data, size)) joined += line;
  input::LegacyLog log;
  log.loadText(joined);
  (void)log.saveText();
  return 0;
}
