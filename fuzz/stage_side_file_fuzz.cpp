// Stage pictures' side files "_def.txt": the walkable corners "LT" and "RB".
#include "fuzz_support.h"
#include "render/stage_image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = fuzz::lines(data, size);
  // The side file is read once and the same result is applied at all four scales.
  const course::StageImage::SideFile side =
      course::StageImage::readSideFile(lines, "assets/stage/50/fuzz_def.txt");
  for (const std::int32_t percent : {1, 25, 50, 100}) {
    // The percent goes into both the folder name and the argument, so the two agree: 25 gives
    // "stage/25/fuzz.jpg" and 25.
    course::StageImage image("stage/" + std::to_string(percent) + "/fuzz.jpg", percent);
    image.scr.wid = 1200;
    image.scr.hei = 500;
    image.applySideFile(side);
  }
  return 0;
}
