#pragma once
// LoadedFriend: the Friend the friend lists show (player/items/item_sort_type.h): another player's public
// record as the server hands it over (the friend document of user_views.h), read back, with whether that
// player is one of the current user's friends.
//
// Its leader character is the owned character whose person key name equals the record's
// leaderPerson in upper case; once read it is bound to the current user, so that it fights and
// grows on the reader's side as the friend's fighter.
#include <cstdint>
#include <memory>
#include <string_view>

#include "player/items/item_sort_type.h"
#include "player/record/user_views.h"

namespace player {

class User;

class LoadedFriend final : public Friend {
 public:
  // The record of a friend document, bound to `current` (may be null); null for a text that is no
  // friend document (logged, naming `source`).
  static std::unique_ptr<LoadedFriend> read(std::string_view text, User* current,
                                            std::string_view source = "friend record");

  // The leader character, or null when the record names none it carries.
  const AllyPerson* ups() const override { return ups_.get(); }
  AllyPerson* leader() const { return ups_.get(); }
  std::int32_t rank() const override { return data.growth.rank; }
  std::string lastLogin() const override { return data.lastLogin; }

  FriendData data;
  bool isFriend = false;

 private:
  std::shared_ptr<AllyPerson> ups_;
};

}  // namespace player
