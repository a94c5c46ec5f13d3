// Face units: a face part's section file of nine numbers a line.
#include "fuzz_support.h"
#include "render/face.h"
#include "render/pfpi.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  render::Pfpi face(nullptr, "Fuzz");
  // The fuzzed lines become the units of the head alone, the one part the setting below selects.
  face.allUnitMap.set(&render::FaceParts::HEAD, render::Pfpi::parseUnits(fuzz::lines(data, size), 0.25,
                                                                         "person/Fuzz/faceParts/Head.txt"));
  render::Face setting;
  setting.faceMap.set(&render::FaceParts::HEAD, 1);
  // Eight calls per input. The azimuths of 1e300 either way are finite but far beyond any integer
  // type, so angle reduction is tried at its extremes.
  for (const double azi : {0.0, 90.0, -1e300, 1e300})
    for (const double ele : {0.0, 45.0}) face.propDecision(azi, ele, setting);
  return 0;
}
