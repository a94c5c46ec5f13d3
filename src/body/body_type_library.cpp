#include "body/body_type_library.h"

#include <memory>

#include "body/body_type.h"
#include "platform/waits.h"

namespace body {

BodyTypeLibrary::BodyTypeLibrary(BodyTypeLoaders loaders) : loaders_(std::move(loaders)) {}

BodyTypeLibrary::~BodyTypeLibrary() = default;

plat::Task<> BodyTypeLibrary::load() {
  registerRows();
  co_await plat::nextFrame();
}

void BodyTypeLibrary::loadNow() {
  if (iisLoaded()) return;
  registerRows();
  ssetLoaded(true);
}

void BodyTypeLibrary::registerRows() {
  set(&Key::COMMON, std::make_unique<BodyType>(&Key::COMMON, &loaders_));
}

}  // namespace body
