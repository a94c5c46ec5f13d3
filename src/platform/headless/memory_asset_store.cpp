/*
 * Answers loads from three maps, one for each kind of asset, filled by the put methods. The load
 * methods all go through serve(), which records the request, checks the address, looks it up and
 * posts the delivery to the queue. A load that fails on the way never calls its done; the log line
 * is the only sign of it.
 */
#include "platform/headless/memory_asset_store.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace plat::headless {

MemoryAssetStore::MemoryAssetStore(Engine& engine) : engine_(engine), deliveries_(engine) {}

void MemoryAssetStore::putText(const std::string& address, std::string text, int delayFrames) {
  // Assignment replaces an earlier entry whole, delay included.
  texts_[address] = {std::move(text), delayFrames};
}

void MemoryAssetStore::putTexture(const std::string& address, int width, int height, int delayFrames) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  texture->address = address;
  textures_[address] = {std::move(texture), delayFrames};
}

void MemoryAssetStore::putAudio(const std::string& address, int delayFrames) {
  auto clip = std::make_shared<AudioClip>();
  clip->address = address;
  clips_[address] = {std::move(clip), delayFrames};
}

int MemoryAssetStore::requestCount(std::string_view address) const {
  return static_cast<int>(std::count(requests_.begin(), requests_.end(), address));
}

// The set is keyed by address alone, so a second failure of the same address stays silent, even
// for another kind or reason.
void MemoryAssetStore::reportOnce(const std::string& address, std::string_view why) {
  if (!reported_.insert(address).second) return;
  engine_.log().write("asset never delivered: " + address + " (" + std::string(why) + ")");
}

template <class T, class Done>
void MemoryAssetStore::serve(const char* kind, const std::string& address,
                             const std::unordered_map<std::string, Entry<T>>& from, Done done) {
  // Recorded before any check, so that refused, missing and hanging loads count in requestCount()
  // too.
  requests_.push_back(address);
  if (const std::string_view why = unsafeReason(address); !why.empty()) {
    reportOnce(address, "refused: the address " + std::string(why));
    return;
  }
  const auto found = from.find(address);
  // Each kind has its own map: a text's address asked for as a texture is missing here.
  if (found == from.end()) {
    reportOnce(address, std::string("no ") + kind + " at this address");
    return;
  }
  // A hanging asset is there; the store is just never done with it. Nothing to report.
  if (found->second.delayFrames == kNever) return;
  // The value is copied into the delivery now, so putting the address again does not change a load
  // already under way.
  deliveries_.post(
      found->second.delayFrames,
      [done = std::move(done), value = found->second.value]() mutable { done(std::move(value)); });
}

void MemoryAssetStore::loadText(const std::string& address, TextDone done) {
  serve("text", address, texts_, std::move(done));
}

void MemoryAssetStore::loadTexture(const std::string& address, TextureDone done) {
  serve("texture", address, textures_, std::move(done));
}

void MemoryAssetStore::loadAudio(const std::string& address, AudioDone done) {
  serve("audio clip", address, clips_, std::move(done));
}

}  // namespace plat::headless
