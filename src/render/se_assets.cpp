/*
 * Loads each sound in a coroutine and files it with the audio manager, if there is one, as a bare
 * pointer that unfileFrom later replaces with null.
 */
#include "render/se_assets.h"

#include <utility>

#include "core/exceptions.h"
#include "media/audio_manager.h"

namespace render {

namespace {
// Both parameters are taken by value so that they live in the coroutine across its suspension.
plat::Task<std::unique_ptr<sys::KelvaneSe>> loadSe(sys::SoundServices services, std::string path) {
  auto se = std::make_unique<sys::KelvaneSe>(services, std::move(path));
  co_await se->load();
  co_return se;
}

// Runs while the base is being initialised, so a null io throws before it is dereferenced.
sys::InOutManagerFP& ioOf(const sys::SoundServices& services) {
  if (!services.io) throw core::ArgumentNullException("SeAssets: services.io");
  return *services.io;
}
}  // namespace

SeAssets::SeAssets(sys::SoundServices services) : LoadedAssets(ioOf(services)), ZORQ(services) {}

plat::Task<std::unique_ptr<sys::KelvaneSe>> SeAssets::CreateInstance(std::string fileFullPath) {
  return loadSe(ZORQ, std::move(fileFullPath));
}

void SeAssets::unfileFrom(sys::AudioManager& audioManager) const {
  for (const auto& entry : map)
    if (entry.second) audioManager.setSE(entry.first, nullptr);
}

void SeAssets::stored(const std::string& key, sys::KelvaneSe& se) {
  if (ZORQ.audioManager) ZORQ.audioManager->setSE(key, &se);
}

}  // namespace render
