/*
 * Sends a friend application through the save manager, passing on its sender's id and the caller's
 * `done`; without a save manager, `done`, if set, gets false and nothing is sent.
 */
#include "boot/web_present_sender.h"

#include "net/present_unit.h"
#include "net/save_manager.h"

namespace sys {

plat::Task<> WebPresentSender::sendPresent(const player::User& sender, std::int64_t receiverUserId,
                                           const Pages::FriendApply& present,
                                           std::function<void(bool)> done) {
  if (!saveManager_) {
    if (done) done(false);
    co_return;
  }
  auto send = saveManager_->sendPresent(sender, receiverUserId, net::FriendApply(present.senderUserId), done);
  co_await send;
}

}  // namespace sys
