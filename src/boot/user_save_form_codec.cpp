/*
 * Writes a user, with the identity and login day kept beside it, into one JSON text and reads such
 * a text back into a new user. encode and decode use the same member names, so a name changed in
 * one must change in the other. Nested records go through core::save; the history is mapped by
 * hand, since its enum members are saved by name and the login day lives outside the user. The
 * side entry is found by the user's address, so it belongs to that one object and not to a copy.
 */
#include "boot/user_save_form_codec.h"

#include "core/save_form.h"
#include "player/record/user.h"

namespace sys {

namespace {

core::Json historyOf(player::User& user, const net::LoginDay& day) {
  core::Json h = core::Json::object();
  h["r_getExp"] = user.history.r_getExp;
  h["r_getCoin"] = user.history.r_getCoin;
  // The three enum members are pointers and are read through here, so none may be null when a user
  // is encoded.
  h["currentTutorialPhaseForSave"] = std::string(user.history.currentTutorialPhase->name());
  h["itemSortTypeForSave"] = std::string(user.history.itemSortType->name());
  h["friendSortTypeForSave"] = std::string(user.history.friendSortType->name());
  // Left out when there is no date, so that reading the text back leaves the date unset.
  if (day.lastLoginDateTime) h["lastLoginDateTime"] = *day.lastLoginDateTime;
  h["loginCount"] = day.loginCount;
  h["todayAlreadyLogined"] = day.todayAlreadyLogined;
  h["dailyAlreadyAquired"] = day.dailyAlreadyAquired;
  h["totalAlreadyAquired"] = day.totalAlreadyAquired;
  h["newsAlreadyChecked"] = day.newsAlreadyChecked;
  h["rankingAlreadyChecked"] = day.rankingAlreadyChecked;
  h["movieTodayCount"] = day.movieTodayCount;
  h["fpGetUserIds"] = day.fpGetUserIds;
  return h;
}

// An absent member, one that is not a string, or a name valueOf does not know leaves `member` as
// it was, so a bad text cannot turn it into null.
template <class E>
void readMember(const core::Json& h, const char* name, const E*& member) {
  const auto it = h.find(name);
  if (it == h.end() || !it->is_string()) return;
  if (const E* m = E::valueOf(it->template get<std::string>())) member = m;
}

void readHistory(const core::Json& h, player::User& user, net::LoginDay& day) {
  if (!h.is_object()) return;
  // A missing member reaches core::save::read as a null Json, the default given to value(), so one
  // call covers both cases.
  core::save::read(h.value("r_getExp", core::Json()), user.history.r_getExp, "history.r_getExp");
  core::save::read(h.value("r_getCoin", core::Json()), user.history.r_getCoin, "history.r_getCoin");
  readMember(h, "currentTutorialPhaseForSave", user.history.currentTutorialPhase);
  readMember(h, "itemSortTypeForSave", user.history.itemSortType);
  readMember(h, "friendSortTypeForSave", user.history.friendSortType);
  if (const auto it = h.find("lastLoginDateTime"); it != h.end() && it->is_string())
    day.lastLoginDateTime = it->get<std::string>();
  core::save::read(h.value("loginCount", core::Json()), day.loginCount, "history.loginCount");
  core::save::read(h.value("todayAlreadyLogined", core::Json()), day.todayAlreadyLogined,
                   "history.todayAlreadyLogined");
  core::save::read(h.value("dailyAlreadyAquired", core::Json()), day.dailyAlreadyAquired,
                   "history.dailyAlreadyAquired");
  core::save::read(h.value("totalAlreadyAquired", core::Json()), day.totalAlreadyAquired,
                   "history.totalAlreadyAquired");
  core::save::read(h.value("newsAlreadyChecked", core::Json()), day.newsAlreadyChecked,
                   "history.newsAlreadyChecked");
  core::save::read(h.value("rankingAlreadyChecked", core::Json()), day.rankingAlreadyChecked,
                   "history.rankingAlreadyChecked");
  core::save::read(h.value("movieTodayCount", core::Json()), day.movieTodayCount, "history.movieTodayCount");
  core::save::read(h.value("fpGetUserIds", core::Json()), day.fpGetUserIds, "history.fpGetUserIds");
}

}  // namespace

std::string UserSaveFormCodec::encode(player::User& user) {
  // A user this codec has not seen gets a blank entry here, and is then saved with id 0 and an
  // empty name.
  Side& s = side(user);
  core::Json doc = core::Json::object();
  doc["identity"] = core::Json{{"userId", s.userId}, {"name", s.name}};
  doc["growth"] = core::save::write(user.growth);
  doc["asset"] = core::save::write(user.asset);
  doc["badgeBox"] = core::save::write(user.badgeBox);
  core::Json characters = core::Json::array();
  for (auto& [key, ups] : user.characterBox.userPersons) {
    // Empty entries are skipped and the box's key is not written; decode files the characters
    // again through regist.
    if (ups) characters.push_back(core::save::write(*ups));
  }
  doc["characters"] = std::move(characters);
  doc["itemBox"] = core::save::write(user.itemBox);
  doc["inbox"] = core::save::write(user.inbox);
  doc["history"] = historyOf(user, s.day);
  return doc.dump();
}

UserSaveFormCodec::Decoded UserSaveFormCodec::decode(std::string_view text) {
  Decoded d;
  core::Json doc;
  try {
    doc = core::Json::parse(text);
  } catch (const core::Json::exception& e) {
    d.failure = std::string("not JSON: ") + e.what();
    return d;
  }
  if (!doc.is_object()) {
    d.failure = "not a JSON object";
    return d;
  }
  auto user = std::make_unique<player::User>();
  Side& s = side(*user);
  // Entries are found by address, and a new user may be allocated where a destroyed one stood, so
  // anything left from that one is wiped first.
  s = Side{};
  if (const auto it = doc.find("identity"); it != doc.end() && it->is_object()) {
    core::save::read(it->value("userId", core::Json()), s.userId, "identity.userId");
    core::save::read(it->value("name", core::Json()), s.name, "identity.name");
  }
  if (const auto it = doc.find("growth"); it != doc.end()) core::save::read(*it, user->growth, "growth");
  if (const auto it = doc.find("asset"); it != doc.end()) core::save::read(*it, user->asset, "asset");
  if (const auto it = doc.find("badgeBox"); it != doc.end())
    core::save::read(*it, user->badgeBox, "badgeBox");
  if (const auto it = doc.find("characters"); it != doc.end() && it->is_array()) {
    std::size_t index = 0;
    for (const core::Json& c : *it) {
      auto ups = std::make_shared<player::AllyPerson>(nullptr);
      // The label counts array elements, skipped ones included: if the second of three has no
      // person, the third is still read as characters[2].
      core::save::read(c, *ups, "characters[" + std::to_string(index++) + "]");
      if (!ups->person) continue;  // a person of no catalogue entry: logged by the character itself
      // Must come before regist, which is handed the pointer and leaves `ups` empty.
      ups->bindUser(user.get());
      user->characterBox.regist(std::move(ups));
    }
  }
  if (const auto it = doc.find("itemBox"); it != doc.end()) core::save::read(*it, user->itemBox, "itemBox");
  if (const auto it = doc.find("inbox"); it != doc.end()) core::save::read(*it, user->inbox, "inbox");
  if (const auto it = doc.find("history"); it != doc.end()) readHistory(*it, *user, s.day);
  // Moving the unique_ptr does not move the user itself, so the side entry and the characters
  // bound to its address stay right.
  d.user = std::move(user);
  return d;
}

std::unique_ptr<player::User> UserSaveFormCodec::initialUser(std::int64_t userId, std::string_view name) {
  auto user = std::make_unique<player::User>();
  Side& s = side(*user);
  // Wiped for the same reason as in decode: the address may have belonged to an earlier user.
  s = Side{};
  s.userId = userId;
  s.name = std::string(name);
  return user;
}

}  // namespace sys
