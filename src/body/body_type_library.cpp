#include "body/body_type_library.h"

#include "body/body_type.h"

namespace body {

BodyTypeLibrary::BodyTypeLibrary(BodyTypeLoaders loaders) : loaders_(std::move(loaders)) {}

BodyTypeLibrary::~BodyTypeLibrary() = default;

BodyType* BodyTypeLibrary::get(const Key* key) const {
  return map_.get(key).get();
}

void BodyTypeLibrary::load() {
  if (loaded_) return;
  map_.set(&Key::COMMON, std::make_unique<BodyType>(&Key::COMMON, &loaders_));
  loaded_ = true;
}

}  // namespace body
