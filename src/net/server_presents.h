#pragma once
// ServerPresents: the presents other players and the game send, waiting on the server until the
// player's game fetches them (receiveAllPresent) and says they arrived (receivePresentComplete).
// Each present is one line "tag:payload:sender"; ServerPresent is one parsed line that acts on
// the user record: items to the inbox, friend points to the wallet, friend requests, acceptances
// and removals on the friend box.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/task.h"

namespace player {
class User;
}

namespace net {

class ServerPresent {
 public:
  virtual ~ServerPresent() = default;
  virtual void receiveTo(player::User& user) = 0;
  // The friend points it brings (0 for any other present).
  virtual std::int32_t friendPoint() const = 0;
};

class ServerPresents {
 public:
  using Presents = std::vector<std::unique_ptr<ServerPresent>>;
  virtual ~ServerPresents() = default;
  // Calls back once before the task ends: the presents of the reply in arrival order, or none
  // when no reply came.
  virtual plat::Task<> receiveAllPresent(std::int64_t userId, std::int64_t accessPassBase,
                                         std::function<void(std::optional<Presents>)> callback) = 0;
  // Tells the server the presents of the last reply arrived; calls back with whether it answered.
  virtual plat::Task<> receivePresentComplete(std::int64_t userId, std::int64_t accessPassBase,
                                              std::function<void(bool)> callback) = 0;
};

}  // namespace net
