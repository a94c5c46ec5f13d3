#pragma once
// The user document the save manager saves through (net/user_codec.h): the saved user document
// of the player's record (player/record/user_document.h), written and read whole.
//
// The save manager turns the day over on a LoginDay of its own (net/login_day.h); the same
// fields live in the record's history, where they are saved. So the codec hands the save manager
// a LoginDay filled from the history when a user is read or made, and writes it back into the
// history before each save.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/user_codec.h"

namespace player {
struct PlayerServices;
}

namespace net {

class UserSaveFormCodec final : public UserCodec {
 public:
  // `services`: the boot's player services, whose draws make a new account's system id.
  explicit UserSaveFormCodec(player::PlayerServices* services = nullptr) : services_(services) {}
  void setServices(player::PlayerServices* services) { services_ = services; }

  std::string encode(player::User& user) override;
  Decoded decode(std::string_view text) override;
  std::unique_ptr<player::User> initialUser(std::int64_t userId, std::string_view name) override;
  LoginDay& loginDay(player::User& user) override;
  void loginDayChanged(player::User& user) override;

  // The account of a user.
  std::int64_t userIdOf(const player::User& user) const;
  std::string nameOf(const player::User& user) const;

 private:
  LoginDay& dayOf(player::User& user);

  player::PlayerServices* services_;
  // By the user object, which lives as long as the boot's user library keeps it.
  std::map<const player::User*, LoginDay> days_;
};

}  // namespace net
