#include "media/kelvane_sound_fp.h"

#include <utility>

#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "media/audio_manager.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/callback_wait.h"
#include "platform/engine.h"
#include "platform/task_handle.h"

namespace sys {

plat::Task<> KelvaneSoundFP::load() {
  if (!ZORQ.io) throw core::IllegalStateException("KelvaneSoundFP.load: no file system to load on");
  co_await ZORQ.io->startTask(readAudio());
}

void KelvaneSoundFP::playSE() const {
  if (ZORQ.audioManager) ZORQ.audioManager->PlaySE(soundKey, 0.0f);
}

KelvaneSe::KelvaneSe(SoundServices zorq, std::string filePathFromAssetRoot)
    : KelvaneSoundFP(zorq), pathFromAsset(std::move(filePathFromAssetRoot)) {
  soundKey = core::fullPathToFileNameAbsentExten(pathFromAsset);
}

plat::Task<> KelvaneSe::readAudio() {
  filename = ZORQ.io->filePath(Kelvane::LoadType::ASSETS, pathFromAsset);
  ZORQ.io->engine().log().write("loadingAudio: " + filename);
  // The task runs on the file system and may outlast the sound: it touches the sound again only
  // while the sound is alive.
  plat::CallbackWait<std::shared_ptr<const plat::AudioClip>> clip(filename, kAudioTimeoutFrames);
  clip.watch(alive_);
  ZORQ.io->assetStore().loadAudio(filename, clip.callback());
  // Gone: the sound is not touched again. Timed out: logged, and the sound stays silent.
  if (co_await clip == plat::CallbackOutcome::Delivered) audioClip = std::move(clip.value());
}

KelvaneBgm::KelvaneBgm(SoundServices zorq, const BgmAssetKey* bgmAssetKey)
    : KelvaneSoundFP(zorq), bgmAssetKey(bgmAssetKey) {
  if (!bgmAssetKey) throw core::ArgumentNullException("bgmAssetKey");
  soundKey = std::string(bgmAssetKey->filename);
}

plat::Task<> KelvaneBgm::readAudio() {
  ZORQ.io->engine().log().write("loadingAudio: " + std::string(bgmAssetKey->filename));
  if (bgmAssetKey->audioClipSupplier && ZORQ.audioManager)
    audioClip = bgmAssetKey->audioClipSupplier(*ZORQ.audioManager);
  co_return;
}

}  // namespace sys
