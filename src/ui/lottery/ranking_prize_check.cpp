/*
 * Turns ranking lines into inbox prizes for a day not yet confirmed, and gives ranking kinds their
 * display names. The check tests the day first, then takes each line from place to prize to inbox
 * entry, and marks the day last. The caller gets back what was paid and sees to the saving.
 */
#include "ui/lottery/ranking_prize_check.h"

#include <string_view>

#include "net/ranking_types.h"
#include "player/items/inbox.h"
#include "player/kinds/ranking_prize_item.h"
#include "player/record/user.h"

namespace Pages {

std::vector<ViewParam::RankingPrizeGot> RankingPrizeCheck::winningCheck(
    player::User& user, player::ItemLibrary& items, const std::string& updateDate,
    const std::vector<RankingLine>& lines) {
  std::vector<ViewParam::RankingPrizeGot> got;
  if (updateDate.empty() || updateDate == user.history.lastRankingConfirmDate) return got;
  for (const RankingLine& l : lines) {
    if (!l.type) continue;
    const std::int64_t place = net::rankingResultOf(l.line);
    // Zero and negative places win nothing. The upper bound also keeps the cast below within 32
    // bits: 1000000 passes, 1000001 is skipped.
    if (place < 1 || place > 1000000) continue;
    const auto rank = static_cast<std::int32_t>(place);
    const player::RankingPrizeItem* prize = player::RankingPrizeItems::toRankingPrizeItem(rank);
    if (!prize) continue;
    // A prize that yields no inbox entry is left out of the result too, so the returned list
    // matches what was put in the inbox.
    if (auto entry = prize->toInboxItem(items, l.type->typeName(), rank, "")) {
      user.inbox.inboxItemGet(std::move(entry));
      got.push_back({l.type, rank, prize});
    }
  }
  // Set even when no line won, so a second call with the same day stops at the check above.
  user.history.lastRankingConfirmDate = updateDate;
  return got;
}

sys::Lstring rankingTypeName(const net::RankingTypeIFIF& type) {
  using L = sys::Lstring;
  struct Name {
    std::string_view kind, member;
    const char* ja;
    const char* en;
  };
  static constexpr Name kNames[] = {
      {"user", "TOTAL_COIN_GET", "獲得コイン", "Coins earned"},
      {"user", "TOTAL_ADD_DAMAGE", "与えたダメージ", "Damage dealt"},
      {"user", "TOTAL_GET_EXP", "獲得経験値", "Exp earned"},
      {"user", "USER_RANK", "ユーザーランク", "User rank"},
      {"user", "TOTAL_SKILL_LEVEL", "スキルレベル合計", "Total skill level"},
      {"user", "TOTAL_STAR_RANK", "スターランク合計", "Total star rank"},
      {"user", "TOTAL_PLUS_NUM", "プラス合計", "Total plus"},
      {"user", "CLEAR_TIME_W_07_08", "7-8 クリアタイム", "7-8 clear time"},
      {"user", "CLEAR_TIME_BOSS_RUSH_LV_7", "ボスラッシュLv7 タイム", "Boss rush Lv7 time"},
      {"user", "CLEAR_TIME_BOSS_RUSH_LV_9", "ボスラッシュLv9 タイム", "Boss rush Lv9 time"},
      {"user", "CLEAR_TIME_BOSS_RUSH_LV_11", "ボスラッシュLv11 タイム", "Boss rush Lv11 time"},
      {"user", "CLEAR_TIME_BOSS_RUSH_LV_13", "ボスラッシュLv13 タイム", "Boss rush Lv13 time"},
      {"ups", "CHALLENGE_BEST_RECORD", "キャラ チャレンジ最高記録", "Character challenge best"},
      {"ups", "TOTAL_ADD_DAMAGE", "キャラ 与えたダメージ", "Character damage dealt"},
      {"ups", "TOTAL_OVERCOME_BOSS_LEVEL", "キャラ 撃破ボスレベル", "Character boss levels"},
      {"ups", "TOTAL_GET_EXP", "キャラ 獲得経験値", "Character exp earned"},
      {"ups", "STAR_RANK", "キャラ スターランク", "Character star rank"},
      {"ups", "SKILL_LEVEL", "キャラ スキルレベル", "Character skill level"},
  };
  // Both fields must match, because TOTAL_ADD_DAMAGE and TOTAL_GET_EXP occur under "user" and
  // "ups" with different names.
  for (const Name& n : kNames)
    if (n.kind == type.recordKind() && n.member == type.typeName()) return L(n.ja, n.en);
  // A kind missing from the table shows its raw member name in both languages.
  return L(std::string(type.typeName()), std::string(type.typeName()));
}

}  // namespace Pages
