#pragma once
// The user document the save manager saves through (net/user_codec.h), as far as the user
// record has a saved form today: the rank, the wallet, the owned badges, the owned characters
// (each with its skills, badges, plus values and growth), the item box, the inbox and the
// history's ranking totals and tutorial phase. The player's name and id and the daily login
// state are not fields of the user record yet; this codec keeps them beside each user it makes
// or reads, and saves them in the same document. The saved user document replaces this codec
// when it lands.
//
// Compact JSON: {"identity":{...},"growth":{...},"asset":{...},"badgeBox":{...},
// "characters":[...],"itemBox":{...},"inbox":{...},"history":{...}}. A text that is not a JSON
// object fails to decode; a member missing or of the wrong kind keeps the new user's value.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/user_codec.h"

namespace sys {

class UserSaveFormCodec final : public net::UserCodec {
 public:
  std::string encode(player::User& user) override;
  Decoded decode(std::string_view text) override;
  std::unique_ptr<player::User> initialUser(std::int64_t userId, std::string_view name) override;
  net::LoginDay& loginDay(player::User& user) override { return side(user).day; }

  // The identity kept beside the user.
  std::int64_t userIdOf(const player::User& user) { return side(user).userId; }
  std::string nameOf(const player::User& user) { return side(user).name; }

 private:
  struct Side {
    std::int64_t userId = 0;
    std::string name;
    net::LoginDay day;
  };
  Side& side(const player::User& user) { return sides_[&user]; }

  // By the user object, which lives as long as the boot's user library keeps it.
  std::map<const player::User*, Side> sides_;
};

}  // namespace sys
