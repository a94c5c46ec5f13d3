#pragma once
// The result page's friend application (ui/fight/selection_seams.h) sent through the save
// manager as a present to the friend the quest fought beside.
#include "platform/component.h"
#include "ui/fight/selection_seams.h"

namespace net {
class SaveManager;
}

namespace sys {

class WebPresentSender final : public plat::Component, public Pages::PresentSender {
 public:
  explicit WebPresentSender(net::SaveManager* saveManager) : saveManager_(saveManager) {}
  plat::Task<> sendPresent(const player::User& sender, std::int64_t receiverUserId,
                           const Pages::FriendApply& present, std::function<void(bool)> done) override;

 private:
  net::SaveManager* saveManager_;
};

}  // namespace sys
