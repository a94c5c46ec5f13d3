#pragma once
// FriendBox: the player's friends as the record keeps them: the friends' account numbers, how
// many friends the player may have, and the accounts that asked to become friends. The lists of
// loaded friends, applicants and other players belong to the friend screens and the web API and
// are not saved.
//
// Saved inside the user record as
//   "friendBox":{"friendIds":[20240131120000123],"friendNumMax":20,"friendApplyIds":[]}
#include <algorithm>
#include <cstdint>
#include <vector>

namespace player {

class FriendBox {
 public:
  static constexpr std::int32_t FRIEND_NUM_MAX_INITIAL = 20;

  bool isFriend(std::int64_t userId) const {
    return std::find(friendIds.begin(), friendIds.end(), userId) != friendIds.end();
  }

  // More friends than the box may hold (an acceptance does not look at the limit, so the box can
  // run over; the quest then asks the player to make room first).
  bool isExceeded() const {
    return friendIds.size() > static_cast<std::size_t>(std::max<std::int32_t>(0, friendNumMax));
  }

  // The applications still to answer (an applicant who became a friend meanwhile is none).
  std::size_t waitingApplications() const {
    return static_cast<std::size_t>(std::count_if(friendApplyIds.begin(), friendApplyIds.end(),
                                                  [this](std::int64_t id) { return !isFriend(id); }));
  }

  template <class F>
  void saveFields(F& f) {
    f("friendIds", friendIds);
    f("friendNumMax", friendNumMax);
    f("friendApplyIds", friendApplyIds);
  }

  std::vector<std::int64_t> friendIds;
  std::int32_t friendNumMax = FRIEND_NUM_MAX_INITIAL;
  std::vector<std::int64_t> friendApplyIds;
};

}  // namespace player
