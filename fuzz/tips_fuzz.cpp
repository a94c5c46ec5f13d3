// Tips: one property value of four "#"-pieces.
#include "fuzz_support.h"
#include "render/property_tips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto tip = render::TipsUtil::toTips(fuzz::text(data, size))) {
    (void)tip->title;
  }
  return 0;
}
