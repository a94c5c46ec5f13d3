#include "media/audio_manager.h"

#include <algorithm>

#include "media/kelvane_sound_fp.h"
#include "platform/log.h"

namespace sys {

void AudioManager::PlaySE(const std::string& seName, float delay) {
  const auto found = seMap_.find(seName);
  if (found == seMap_.end() || found->second == nullptr) {
    core::log::write(seName + "という名前のSEがありません");
    return;
  }
  if (!audio_ || !found->second->audioClip) return;
  audio_->playOneShot(found->second->audioClip, std::clamp(delay, 0.0f, kMaxSeDelay));
}

}  // namespace sys
