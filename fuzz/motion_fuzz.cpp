// Motion files: the sections, then the assembly of units over a body type's poses.
#include <memory>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/name.h"
#include "body/owned.h"
#include "core/exceptions.h"
#include "fuzz_support.h"
#include "motion/motion.h"
#include "motion/motion_file.h"
#include "motion/motion_load_context.h"

namespace {

constexpr const body::BodySize* kSize = &body::BodySize::ARIA_SIZE;

// A body type whose poses st000 .. st003 are default poses.
struct Body {
  body::BodyType bodyType{&body::BodyTypeLibrary::Key::COMMON, nullptr};
  Body() {
    bodyType.poseMap.set(kSize, body::BodyType::PoseMap{});
    bodyType.motionFullPathMap.set(kSize, body::BodyType::MotionPathMap{});
    bodyType.motionSubAsset.set(kSize, std::make_unique<body::BodyType::MotionSubAsset>(&bodyType, kSize));
    for (int i = 0; i < 4; ++i) {
      const std::string name = "st00" + std::to_string(i);
      auto pose = body::makeOwned<body::PmexProperty>(body::Name(name), kSize, fuzz::tables());
      *pose = pose->clone();
      bodyType.poseMap.find(kSize)->set(name, std::move(pose));
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Body body;
  const std::string path = "action/common/motion/fuzz.txt";
  motion::MotionLoadContext ctx;
  ctx.partsLibrary = &fuzz::tables();
  try {
    const auto sections = motion::MotionFile::sections(fuzz::lines(data, size), path);
    motion::Motion m(&body.bodyType, kSize, path, ctx);
    m.build(sections);
  } catch (const core::KelvaneError&) {
    // A motion the rules refuse fails its load with a message; nothing more.
  }
  return 0;
}
