#pragma once
// FriendLoads: the friend box's loads from the server, and what they loaded (kept in memory for
// the friend screens and the friend selection, never saved):
//
//   friendDataLoad  the public records of the friends and the applicants not loaded yet
//   otherIdLoad     the accounts of other players offered as fighting partners (again only when
//                   forced, or when none are known)
//   otherDataLoad   the public records of those other players not loaded yet
//
// Each waits while a load of its own kind runs, so two starts never load the same records twice.
// A load that gets no reply keeps what was loaded before. The boot starts the three and does not
// wait for them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/task.h"
#include "player/record/loaded_friend.h"

namespace player {
class User;
}

namespace net {

class SaveManager;

class FriendLoads {
 public:
  plat::Task<> friendDataLoad(player::User* user, SaveManager* saveManager);
  plat::Task<> otherIdLoad(player::User* user, SaveManager* saveManager, bool forceReload);
  plat::Task<> otherDataLoad(player::User* user, SaveManager* saveManager);

  std::vector<std::unique_ptr<player::LoadedFriend>> friends;
  std::vector<std::unique_ptr<player::LoadedFriend>> applicants;
  std::vector<std::int64_t> otherIds;
  std::vector<std::unique_ptr<player::LoadedFriend>> others;

  bool friendDataLoading = false;
  bool otherIdLoading = false;
  bool otherDataLoading = false;
};

}  // namespace net
