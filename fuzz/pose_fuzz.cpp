// Pose files: the "p" / "j" reader, then the solve every loaded pose goes through.
#include "body/body_size.h"
#include "body/name.h"
#include "body/pmex_property.h"
#include "core/exceptions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  body::PmexProperty pose(body::Name("fuzz"), &body::BodySize::ARIA_SIZE, fuzz::tables(),
                          "action/common/pose/fuzz/fuzz.txt");
  try {
    pose.load(fuzz::lines(data, size), 1.25);
  } catch (const core::KelvaneError&) {
    // A faulty line ends the read where it is; the pose is still solved.
  }
  pose.partsJointFix();
  (void)pose.saveText();
  return 0;
}
