#pragma once
// SeAssets: the sound effects, every ".wav" file directly in "sound/SE/", keyed by file name
// without extension; each is loaded (its clip waited for) and filed with the audio manager
// under its key, which is how AudioManager::PlaySE finds it.
//
// The fixed sounds the game plays by name, and the sounds named in motion and effect files,
// use these keys; each is the name of its file in "sound/SE/".
#include <memory>
#include <string>
#include <string_view>

#include "media/kelvane_sound_fp.h"
#include "platform/task.h"
#include "render/loaded_assets.h"

namespace sys {
class AudioManager;
}

namespace render {

class SeAssets final : public LoadedAssets<SeAssets, sys::KelvaneSe> {
 public:
  static constexpr std::string_view TAP = "se_tap";
  static constexpr std::string_view OK_BUTTON = "se_ok_button";
  static constexpr std::string_view LEVEL_UP = "se_level_up";

  // Damage by element and by how far the blow throws the victim.
  static constexpr std::string_view DAMAGE_NORMAL_BEND_BACK = "se_damage_normal_bend_back";
  static constexpr std::string_view DAMAGE_NORMAL_BLOW_OFF = "se_damage_normal_blow_off";
  static constexpr std::string_view DAMAGE_NORMAL_FINISH_AWAY = "se_damage_normal_finish_away";
  static constexpr std::string_view DAMAGE_FIRE_BEND_BACK = "se_damage_fire_bend_back";
  static constexpr std::string_view DAMAGE_FIRE_BLOW_OFF = "se_damage_fire_blow_off";
  static constexpr std::string_view DAMAGE_FIRE_FINISH_AWAY = "se_damage_fire_finish_away";
  static constexpr std::string_view DAMAGE_WATER_BEND_BACK = "se_damage_water_bend_back";
  static constexpr std::string_view DAMAGE_WATER_BLOW_OFF = "se_damage_water_blow_off";
  static constexpr std::string_view DAMAGE_WATER_FINISH_AWAY = "se_damage_water_finish_away";
  static constexpr std::string_view DAMAGE_NATURE_BEND_BACK = "se_damage_nature_bend_back";
  static constexpr std::string_view DAMAGE_NATURE_BLOW_OFF = "se_damage_nature_blow_off";
  static constexpr std::string_view DAMAGE_NATURE_FINISH_AWAY = "se_damage_nature_finish_away";
  static constexpr std::string_view DAMAGE_THUNDER_BEND_BACK = "se_damage_thunder_bend_back";
  static constexpr std::string_view DAMAGE_THUNDER_BLOW_OFF = "se_damage_thunder_blow_off";
  static constexpr std::string_view DAMAGE_THUNDER_FINISH_AWAY = "se_damage_thunder_finish_away";
  static constexpr std::string_view DAMAGE_SHINE_BEND_BACK = "se_damage_shine_bend_back";
  static constexpr std::string_view DAMAGE_SHINE_BLOW_OFF = "se_damage_shine_blow_off";
  static constexpr std::string_view DAMAGE_SHINE_FINISH_AWAY = "se_damage_shine_finish_away";
  static constexpr std::string_view DAMAGE_DARK_BEND_BACK = "se_damage_dark_bend_back";
  static constexpr std::string_view DAMAGE_DARK_BLOW_OFF = "se_damage_dark_blow_off";
  static constexpr std::string_view DAMAGE_DARK_FINISH_AWAY = "se_damage_dark_finish_away";

  // services.io is the file system to list and read through; services.audioManager, when
  // there is one, is where every loaded sound is filed.
  explicit SeAssets(sys::SoundServices services);

  sys::SoundServices ZORQ;

  plat::Task<std::unique_ptr<sys::KelvaneSe>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "sound/SE/"; }
  // Our sound effects are WAV files.
  ExtenType ggetExtenType() const override { return ExtenType::WAV; }

  // Takes every sound of the catalogue back from the audio manager, which then plays none of
  // them: for an audio manager that outlives the catalogue.
  void unfileFrom(sys::AudioManager& audioManager) const;

 protected:
  void stored(const std::string& key, sys::KelvaneSe& se) override;
};

}  // namespace render
