#pragma once
// The seven music tracks, listed once (VOP_MUSIC_TRACKS), and StandInMusicClips: the music clips
// of the audio manager, one per track, which the scene sets on it. Until the audio manager holds
// them itself, the system object reads them from "sound/BGM/" + track + ".wav" right after the
// asset index is in (as the last part of the file system's load in "Phase 01") and keeps them
// here for its audio manager; the music keys' clip suppliers find them through of().
#include <array>
#include <memory>
#include <string_view>

#include "platform/audio_clip.h"
#include "platform/task.h"

// X(clip, TRACK, name): `clip` names the clip's field (clip##BgmClip) and its supplier,
// `TRACK` the track's constant, `name` the clip's name and the name of its file in "sound/BGM/".
#define VOP_MUSIC_TRACKS(X)                        \
  X(title, TITLE, "bgm_title")                     \
  X(beforeFight, BEFORE_FIGHT, "bgm_before_fight") \
  X(afterFight, AFTER_FIGHT, "bgm_after_fight")    \
  X(menu, MENU, "bgm_menu")                        \
  X(world, WORLD, "bgm_world")                     \
  X(theme, THEME, "bgm_theme")                     \
  X(fightWin, FIGHT_WIN, "bgm_fight_win")

namespace sys {

class AudioManager;
class InOutManagerFP;

struct StandInMusicClips {
  static constexpr std::string_view kFolder = "sound/BGM/";

  using Clip = std::shared_ptr<const plat::AudioClip>;
#define VOP_MUSIC_CLIP_FIELD(clip, TRACK, name) Clip clip##BgmClip;
  VOP_MUSIC_TRACKS(VOP_MUSIC_CLIP_FIELD)
#undef VOP_MUSIC_CLIP_FIELD

  // Every track's name and field, in the list's order.
  struct Track {
    std::string_view name;
    Clip StandInMusicClips::*field;
  };
#define VOP_MUSIC_TRACK_ROW(clip, TRACK, name) Track{name, &StandInMusicClips::clip##BgmClip},
  static constexpr std::array kTracks{VOP_MUSIC_TRACKS(VOP_MUSIC_TRACK_ROW)};
#undef VOP_MUSIC_TRACK_ROW

  // The clips kept for the audio manager, or nullptr.
  static const StandInMusicClips* of(const AudioManager& audioManager);
  // Keeps the clips for the audio manager until detach; the clips outlive that.
  static void attach(const AudioManager& audioManager, const StandInMusicClips* clips);
  static void detach(const AudioManager& audioManager);

  // Reads the clip of every track whose file the asset index holds, waiting for them at most
  // InOutManagerFP::kReadTimeoutFrames frames, into `into` (which outlives io's tasks). Tracks
  // without a file keep no clip and are named in one log line; a clip that never came is
  // logged with its address.
  static plat::Task<> load(InOutManagerFP* io, StandInMusicClips* into);
};

}  // namespace sys
