#include "net/user_save_form_codec.h"

#include "core/per_boot.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_document.h"
#include "system/const.h"

namespace net {

namespace {

void dayFromHistory(const player::History& h, LoginDay& day) {
  day.lastLoginDateTime =
      h.lastLoginDateTime.empty() ? std::nullopt : std::optional<std::string>(h.lastLoginDateTime);
  day.loginCount = h.loginCount;
  day.todayAlreadyLogined = h.todayAlreadyLogined;
  day.dailyAlreadyAquired = h.dailyAlreadyAquired;
  day.totalAlreadyAquired = h.totalAlreadyAquired;
  day.newsAlreadyChecked = h.newsAlreadyChecked;
  day.rankingAlreadyChecked = h.rankingAlreadyChecked;
  day.movieTodayCount = h.movieTodayCount;
  day.fpGetUserIds = h.fpGetUserIds;
}

void dayIntoHistory(const LoginDay& day, player::History& h) {
  h.lastLoginDateTime = day.lastLoginDateTime.value_or(std::string());
  h.loginCount = day.loginCount;
  h.todayAlreadyLogined = day.todayAlreadyLogined;
  h.dailyAlreadyAquired = day.dailyAlreadyAquired;
  h.totalAlreadyAquired = day.totalAlreadyAquired;
  h.newsAlreadyChecked = day.newsAlreadyChecked;
  h.rankingAlreadyChecked = day.rankingAlreadyChecked;
  h.movieTodayCount = day.movieTodayCount;
  h.fpGetUserIds = day.fpGetUserIds;
}

}  // namespace

LoginDay& UserSaveFormCodec::dayOf(player::User& user) {
  auto it = days_.find(&user);
  if (it == days_.end()) {
    it = days_.emplace(&user, LoginDay{}).first;
    dayFromHistory(user.history, it->second);
  }
  return it->second;
}

LoginDay& UserSaveFormCodec::loginDay(player::User& user) {
  // Read again each time: the screens set the day's flags on the record itself (the news and
  // ranking seen, the login bonus taken), and a day change must start from them, not from the
  // copy of an earlier change.
  LoginDay& day = dayOf(user);
  dayFromHistory(user.history, day);
  return day;
}

void UserSaveFormCodec::loginDayChanged(player::User& user) {
  dayIntoHistory(dayOf(user), user.history);
}

std::int64_t UserSaveFormCodec::userIdOf(const player::User& user) const {
  return user.identity.userId;
}

std::string UserSaveFormCodec::nameOf(const player::User& user) const {
  return user.identity.name;
}

std::string UserSaveFormCodec::encode(player::User& user) {
  // The record holds the day as it stands: each day change went into it when it was made.
  return player::writeUserDocument(user);
}

UserSaveFormCodec::Decoded UserSaveFormCodec::decode(std::string_view text) {
  Decoded d;
  d.user = player::readUserDocument(text, "saved user document");
  if (!d.user) {
    d.failure = player::isNoUserDocument(text) ? "no user record" : "not a user document (see the log)";
    return d;
  }
  // The running system's, each time a record is loaded.
  d.user->history.osType = Const::Const::osType();
  days_.erase(d.user.get());
  dayOf(*d.user);
  return d;
}

std::unique_ptr<player::User> UserSaveFormCodec::initialUser(std::int64_t userId, std::string_view name) {
  player::PlayerServices& services = services_ ? *services_ : player::PlayerServices::current();
  std::unique_ptr<player::User> user = player::User::initialUser(services, userId, std::string(name));
  user->history.osType = Const::Const::osType();
  days_.erase(user.get());
  dayOf(*user);
  return user;
}

}  // namespace net
