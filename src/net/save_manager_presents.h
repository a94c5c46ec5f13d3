#pragma once
// The presents' seam (net/server_presents.h) over the save manager: the lines the server hands
// over, read into presents with the item catalogue. A component, so it lives as long as the page
// object that holds it.
#include "net/server_presents.h"
#include "platform/component.h"

namespace player {
class ItemLibrary;
}

namespace net {

class SaveManager;

class SaveManagerPresents final : public plat::Component, public ServerPresents {
 public:
  SaveManagerPresents(SaveManager& saveManager, const player::ItemLibrary* items)
      : saveManager_(saveManager), items_(items) {}

  plat::Task<> receiveAllPresent(std::int64_t userId, std::int64_t accessPassBase,
                                 std::function<void(std::optional<Presents>)> callback) override;
  plat::Task<> receivePresentComplete(std::int64_t userId, std::int64_t accessPassBase,
                                      std::function<void(bool)> callback) override;

 private:
  SaveManager& saveManager_;
  const player::ItemLibrary* items_;
};

}  // namespace net
