// Property files: "key: value" lines, the page ring over their keys, and the tips among them.
#include "core/kelvanes_collections.h"
#include "fuzz_support.h"
#include "render/property.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  render::Property property(core::makeMap(fuzz::lines(data, size), "assets/property/fuzz.txt"));
  property.fileFullPath = "property/fuzz.txt";
  property.createChain();
  for (const auto& [key, value] : property.props) {
    (void)property.nextKey(key);
    (void)property.previousKey(key);
  }
  (void)property.toTipsMap();
  return 0;
}
