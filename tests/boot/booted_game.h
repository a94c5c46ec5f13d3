#pragma once
// The game booted headless over its own asset folder, with the direct fight's cast loaded: what
// a test of a fight between real fighters starts from. Fights made over it must go before it
// (their fighters hand their controllers back to the system object). The direct-fight benchmark
// starts from it too. BootedGame(BootedGame::kCaptureLog) boots as the game's own runs do (a
// desktop system, whose log stays on: app/main.cpp) and keeps every line logged from before the
// boot on; the others keep none, so that a steady fight step stays free of it. With
// BootedGame(BootedGame::kRecordSounds) the sound effects play on a recording output (audio).

#include <filesystem>
#include <memory>
#include <optional>

#include "boot/zorq_system.h"
#include "harness/direct_fight.h"
#include "media/audio_manager.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_bundle.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"
#include "system/const.h"

namespace boottest {

struct BootedGame {
  struct CaptureLog {};
  static constexpr CaptureLog kCaptureLog{};
  struct RecordSounds {};
  static constexpr RecordSounds kRecordSounds{};

  BootedGame()
      : folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    boot();
  }
  explicit BootedGame(CaptureLog)
      : log(std::in_place, engine.log()),
        folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    Const::Const::setOsType(&Const::OsType::OTHER);
    boot();
  }
  // Saving into the preference store `saves.prefs` names (a folder of its own, for a test that
  // quits and starts again), logging as the game's own runs do.
  explicit BootedGame(sys::ZorqSaveConfig saves)
      : log(std::in_place, engine.log()),
        folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    Const::Const::setOsType(&Const::OsType::OTHER);
    boot(std::move(saves));
  }
  explicit BootedGame(RecordSounds)
      : folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    // Made once the engine is: the recording output reads its clock.
    audio = std::make_unique<plat::headless::RecordingAudio>(&engine.clock());
    audioManager = std::make_unique<sys::AudioManager>(audio.get());
    boot();
  }

  // A direct fight over the booted game: the catalogue's course of the mode.
  std::unique_ptr<sys::DirectFight> fight(const fight::FightMode& mode, std::uint64_t seed,
                                          sys::FightControl control = sys::FightControl::SCRIPTED,
                                          std::int32_t questSide = 2,
                                          sys::DirectFight::ScriptChoice scripts = {},
                                          const sys::DirectFight::Quest* quest = nullptr) {
    return std::make_unique<sys::DirectFight>(mode, seed, *zorq, control, questSide, std::move(scripts),
                                              quest);
  }

  // Before the engine: the system object, which the engine's scene holds, gives its sounds back
  // to the audio manager when it goes.
  std::unique_ptr<plat::headless::RecordingAudio> audio;
  std::unique_ptr<sys::AudioManager> audioManager;
  plat::headless::HeadlessEngine engine;
  std::optional<plat::headless::LogCapture> log;
  std::filesystem::path folder;
  plat::FolderAssetStore store;
  sys::ZorqSystem* zorq = nullptr;
  bool ready = false;

 private:
  void boot(sys::ZorqSaveConfig saves = {}) {
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, nullptr, audioManager.get(), nullptr, std::move(saves));
    zorq->startTask(zorq->load());
    for (int i = 0; i < 3600 && !zorq->iisLoaded(); ++i) engine.tick();
    const plat::TaskHandle cast = zorq->io->startTask(sys::FightCast::loadCast(zorq));
    for (int i = 0; i < 3600 && !cast.done(); ++i) engine.tick();
    ready = zorq->iisLoaded() && cast.done() && !cast.failed() && sys::FightCast::castLoaded(*zorq);
  }
};

}  // namespace boottest
