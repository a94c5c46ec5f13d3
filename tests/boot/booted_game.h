#pragma once
// The game booted headless over its own asset folder, with the direct fight's cast loaded: what
// a test of a fight between real fighters starts from. Fights made over it must go before it
// (their fighters hand their controllers back to the system object). The direct-fight benchmark
// starts from it too. With recordSounds the sound effects play on a recording output (audio).

#include <filesystem>
#include <memory>

#include "boot/direct_fight.h"
#include "boot/zorq_system.h"
#include "media/audio_manager.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_bundle.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"

namespace boottest {

struct BootedGame {
  explicit BootedGame(bool recordSounds = false)
      : folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    if (recordSounds) {
      audio = std::make_unique<plat::headless::RecordingAudio>(&engine.clock());
      audioManager = std::make_unique<sys::AudioManager>(audio.get());
    }
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, nullptr, audioManager.get());
    zorq->startTask(zorq->load());
    for (int i = 0; i < 3600 && !zorq->iisLoaded(); ++i) engine.tick();
    const plat::TaskHandle cast = zorq->io->startTask(sys::DirectFight::loadCast(zorq));
    for (int i = 0; i < 3600 && !cast.done(); ++i) engine.tick();
    ready = zorq->iisLoaded() && cast.done() && !cast.failed() && sys::DirectFight::castLoaded(*zorq);
  }

  std::unique_ptr<sys::DirectFight> fight(const fight::FightMode& mode, std::uint64_t seed,
                                          sys::FightControl control = sys::FightControl::SCRIPTED,
                                          std::int32_t questSide = 2) {
    return std::make_unique<sys::DirectFight>(mode, seed, *zorq, control, questSide);
  }

  // Before the engine: the system object, which the engine's scene holds, gives its sounds back
  // to the audio manager when it goes.
  std::unique_ptr<plat::headless::RecordingAudio> audio;
  std::unique_ptr<sys::AudioManager> audioManager;
  plat::headless::HeadlessEngine engine;
  std::filesystem::path folder;
  plat::FolderAssetStore store;
  sys::ZorqSystem* zorq = nullptr;
  bool ready = false;
};

}  // namespace boottest
