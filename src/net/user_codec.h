#pragma once
// What the save manager needs of the user record and its saved document, declared here and
// implemented by the player's data: the save manager decides when to write and read, and never
// writes a user's fields itself.
//
//   encode       the user as the saved document's text (compact JSON)
//   decode       the text back to a user, or why it is not one
//   initialUser  a new player: its id and name
//   loginDay     the user's daily state (net/login_day.h), which the day change turns over
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/login_day.h"

namespace player {
class User;
}

namespace net {

class UserCodec {
 public:
  struct Decoded {
    std::unique_ptr<player::User> user;  // null when the text is not a user
    std::string failure;                 // why not
  };

  virtual ~UserCodec() = default;
  virtual std::string encode(player::User& user) = 0;
  virtual Decoded decode(std::string_view text) = 0;
  virtual std::unique_ptr<player::User> initialUser(std::int64_t userId, std::string_view name) = 0;
  virtual LoginDay& loginDay(player::User& user) = 0;
  // The day change just made on loginDay(user) is the record's from now on (a codec whose login
  // day is a view of the record has nothing to do).
  virtual void loginDayChanged(player::User& /*user*/) {}
};

}  // namespace net
