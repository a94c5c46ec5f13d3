#pragma once
// A developer check of the asset store: asks it for one fixed face image and keeps the texture
// once it arrives. Nothing in the game calls it.
#include <memory>
#include <string_view>

#include "platform/texture.h"

namespace sys {
class ZorqSystem;
}

namespace Main {

class LoadTest {
 public:
  // Below the asset root.
  static constexpr std::string_view kFaceImage = "personImage/face.png";

  explicit LoadTest(sys::ZorqSystem* ZORQ) : ZORQ(ZORQ) {}
  LoadTest(const LoadTest&) = delete;
  LoadTest& operator=(const LoadTest&) = delete;

  sys::ZorqSystem* ZORQ;
  // Null until the request completes; a missing image never arrives (the store logs it).
  std::shared_ptr<const plat::Texture> texture;

  void exec();

 private:
  // A delivery after this object is gone finds it expired.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Main
