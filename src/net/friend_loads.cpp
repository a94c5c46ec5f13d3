#include "net/friend_loads.h"

#include <algorithm>

#include "core/diag_log.h"
#include "net/save_manager.h"
#include "platform/waits.h"
#include "player/record/user.h"

namespace net {

namespace {

bool holds(const std::vector<std::unique_ptr<player::LoadedFriend>>& list, std::int64_t id) {
  return std::any_of(list.begin(), list.end(),
                     [id](const auto& f) { return f && f->data.identity.userId == id; });
}

// The records of `ids` not in `into` yet, read and bound to the user, into `into`.
plat::Task<> loadInto(player::User* user, SaveManager* saveManager, std::vector<std::int64_t> ids,
                      std::vector<std::unique_ptr<player::LoadedFriend>>* into) {
  std::erase_if(ids, [into](std::int64_t id) { return holds(*into, id); });
  if (ids.empty()) co_return;
  std::vector<std::string> docs;
  auto load = saveManager->loadFriendData(user->identity, ids,
                                          [&docs](std::vector<std::string> d) { docs = std::move(d); });
  co_await load;
  for (const std::string& doc : docs) {
    std::unique_ptr<player::LoadedFriend> f =
        player::LoadedFriend::read(doc, user, "a friend record of the server");
    if (f && !holds(*into, f->data.identity.userId)) into->push_back(std::move(f));
  }
}

}  // namespace

plat::Task<> FriendLoads::friendDataLoad(player::User* user, SaveManager* saveManager) {
  if (!user || !saveManager) co_return;
  auto turn = plat::waitUntil([this] { return !friendDataLoading; });
  co_await turn;
  friendDataLoading = true;
  auto friendsLoad = loadInto(user, saveManager, user->friendBox.friendIds, &friends);
  co_await friendsLoad;
  auto applicantsLoad = loadInto(user, saveManager, user->friendBox.friendApplyIds, &applicants);
  co_await applicantsLoad;
  friendDataLoading = false;
}

plat::Task<> FriendLoads::otherIdLoad(player::User* user, SaveManager* saveManager, bool forceReload) {
  if (!user || !saveManager) co_return;
  auto turn = plat::waitUntil([this] { return !otherIdLoading; });
  co_await turn;
  if (!forceReload && !otherIds.empty()) co_return;
  otherIdLoading = true;
  std::vector<std::int64_t> got;
  bool answered = false;
  auto load = saveManager->loadOtherIds(user->identity, [&](std::vector<std::int64_t> ids) {
    got = std::move(ids);
    answered = true;
  });
  co_await load;
  if (answered && !got.empty()) otherIds = std::move(got);
  otherIdLoading = false;
}

plat::Task<> FriendLoads::otherDataLoad(player::User* user, SaveManager* saveManager) {
  if (!user || !saveManager) co_return;
  auto turn = plat::waitUntil([this] { return !otherDataLoading && !otherIdLoading; });
  co_await turn;
  otherDataLoading = true;
  auto load = loadInto(user, saveManager, otherIds, &others);
  co_await load;
  otherDataLoading = false;
}

}  // namespace net
