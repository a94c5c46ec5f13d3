#include "net/save_manager_presents.h"

#include "net/save_manager.h"
#include "net/server_present_lines.h"

namespace net {

plat::Task<> SaveManagerPresents::receiveAllPresent(std::int64_t userId, std::int64_t accessPassBase,
                                                    std::function<void(std::optional<Presents>)> callback) {
  std::optional<std::vector<std::string>> lines;
  if (saveManager_.web().configured()) {
    // The save manager's call gives an empty list for no reply as for no presents; both mean
    // nothing to apply here.
    auto receive = saveManager_.receiveAllPresent(
        userId, accessPassBase, [&lines](std::vector<std::string> got) { lines = std::move(got); });
    co_await receive;
  }
  if (!lines || lines->empty()) {
    if (callback) callback(lines ? std::optional<Presents>(Presents{}) : std::nullopt);
    co_return;
  }
  if (callback) callback(readPresentLines(*lines, items_));
}

plat::Task<> SaveManagerPresents::receivePresentComplete(std::int64_t userId, std::int64_t accessPassBase,
                                                         std::function<void(bool)> callback) {
  return saveManager_.receivePresentComplete(userId, accessPassBase, std::move(callback));
}

}  // namespace net
