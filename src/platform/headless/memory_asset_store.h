#pragma once
// An asset store held in memory, for tests: each asset is put in by address with the number of
// frames its delivery takes, or kNever for one that is there but never arrives (a load that
// hangs). An address that was never put in is missing: it never delivers and is logged once,
// as by every store. Textures are sizes only; clips are records.
//
//   plat::headless::MemoryAssetStore store(engine);
//   store.putText("assets/addresses.txt", "assets/a.txt");
//   store.putTexture("assets/graphic/x.png", 99, 50, /*delayFrames=*/2);
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/asset_store.h"
#include "platform/delivery_queue.h"

namespace plat {
class Engine;
}

namespace plat::headless {

class MemoryAssetStore : public AssetStore {
 public:
  // The delay of an asset that never arrives.
  static constexpr int kNever = -1;

  explicit MemoryAssetStore(Engine& engine);

  // A delay of 0 delivers in the input stage of the frame after the request, n frames later
  // than that otherwise. Putting an address again replaces it for later requests.
  void putText(const std::string& address, std::string text, int delayFrames = 0);
  void putTexture(const std::string& address, int width, int height, int delayFrames = 0);
  void putAudio(const std::string& address, int delayFrames = 0);

  void loadText(const std::string& address, TextDone done) override;
  void loadTexture(const std::string& address, TextureDone done) override;
  void loadAudio(const std::string& address, AudioDone done) override;

  // Every load asked for, in order, refused ones included.
  const std::vector<std::string>& requests() const { return requests_; }
  int requestCount(std::string_view address) const;

 private:
  template <class T>
  struct Entry {
    T value;
    int delayFrames;
  };

  template <class T, class Done>
  void serve(const char* kind, const std::string& address,
             const std::unordered_map<std::string, Entry<T>>& from, Done done);
  void reportOnce(const std::string& address, std::string_view why);

  Engine& engine_;
  DeliveryQueue deliveries_;
  std::unordered_map<std::string, Entry<std::string>> texts_;
  std::unordered_map<std::string, Entry<std::shared_ptr<const Texture>>> textures_;
  std::unordered_map<std::string, Entry<std::shared_ptr<const AudioClip>>> clips_;
  std::vector<std::string> requests_;
  std::unordered_set<std::string> reported_;
};

}  // namespace plat::headless
