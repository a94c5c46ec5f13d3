#pragma once
// RankingPrizeCheck: the ranking summary's prize check. The server hands the player's own ranking
// lines (one per user ranking kind, one per character in each character ranking kind, each with
// its place) and the day the places stand for. A day the player has confirmed already pays
// nothing; a new one pays, for every line whose place has a prize (player/kinds/ranking_prize_item.h),
// that prize into the inbox, and becomes the confirmed day. So each ranking day pays once.
//
// The names of the ranking kinds as the ranking screens show them are here too.
#include <cstdint>
#include <string>
#include <vector>

#include "system/lstring.h"
#include "ui/framework/view_param.h"

namespace net {
class RankingTypeIFIF;
}
namespace player {
class ItemLibrary;
class User;
}  // namespace player

namespace Pages {

struct RankingLine {
  const net::RankingTypeIFIF* type = nullptr;
  std::string line;
};

struct RankingPrizeCheck {
  // The prizes paid (into the user's inbox); none when the day is empty or already confirmed.
  static std::vector<ViewParam::RankingPrizeGot> winningCheck(player::User& user, player::ItemLibrary& items,
                                                              const std::string& updateDate,
                                                              const std::vector<RankingLine>& lines);
};

// "獲得コイン" / "Coins earned" ..., by the kind's member name.
sys::Lstring rankingTypeName(const net::RankingTypeIFIF& type);

}  // namespace Pages
