#pragma once
// The seven music tracks, listed once: the audio manager holds one clip per track (its
// clip##BgmClip fields, read from "sound/BGM/" + name + ".wav"), and the music library's keys
// take their clips from those fields.
//
// X(clip, TRACK, name): `clip` names the clip's field (clip##BgmClip) and its supplier,
// `TRACK` the track's constant, `name` the clip's name and the name of its file in "sound/BGM/".
#include <string_view>

#define VOP_MUSIC_TRACKS(X)                        \
  X(title, TITLE, "bgm_title")                     \
  X(beforeFight, BEFORE_FIGHT, "bgm_before_fight") \
  X(afterFight, AFTER_FIGHT, "bgm_after_fight")    \
  X(menu, MENU, "bgm_menu")                        \
  X(world, WORLD, "bgm_world")                     \
  X(theme, THEME, "bgm_theme")                     \
  X(fightWin, FIGHT_WIN, "bgm_fight_win")

namespace sys {

struct MusicTracks {
  static constexpr std::string_view kFolder = "sound/BGM/";
  static constexpr std::string_view kExtension = ".wav";
};

}  // namespace sys
