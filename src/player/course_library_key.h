#pragma once
// CourseLibraryKey: the keys of the 123 courses, in declaration order: the free-battle and
// challenge courses, the 56 world courses W_ww_ss, the 60 strong-person courses
// E_STRONG_{person}_LV_{n} and the 5 boss-rush courses. The order is values() and the order in
// which the world-and-step lookup tries keys.
//
// Every course key is also a story flag (story_flag.h): the player's record saves its flags,
// its last course and its per-course history under these names, so a name never changes. That
// is why the keys live here, below the course catalogue that holds one row per key
// (course/course_library.h).
//
// worldInt is 1 to 7 for the world courses and 0 for the others, which screens show by name
// alone; stepInt is the place in the world (1 to 8), an event grade (1 for LV_5, 2 for LV_7, 3
// for LV_9, 4 for both LV_11 and LV_13) or 0. A key with a notice queues it when its flag
// becomes done.
#include <cstdint>
#include <string_view>

#include "core/kelvane_enum.h"
#include "system/lstring.h"

namespace player {

// member, worldInt, stepInt, notice (Japanese, English; "" for none)
// clang-format off
#define VOP_COURSE_LIBRARY_KEY_MEMBERS(X) \
  X(FREE_BATTLE_COURSE, 0, 0, "", "") \
  X(CHALLENGE_MODE_COURSE, 0, 0, "", "") \
  X(W_01_01, 1, 1, "", "") \
  X(W_01_02, 1, 2, "", "") \
  X(W_01_03, 1, 3, "", "") \
  X(W_01_04, 1, 4, "", "") \
  X(W_01_05, 1, 5, "", "") \
  X(W_01_06, 1, 6, "", "") \
  X(W_01_07, 1, 7, "", "") \
  X(W_01_08, 1, 8, "World 02 に行けるようになりました！", \
    "You can now go to World 02!") \
  X(W_02_01, 2, 1, "", "") \
  X(W_02_02, 2, 2, "", "") \
  X(W_02_03, 2, 3, "", "") \
  X(W_02_04, 2, 4, "", "") \
  X(W_02_05, 2, 5, "", "") \
  X(W_02_06, 2, 6, "", "") \
  X(W_02_07, 2, 7, "メインメニューから<br><color=#FA0>「組み手」</color>が選べるようになりました！敵をたくさん倒して景品をゲットしましょう！", \
    "You can now select <br><color=#FA0>'Kumite'</color> from the main menu! Defeat many enemies and get a prize!") \
  X(W_02_08, 2, 8, "World 03 に行けるようになりました！", \
    "You can now go to World 03!") \
  X(W_03_01, 3, 1, "", "") \
  X(W_03_02, 3, 2, "", "") \
  X(W_03_03, 3, 3, "", "") \
  X(W_03_04, 3, 4, "", "") \
  X(W_03_05, 3, 5, "", "") \
  X(W_03_06, 3, 6, "", "") \
  X(W_03_07, 3, 7, "メインメニューから<br><color=#FA0>「フリー対戦」</color>が選べるようになりました！自分やフレンドのキャラクターを選んで腕試ししてみましょう！", \
    "You can now select <br><color=#FA0>'Free Battle'</color> from the main menu! Choose your own or your friend's character and play against them!") \
  X(W_03_08, 3, 8, "World 04 に行けるようになりました！", \
    "You can now go to World 04!") \
  X(W_04_01, 4, 1, "", "") \
  X(W_04_02, 4, 2, "", "") \
  X(W_04_03, 4, 3, "", "") \
  X(W_04_04, 4, 4, "", "") \
  X(W_04_05, 4, 5, "", "") \
  X(W_04_06, 4, 6, "", "") \
  X(W_04_07, 4, 7, "", "") \
  X(W_04_08, 4, 8, "World 05 に行けるようになりました！", \
    "You can now go to World 05!") \
  X(W_05_01, 5, 1, "", "") \
  X(W_05_02, 5, 2, "", "") \
  X(W_05_03, 5, 3, "", "") \
  X(W_05_04, 5, 4, "", "") \
  X(W_05_05, 5, 5, "", "") \
  X(W_05_06, 5, 6, "", "") \
  X(W_05_07, 5, 7, "クエスト画面から<br><color=#FA0>「イベント戦」</color>が選択できるようになりました！期間限定のイベント戦に挑戦してみましょう！", \
    "You can now select <br><color=#FA0>'Event Battle'</color> from the quest screen! Let's challenge the event battle for a limited time!") \
  X(W_05_08, 5, 8, "World 06 に行けるようになりました！", \
    "You can now go to World 06!") \
  X(W_06_01, 6, 1, "", "") \
  X(W_06_02, 6, 2, "", "") \
  X(W_06_03, 6, 3, "", "") \
  X(W_06_04, 6, 4, "", "") \
  X(W_06_05, 6, 5, "", "") \
  X(W_06_06, 6, 6, "", "") \
  X(W_06_07, 6, 7, "", "") \
  X(W_06_08, 6, 8, "World 07 に行けるようになりました！", \
    "You can now go to World 07!") \
  X(W_07_01, 7, 1, "", "") \
  X(W_07_02, 7, 2, "", "") \
  X(W_07_03, 7, 3, "", "") \
  X(W_07_04, 7, 4, "", "") \
  X(W_07_05, 7, 5, "", "") \
  X(W_07_06, 7, 6, "", "") \
  X(W_07_07, 7, 7, "", "") \
  X(W_07_08, 7, 8, "キャラクター画面から<br><color=#FA0>「プラス組み替え」</color>ができるようになりました！持っているプラスをステータス間で移動させることができます。", \
    "You can now select <br><color=#FA0>'Plus Rearrange'</color> from the character screen! You can move the plus you have between stats.") \
  X(E_STRONG_FLADE_LV_5, 0, 1, "", "") \
  X(E_STRONG_FLADE_LV_7, 0, 2, "", "") \
  X(E_STRONG_FLADE_LV_9, 0, 3, "", "") \
  X(E_STRONG_FLADE_LV_11, 0, 4, "", "") \
  X(E_STRONG_FLADE_LV_13, 0, 4, "", "") \
  X(E_STRONG_FLARE_LV_5, 0, 1, "", "") \
  X(E_STRONG_FLARE_LV_7, 0, 2, "", "") \
  X(E_STRONG_FLARE_LV_9, 0, 3, "", "") \
  X(E_STRONG_FLARE_LV_11, 0, 4, "", "") \
  X(E_STRONG_FLARE_LV_13, 0, 4, "", "") \
  X(E_STRONG_AIR_LV_5, 0, 1, "", "") \
  X(E_STRONG_AIR_LV_7, 0, 2, "", "") \
  X(E_STRONG_AIR_LV_9, 0, 3, "", "") \
  X(E_STRONG_AIR_LV_11, 0, 4, "", "") \
  X(E_STRONG_AIR_LV_13, 0, 4, "", "") \
  X(E_STRONG_ARIA_LV_5, 0, 1, "", "") \
  X(E_STRONG_ARIA_LV_7, 0, 2, "", "") \
  X(E_STRONG_ARIA_LV_9, 0, 3, "", "") \
  X(E_STRONG_ARIA_LV_11, 0, 4, "", "") \
  X(E_STRONG_ARIA_LV_13, 0, 4, "", "") \
  X(E_STRONG_RIONA_LV_5, 0, 1, "", "") \
  X(E_STRONG_RIONA_LV_7, 0, 2, "", "") \
  X(E_STRONG_RIONA_LV_9, 0, 3, "", "") \
  X(E_STRONG_RIONA_LV_11, 0, 4, "", "") \
  X(E_STRONG_RIONA_LV_13, 0, 4, "", "") \
  X(E_STRONG_WYNTHIA_LV_5, 0, 1, "", "") \
  X(E_STRONG_WYNTHIA_LV_7, 0, 2, "", "") \
  X(E_STRONG_WYNTHIA_LV_9, 0, 3, "", "") \
  X(E_STRONG_WYNTHIA_LV_11, 0, 4, "", "") \
  X(E_STRONG_WYNTHIA_LV_13, 0, 4, "", "") \
  X(E_STRONG_EARTH_LV_5, 0, 1, "", "") \
  X(E_STRONG_EARTH_LV_7, 0, 2, "", "") \
  X(E_STRONG_EARTH_LV_9, 0, 3, "", "") \
  X(E_STRONG_EARTH_LV_11, 0, 4, "", "") \
  X(E_STRONG_EARTH_LV_13, 0, 4, "", "") \
  X(E_STRONG_NAVY_LV_5, 0, 1, "", "") \
  X(E_STRONG_NAVY_LV_7, 0, 2, "", "") \
  X(E_STRONG_NAVY_LV_9, 0, 3, "", "") \
  X(E_STRONG_NAVY_LV_11, 0, 4, "", "") \
  X(E_STRONG_NAVY_LV_13, 0, 4, "", "") \
  X(E_STRONG_LIGHTPEL_LV_5, 0, 1, "", "") \
  X(E_STRONG_LIGHTPEL_LV_7, 0, 2, "", "") \
  X(E_STRONG_LIGHTPEL_LV_9, 0, 3, "", "") \
  X(E_STRONG_LIGHTPEL_LV_11, 0, 4, "", "") \
  X(E_STRONG_LIGHTPEL_LV_13, 0, 4, "", "") \
  X(E_STRONG_LILY_LV_5, 0, 1, "", "") \
  X(E_STRONG_LILY_LV_7, 0, 2, "", "") \
  X(E_STRONG_LILY_LV_9, 0, 3, "", "") \
  X(E_STRONG_LILY_LV_11, 0, 4, "", "") \
  X(E_STRONG_LILY_LV_13, 0, 4, "", "") \
  X(E_STRONG_LAIN_LV_5, 0, 1, "", "") \
  X(E_STRONG_LAIN_LV_7, 0, 2, "", "") \
  X(E_STRONG_LAIN_LV_9, 0, 3, "", "") \
  X(E_STRONG_LAIN_LV_11, 0, 4, "", "") \
  X(E_STRONG_LAIN_LV_13, 0, 4, "", "") \
  X(E_STRONG_LAINA_LV_5, 0, 1, "", "") \
  X(E_STRONG_LAINA_LV_7, 0, 2, "", "") \
  X(E_STRONG_LAINA_LV_9, 0, 3, "", "") \
  X(E_STRONG_LAINA_LV_11, 0, 4, "", "") \
  X(E_STRONG_LAINA_LV_13, 0, 4, "", "") \
  X(E_STRONG_BOSS_RUSH_LV_5, 0, 1, "", "") \
  X(E_STRONG_BOSS_RUSH_LV_7, 0, 2, "", "") \
  X(E_STRONG_BOSS_RUSH_LV_9, 0, 3, "", "") \
  X(E_STRONG_BOSS_RUSH_LV_11, 0, 4, "", "") \
  X(E_STRONG_BOSS_RUSH_LV_13, 0, 4, "", "")

// clang-format on

class CourseLibraryKey final : public core::KelvaneEnum<CourseLibraryKey> {
  KELVANE_ENUM(CourseLibraryKey, VOP_COURSE_LIBRARY_KEY_MEMBERS)
 public:
  std::int32_t worldInt;
  std::int32_t stepInt;

  // The notice of the flag; a pair of empty texts for a key without one.
  sys::Lstring newGetMessage() const {
    return sys::Lstring(std::string(messageJa_), std::string(messageEn_));
  }
  bool hasNewGetMessage() const { return !messageJa_.empty() || !messageEn_.empty(); }

 private:
  constexpr CourseLibraryKey(core::EnumSeed seed, std::int32_t worldInt, std::int32_t stepInt,
                             std::string_view ja, std::string_view en)
      : KelvaneEnum(seed), worldInt(worldInt), stepInt(stepInt), messageJa_(ja), messageEn_(en) {}
  std::string_view messageJa_;
  std::string_view messageEn_;
};

#define VOP_COURSE_LIBRARY_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(CourseLibraryKey, NAME, __VA_ARGS__)
VOP_COURSE_LIBRARY_KEY_MEMBERS(VOP_COURSE_LIBRARY_KEY_DEFINE)
#undef VOP_COURSE_LIBRARY_KEY_DEFINE

}  // namespace player
