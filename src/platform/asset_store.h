#pragma once
// The asset store: the game's assets by full address ("assets/graphic/aria.png"), delivered
// asynchronously. It can fetch an address and nothing else: it cannot list folders or say
// whether an address exists (the game's own address index does that, sys::InOutManagerFP).
//
// - A completion handler runs inside a later engine frame, in its input stage, never from
//   inside the load call itself (delivery_queue.h).
// - An asset that cannot be had (none at the address, a refused address, a file that is not an
//   image) never delivers: its handler is never called. The store writes one line to the
//   diagnostic log, the first time each such address is asked for, so that a load waiting on
//   it is never a silent hang.
// - Addresses are refused, never opened, when they could name something outside the store's
//   root: a ".." component, a leading "/", a backslash or a NUL anywhere (isSafeAddress).
//   A store over a folder also refuses every address of an asset file that the address index
//   does not hold, and every one before it has been given the index (setIndex); only the
//   bundle files themselves can be read before (folder_asset_store.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/texture.h"

namespace plat {

class AssetStore {
 public:
  using TextDone = std::function<void(std::string text)>;
  using TextureDone = std::function<void(std::shared_ptr<const Texture> texture)>;
  using AudioDone = std::function<void(std::shared_ptr<const AudioClip> clip)>;

  virtual ~AssetStore() = default;

  virtual void loadText(const std::string& address, TextDone done) = 0;
  virtual void loadTexture(const std::string& address, TextureDone done) = 0;
  virtual void loadAudio(const std::string& address, AudioDone done) = 0;

  // The addresses of the index, once it has been read: a store that can reach more than the
  // game's assets (a folder on disk) serves nothing else from then on. Others ignore it.
  virtual void setIndex(const std::vector<std::string>& /*addresses*/) {}

  // Lets go of loaded assets that nothing refers to any more. The stores here keep nothing
  // beyond what their callers hold (textures and clips are shared), so for them it is nothing.
  virtual void releaseUnused() {}

  // Why an address is refused, or "" when it is not.
  static std::string_view unsafeReason(std::string_view address);
  static bool isSafeAddress(std::string_view address) { return unsafeReason(address).empty(); }
};

}  // namespace plat
