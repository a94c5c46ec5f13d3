// The text bundle: entries "-QzvF-" apart, each "<path>-QzvKV-<text>".
#include "fuzz_support.h"
#include "media/in_out_manager_fp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The callback ignores the text it is handed, so what gets looked at is the returned map alone.
  auto cache = sys::InOutManagerFP::parseCompressedText(fuzz::text(data, size), "assets/compressedText.txt",
                                                        [](std::string_view) {});
  for (const auto& [path, text] : *cache) (void)text.size();
  return 0;
}
