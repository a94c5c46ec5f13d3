#pragma once
// RankingManager: the administrator's ranking batch, in administrator builds only (VOP_ADMIN_BUILD,
// the CMake option of that name). It loads every account's latest ranking records of users and
// characters from the server, gives each record its place in every ranking kind (1 and up, records
// with the same figure sharing a place, the clear times ranked from the smallest) and stores each
// kind's results on the server, which answers the players' rankings from them. The requests
// carry the administrator's credential, never an account.
#if VOP_ADMIN_BUILD
#include <functional>
#include <string>
#include <vector>

#include "platform/task.h"

namespace net {

class RankingTypeIFIF;
class WebClient;

class RankingManager {
 public:
  RankingManager(WebClient& web, std::string adminToken);

  // Calls back true when every kind was stored, false when the records could not be loaded or a
  // kind could not be stored (the kinds stored before it stay).
  plat::Task<> loadAllUserData(std::function<void(bool)> done = {});

  // The records of one kind's record form (17 fields of a user's, 12 of a character's; others left
  // out) with the first field their place in `type`, in the order given.
  static std::vector<std::string> placed(const std::vector<std::string>& lines, const RankingTypeIFIF& type);

 private:
  WebClient& web_;
  std::string adminToken_;
};

}  // namespace net
#endif
