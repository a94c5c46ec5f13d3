#pragma once
// RankingManager: the administrator's ranking batch, in administrator builds only (VOP_ADMIN_BUILD,
// the CMake option of that name). It loads every account's latest ranking records of users and
// characters from the server, gives each record its place in every ranking kind (1 and up, records
// with the same figure sharing a place, the clear times ranked from the smallest) and stores each
// kind's results on the server, which answers the players' rankings from them. The requests
// carry the administrator's credential, never an account.
#if VOP_ADMIN_BUILD
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/task.h"

namespace net {

class RankingTypeIFIF;
class WebClient;

class RankingManager {
 public:
  // The results of a kind go to the server in requests of whole lines, each of at most
  // `maxRequestBytes` of lines (a line longer goes alone), well below the server's body limit
  // however the form's encoding lengthens them.
  static constexpr std::size_t kMaxRequestBytes = 512 * 1024;
  RankingManager(WebClient& web, std::string adminToken, std::size_t maxRequestBytes = kMaxRequestBytes);

  // Calls back true when every kind was stored, false when the records could not be loaded or a
  // kind could not be stored (the kinds stored before it stay).
  plat::Task<> loadAllUserData(std::function<void(bool)> done = {});

  // The records of one kind's record form (17 fields of a user's, 12 of a character's; others left
  // out) with the first field their place in `type`, in the order given.
  static std::vector<std::string> placed(const std::vector<std::string>& lines, const RankingTypeIFIF& type);
  // The lines, each ended by "\n", in texts of at most `maxBytes` (a longer line alone); one
  // empty text when there are none, so that a kind without records still clears its results.
  static std::vector<std::string> parts(const std::vector<std::string>& lines, std::size_t maxBytes);

 private:
  WebClient& web_;
  std::string adminToken_;
  std::size_t maxRequestBytes_;
};

}  // namespace net
#endif
