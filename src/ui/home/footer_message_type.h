/*
 * Ties each ticker line to a condition and its two texts in one macro list, which is expanded into
 * the members of an enum class. FooterWithNews::fill walks those members, calls each one's
 * condition with a FooterSources and keeps the localized message of those that hold. The
 * conditions keep no state and ask the source anew at each call. A message's index in the ticker
 * depends on which lines before it hold, so it can differ from one fill to the next.
 */
#pragma once
// FooterMessageType: the lines the main menu's footer ticker may carry, in the order they are
// shown, each with the state of the game that puts it on: the weekday's rare lottery (at most
// one of the six lottery lines holds) or an event battle on air (any number of them).
//
// The conditions read the game through FooterSources, which the lottery and event-battle
// screens' side implements.
#include <string_view>

#include "core/kelvane_enum.h"
#include "course/event_battle_group.h"
#include "system/lstring.h"

namespace Pages {

// The conditions see the game only through this interface, so another implementation can feed the
// ticker without a change to the list. Both questions must be answered; fillsTicker is overridden
// only where filling depends on something, as FooterSchedule does with its server.
class FooterSources {
 public:
  virtual ~FooterSources() = default;
  // The name of the rare lottery on today's line-up ("RARE_WATER" ...); "" with no weekday known.
  virtual std::string_view todaysRareLottery() const = 0;
  // Pass the library's own member and not a copy of it: FooterSchedule looks the key up by its
  // address.
  virtual bool eventBattleOnAir(const course::EventBattleGroupLibraryKey& key) const = 0;
  // Whether the main menu fills the ticker from these at all (else it keeps what it shows).
  virtual bool fillsTicker() const { return true; }
};

namespace footer_detail {
using Pred = bool (*)(const FooterSources&);
// Turns one event-battle group into a condition of the common Pred type. A plain function pointer
// cannot carry a captured key, so the key's address is a template argument and each group gets its
// own function: EV_NAVY uses the instance for STRONG_NAVY, which asks the source about that key.
// The address must be that of an object with static storage; a local or heap-allocated key does
// not compile.
template <const course::EventBattleGroupLibraryKey* Key>
bool onAir(const FooterSources& s) {
  return s.eventBattleOnAir(*Key);
}
// The lottery conditions need no template, as each has its name written in its body. A further
// lottery takes a declaration here, a definition and a row in the list.
bool lotteryFire(const FooterSources& s);
bool lotteryWater(const FooterSources& s);
bool lotteryNature(const FooterSources& s);
bool lotteryThunder(const FooterSources& s);
bool lotteryShine(const FooterSources& s);
bool lotteryDark(const FooterSources& s);
}  // namespace footer_detail

// clang-format off
#define VOP_FOOTER_MESSAGE_TYPE_MEMBERS(X) \
  X(LOTTERY_EV_FIRE, &footer_detail::lotteryFire, "レアくじにて、火属性の当選確率アップ中！火属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Fire attribute is increasing! The probability of winning a Fire-type character or skill is doubled.") \
  X(LOTTERY_EV_WATER, &footer_detail::lotteryWater, "レアくじにて、水属性の当選確率アップ中！水属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Water attribute is increasing! The probability of winning a Water-type character or skill is doubled.") \
  X(LOTTERY_EV_NATURE, &footer_detail::lotteryNature, "レアくじにて、自然属性の当選確率アップ中！自然属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Nature attribute is increasing! The probability of winning a Nature-type character or skill is doubled.") \
  X(LOTTERY_EV_THUNDER, &footer_detail::lotteryThunder, "レアくじにて、雷属性の当選確率アップ中！雷属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Thunder attribute is increasing! The probability of winning a Thunder-type character or skill is doubled.") \
  X(LOTTERY_EV_SHINE, &footer_detail::lotteryShine, "レアくじにて、光属性の当選確率アップ中！光属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Shine attribute is increasing! The probability of winning a Shine-type character or skill is doubled.") \
  X(LOTTERY_EV_DARK, &footer_detail::lotteryDark, "レアくじにて、闇属性の当選確率アップ中！闇属性のキャラクター、スキルの当選確率が2倍になります。", \
    "In the rare lottery, the probability of winning the Dark attribute is increasing! The probability of winning a Dark-type character or skill is doubled.") \
  X(EV_FLADE, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_FLADE>, "つよいフレイド降臨中！クエスト画面のイベントダンジョン選択から、「つよいフレイド降臨」を選ぶと、対戦できます。フレイドを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Flade is coming! You can fight by selecting 'Strong Flade Advent' from the event battle on the quest screen. A chance to join Flade!") \
  X(EV_FLARE, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_FLARE>, "つよいフレア降臨中！クエスト画面のイベントダンジョン選択から、「つよいフレア降臨」を選ぶと、対戦できます。フレアを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Flare is coming! You can fight by selecting 'Strong Flare Advent' from the event battle on the quest screen. A chance to join Flare!") \
  X(EV_AIR, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_AIR>, "つよいエール降臨中！クエスト画面のイベントダンジョン選択から、「つよいエール降臨」を選ぶと、対戦できます。エールを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Air is coming! You can fight by selecting 'Strong Air Advent' from the event battle on the quest screen. A chance to join Air!") \
  X(EV_ARIA, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_ARIA>, "つよいアリア降臨中！クエスト画面のイベントダンジョン選択から、「つよいアリア降臨」を選ぶと、対戦できます。アリアを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Aria is coming! You can fight by selecting 'Strong Aria Advent' from the event battle on the quest screen. A chance to join Aria!") \
  X(EV_RIONA, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_RIONA>, "つよいリオナ降臨中！クエスト画面のイベントダンジョン選択から、「つよいリオナ降臨」を選ぶと、対戦できます。リオナを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Riona is coming! You can fight by selecting 'Strong Riona Advent' from the event battle on the quest screen. A chance to join Riona!") \
  X(EV_WYNTHIA, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_WYNTHIA>, "つよいウィンシア降臨中！クエスト画面のイベントダンジョン選択から、「つよいウィンシア降臨」を選ぶと、対戦できます。ウィンシアを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Wynthia is coming! You can fight by selecting 'Strong Wynthia Advent' from the event battle on the quest screen. A chance to join Wynthia!") \
  X(EV_EARTH, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_EARTH>, "つよいアース降臨中！クエスト画面のイベントダンジョン選択から、「つよいアース降臨」を選ぶと、対戦できます。アースを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Earth is coming! You can fight by selecting 'Strong Earth Advent' from the event battle on the quest screen. A chance to join Earth!") \
  X(EV_NAVY, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_NAVY>, "つよいナヴィ降臨中！クエスト画面のイベントダンジョン選択から、「つよいナヴィ降臨」を選ぶと、対戦できます。ナヴィを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Navy is coming! You can fight by selecting 'Strong Navy Advent' from the event battle on the quest screen. A chance to join Navy!") \
  X(EV_LIGHTPEL, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_LIGHTPEL>, "つよいライトペル降臨中！クエスト画面のイベントダンジョン選択から、「つよいライトペル降臨」を選ぶと、対戦できます。ライトペルを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Lightpel is coming! You can fight by selecting 'Strong Lightpel Advent' from the event battle on the quest screen. A chance to join Lightpel!") \
  X(EV_LILY, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_LILY>, "つよいリリー降臨中！クエスト画面のイベントダンジョン選択から、「つよいリリー降臨」を選ぶと、対戦できます。リリーを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Lily is coming! You can fight by selecting 'Strong Lily Advent' from the event battle on the quest screen. A chance to join Lily!") \
  X(EV_LAIN, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_LAIN>, "つよいレイン降臨中！クエスト画面のイベントダンジョン選択から、「つよいレイン降臨」を選ぶと、対戦できます。レインを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Lain is coming! You can fight by selecting 'Strong Lain Advent' from the event battle on the quest screen. A chance to join Lain!") \
  X(EV_LAINA, &footer_detail::onAir<&course::EventBattleGroupLibraryKey::STRONG_LAINA>, "つよいレイナ降臨中！クエスト画面のイベントダンジョン選択から、「つよいレイナ降臨」を選ぶと、対戦できます。レイナを仲間にしたり、レアなスキルをゲットできるチャンス！", \
    "The Strong Laina is coming! You can fight by selecting 'Strong Laina Advent' from the event battle on the quest screen. A chance to join Laina!")
// clang-format on

class FooterMessageType final : public core::KelvaneEnum<FooterMessageType> {
  // The list macro is handed over by name, without parentheses, so it is not expanded at this
  // point and KELVANE_ENUM can apply it itself. Commas inside the quoted texts are harmless, but a
  // bare comma between template arguments would split a row's condition in two.
  KELVANE_ENUM(FooterMessageType, VOP_FOOTER_MESSAGE_TYPE_MEMBERS)
 public:
  footer_detail::Pred pred;
  // Both texts are views of the list's string literals, which live as long as the program. A view
  // of a temporary string would dangle here.
  std::string_view ja;
  std::string_view en;
  // Builds new strings at each call and leaves the choice of language to the caller's loc(). Since
  // fill stores the chosen text, a line already in the ticker keeps its language until the next
  // fill.
  sys::Lstring message() const { return sys::Lstring(std::string(ja), std::string(en)); }

 private:
  // After the seed, the parameters follow the order of a row after its name: condition, Japanese,
  // English. The two texts share a type, so a row with them swapped would still compile and show
  // the wrong language.
  constexpr FooterMessageType(core::EnumSeed seed, footer_detail::Pred pred, std::string_view ja,
                              std::string_view en)
      : KelvaneEnum(seed), pred(pred), ja(ja), en(en) {}
};
#define VOP_FOOTER_MESSAGE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FooterMessageType, NAME, __VA_ARGS__)
// Expands once per row. With the fire lottery on and the Navy and Lain groups on air, fill keeps
// LOTTERY_EV_FIRE, EV_NAVY and EV_LAIN at indexes 0, 1 and 2; when Navy goes off air, Lain moves
// to index 1.
VOP_FOOTER_MESSAGE_TYPE_MEMBERS(VOP_FOOTER_MESSAGE_TYPE_DEFINE)
#undef VOP_FOOTER_MESSAGE_TYPE_DEFINE

}  // namespace Pages
