/*
 * Registers the COMMON row, whose body type points at the library's own loaders_, so loaders
 * changed later through loaders() still reach it.
 */
#include "body/body_type_library.h"

#include <memory>

#include "body/body_type.h"
#include "platform/waits.h"

namespace body {

BodyTypeLibrary::BodyTypeLibrary(BodyTypeLoaders loaders) : loaders_(std::move(loaders)) {}

BodyTypeLibrary::~BodyTypeLibrary() = default;

void BodyTypeLibrary::registerRows() {
  set(&Key::COMMON, std::make_unique<BodyType>(&Key::COMMON, &loaders_));
}

}  // namespace body
