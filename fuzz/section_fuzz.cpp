// Body-part section files: each line after the first is one view's section.
#include "body/parts.h"
#include "body/ppi.h"
#include "core/exceptions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using PK = body::PartsLibrary::Key;
  if (size < 1) return 0;
  // The first byte picks the part (a left one turns views round, the long skirt
  // adds twins) and the scale of its image folder.
  const PK* parts[] = {&PK::HEAD, &PK::SHOULDER_L, &PK::LONGSKIRT, &PK::HAND_R};
  const double rates[] = {1.0, 0.5, 0.25, 21474836.47};
  const PK* part = parts[data[0] % 4];
  body::Ppi ppi(nullptr, body::PersonRef{"FUZZ", "Fuzz"}, fuzz::tables().get(*part));
  ppi.azieleMinimizeRate = rates[(data[0] / 4) % 4];
  const bool left = fuzz::tables().get(*part)->param.lr == body::PartsParam::LR::L;
  for (const std::string& line : fuzz::lines(data + 1, size - 1)) {
    if (line.empty()) continue;
    try {
      ppi.setProperties(line, left);
    } catch (const core::KelvaneError&) {
    }
  }
  // Every view is asked for, as drawing asks.
  for (const int azi : {0, 45, -180, 2147483647, -2147483647 - 1})
    for (const int ele : {0, 90, -2147483647 - 1}) (void)ppi.ggetPropWhenNotExistsThenNoType(azi, ele, "");
  return 0;
}
