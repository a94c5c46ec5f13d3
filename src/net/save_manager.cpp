/*
 * Runs the game's calls to the web API and keeps the player's save on disk. call() hands out a
 * reply fetched ahead by prefetchStartupCalls, or else posts a new request; a missing server or
 * reply is an ordinary outcome, and a callback that was given still runs. A save passes through
 * the codec, the encryptor and the preference store, and a load goes the opposite way.
 * savingStopped_ marks a stored save that this run must not write over. onUpdate compares the
 * counters with its copies and turns a change into a save.
 */
#include "net/save_manager.h"

#include <openssl/evp.h>

#include <chrono>
#include <random>
#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "core/savable_map.h"
#include "net/net_settings.h"
#include "net/remote_properties.h"
#include "net/save_counters.h"
#include "net/user_codec.h"
#include "platform/pref_store.h"
#include "platform/waits.h"
#include "player/catalog/remote_property.h"
#include "player/record/user.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace net {

namespace {

// Lines ending in CR LF or in LF read alike, and blank ones are dropped.
std::vector<std::string> nonEmptyLines(const std::string& reply) {
  std::vector<std::string> lines;
  for (std::string& line : core::split(reply, "\n")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

SaveManager::SaveManager(SaveManagerParts parts)
    : parts_(std::move(parts)),
      web_(parts_.http, parts_.apiRoot, parts_.httpTimeoutSeconds),
      random_(std::random_device{}()) {
  if (!parts_.savePassword.empty()) {
    encryptor_ =
        std::make_unique<plat::AesTextEncryptor>(std::move(parts_.savePassword), parts_.pbkdf2Iterations);
  }
  // A moved-from string has an unspecified value; the clear makes it empty for certain.
  parts_.savePassword.clear();
}

SaveManager::~SaveManager() = default;

std::string SaveManager::timeStamp() const {
  const player::LocalClock& clock = parts_.clock ? *parts_.clock : deviceClock_;
  return core::toyyyyMMddHHmmss(clock.nowLocal());
}

// The slot comes by value, so the coroutine keeps it alive however long the request takes. done is
// set last and also after a request without a reply; otherwise call() would wait on the slot
// forever.
plat::Task<> SaveManager::fetchInto(WebClient* web, WebApiEndpoint endpoint,
                                    std::shared_ptr<Prefetched> slot) {
  auto post = web->post(endpoint, {});
  slot->reply = co_await post;
  slot->done = true;
}

void SaveManager::prefetchStartupCalls() {
  // Runs once: used slots stay in the list as null, so it does not become empty again.
  if (!web_.configured() || !prefetched_.empty()) return;
  for (const WebApiEndpoint endpoint :
       {WebApiEndpoint::GET_REMOTE_PROPERTY, WebApiEndpoint::CHECK_MAINTENANCE,
        WebApiEndpoint::GET_SERVER_DATE, WebApiEndpoint::GET_SERVER_DAY_OF_THE_WEEK,
        WebApiEndpoint::GET_NEWS_CSV}) {
    auto slot = std::make_shared<Prefetched>();
    // Listed before the task starts, so a call() made while the request is under way finds the
    // slot and waits instead of asking twice.
    prefetched_.emplace_back(endpoint, slot);
    Tree::TreeLoaderExt::StartTaskAndThen(this, fetchInto(&web_, endpoint, slot), {});
  }
}

plat::Task<std::optional<std::string>> SaveManager::call(WebApiEndpoint endpoint, plat::HttpFields fields) {
  // The prefetched requests carried no fields, so only a call without fields may use their
  // replies.
  if (fields.empty()) {
    for (auto it = prefetched_.begin(); it != prefetched_.end(); ++it) {
      if (it->first != endpoint || !it->second) continue;
      // Taking the slot leaves null behind: a fetched reply serves one call, and a second call for
      // the same endpoint posts anew. The local pointer keeps the slot alive during the wait.
      const std::shared_ptr<Prefetched> slot = std::exchange(it->second, nullptr);
      auto answered = plat::waitUntil([slot] { return slot->done; });
      co_await answered;
      co_return slot->reply;
    }
  }
  auto post = web_.post(endpoint, std::move(fields));
  std::optional<std::string> reply = co_await post;
  co_return reply;
}

// ---------------------------------------------------------------- the web API

plat::Task<> SaveManager::loadRemoteProperties() {
  player::RemoteProperty& remote = player::RemoteProperty::current();
  if (!web_.configured()) {
    core::log::write("remote settings: no server configured; the defaults hold");
  } else {
    auto post = call(WebApiEndpoint::GET_REMOTE_PROPERTY, {});
    const std::optional<std::string> reply = co_await post;
    if (!reply) {
      core::log::write("remote settings: no reply; the defaults hold");
    } else if (reply->starts_with("KX0404")) {
      core::log::write("remote settings: the server has none; the defaults hold");
    } else {
      const int set = applyRemoteProperties(*reply, remote);
      core::log::write("remote settings: " + std::to_string(set) + " set");
    }
  }
  // Reached on all paths, so without a server or a reply the limit still gets set from what remote
  // already holds.
  Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = parallelMaxFor(remote, Const::Const::osType());
}

plat::Task<> SaveManager::checkMaintenance() {
  if (!web_.configured()) co_return;
  auto post = call(WebApiEndpoint::CHECK_MAINTENANCE, {});
  const std::optional<std::string> reply = co_await post;
  // No reply counts as no maintenance, so an unreachable server does not keep the player out.
  if (!reply) co_return;
  std::optional<MaintenanceNotice> notice = readMaintenance(*reply, Const::Const::appVersion);
  if (!notice || !parts_.dialogs || !parts_.handOver) co_return;
  parts_.dialogs->storeLinks.hideAll();
  parts_.dialogs->openMaintenanceDialog(*parts_.handOver, notice->message);
  if (notice->showStoreLink) parts_.dialogs->storeLinks.show(Const::Const::osType());
}

plat::Task<> SaveManager::getServerDateAndLoginCountChange(std::function<void(std::string)> callback) {
  std::string date;
  if (web_.configured()) {
    auto post = call(WebApiEndpoint::GET_SERVER_DATE, {});
    const std::optional<std::string> reply = co_await post;
    if (reply && !reply->empty()) date = core::trim(*reply);
  }
  if (!date.empty()) {
    player::User* user = parts_.currentUser ? parts_.currentUser() : nullptr;
    // The date must yield a game day before it touches the login counts. Otherwise it is cleared,
    // and the callback gets the same empty text as when no reply came.
    if (!gameDayOf(date)) {
      core::log::write("server date: " + core::checked::quoted(date) +
                       " is not a yyyyMMddHHmmss date; ignored");
      date.clear();
    } else if (user && parts_.codec) {
      loginCountChange(parts_.codec->loginDay(*user), date);
      parts_.codec->loginDayChanged(*user);
    }
  } else {
    core::log::write("server date: none; the login day stays as it was");
  }
  if (callback) callback(date);
}

void SaveManager::dailyReset() {
  player::User* user = parts_.currentUser ? parts_.currentUser() : nullptr;
  if (user && parts_.codec) {
    // The qualifier is needed: a bare dailyReset here would name this method, not the free
    // function.
    net::dailyReset(parts_.codec->loginDay(*user));
    parts_.codec->loginDayChanged(*user);
  }
}

plat::Task<> SaveManager::getServerDayOfTheWeek(std::function<void(const DayOfTheWeek*)> callback) {
  // Stays null without a server, without a reply or when ofCode finds no day; the callback runs in
  // all three cases.
  const DayOfTheWeek* day = nullptr;
  if (web_.configured()) {
    auto post = call(WebApiEndpoint::GET_SERVER_DAY_OF_THE_WEEK, {});
    const std::optional<std::string> reply = co_await post;
    if (reply) {
      day = DayOfTheWeek::ofCode(core::trim(*reply));
      if (!day) core::log::write("server weekday: " + core::checked::quoted(*reply) + " names no day");
    }
  }
  if (callback) callback(day);
}

plat::Task<> SaveManager::linesOf(WebApiEndpoint endpoint,
                                  std::function<void(std::vector<std::string>)> callback) {
  std::vector<std::string> lines;
  if (web_.configured()) {
    auto post = call(endpoint, {});
    const std::optional<std::string> reply = co_await post;
    if (reply) lines = nonEmptyLines(*reply);
  }
  if (callback) callback(std::move(lines));
}

plat::Task<> SaveManager::getNewsCsv(std::function<void(std::vector<std::string>)> callback) {
  return linesOf(WebApiEndpoint::GET_NEWS_CSV, std::move(callback));
}

plat::Task<> SaveManager::getEventBattleCsv(std::function<void(std::vector<std::string>)> callback) {
  return linesOf(WebApiEndpoint::GET_EVENT_BATTLE_CSV, std::move(callback));
}

// The texts are taken by value because the coroutine may go on after its caller has returned. The
// fields are not empty, so no prefetched reply is used. The callback gets the trimmed reply, or
// empty text when there is none.
plat::Task<> SaveManager::reserveCodeAuthenticate(std::string userId, std::int64_t accessPassBase,
                                                  std::string code,
                                                  std::function<void(std::string)> callback) {
  std::string result;
  if (web_.configured()) {
    plat::HttpFields fields{
        {"id", std::move(userId)}, {"code", std::move(code)}, {"pw", toAccessPassEncrypted(accessPassBase)}};
    auto post = call(WebApiEndpoint::RESERVE_CODE_AUTHENTICATE, std::move(fields));
    const std::optional<std::string> reply = co_await post;
    if (reply) result = core::trim(*reply);
  }
  if (callback) callback(result);
}

// Despite the name this is a one-way SHA-256 digest of the number's decimal text, written as 64
// lowercase hex digits. A byte gives two digits, high half first: 175 splits into 10 and 15 and
// becomes af.
std::string SaveManager::toAccessPassEncrypted(std::int64_t accessPassBase) {
  const std::string text = std::to_string(accessPassBase);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

// ---------------------------------------------------------------- the local save

SaveManager::LocalLoad SaveManager::localLoad() {
  LocalLoad r;
  if (!parts_.prefs || !parts_.codec) return r;
  const plat::PrefStore::Read stored = parts_.prefs->read(kUserDataKey);
  // A read error must not pass for a missing save: a new player's record would then replace one
  // that may be whole.
  if (!stored.error.empty()) {
    r.kind = LocalLoad::Kind::UNREADABLE;
    r.failure = stored.error;
    return r;
  }
  if (!stored.value || stored.value->empty() || *stored.value == kNoUser) return r;
  if (!encryptor_) {
    // Not damaged: this run only has no password to open it. It stays where it is, untouched,
    // and this run does not save over it.
    core::log::write("local save: there is a save but no save password; it is left as it is");
    savingStopped_ = true;
    return r;
  }
  // Decryption and decoding can each fail; both end as UNREADABLE, and loadOrInitUser then has the
  // save kept aside.
  plat::AesTextEncryptor::DecryptResult plain = encryptor_->decrypt(*stored.value);
  if (!plain.plain) {
    r.kind = LocalLoad::Kind::UNREADABLE;
    r.failure = plain.failure;
    return r;
  }
  UserCodec::Decoded decoded = parts_.codec->decode(*plain.plain);
  if (!decoded.user) {
    r.kind = LocalLoad::Kind::UNREADABLE;
    r.failure = "not a user record: " + decoded.failure;
    return r;
  }
  r.kind = LocalLoad::Kind::LOADED;
  r.user = std::move(decoded.user);
  return r;
}

// Returns the new name, or none once it has stopped local saves for this run, so a caller may
// ignore the result. Needs a preference store.
std::optional<std::string> SaveManager::keepSaveAside(std::string_view why) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
  // Padded to three digits: 47 ms becomes 0, 4, 7. With a stamp of 20250131120000 and a count of 1
  // the name ends in 20250131120000047-1.
  const char millis[] = {static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                         static_cast<char>('0' + ms % 10), '\0'};
  const std::string stem =
      std::string(kUserDataKey) + "." + std::string(why) + "-" + timeStamp() + millis + "-";
  std::string failure;
  // The count goes on past names that are taken: a kept save is never replaced.
  for (int tries = 0; tries < 1000; ++tries) {
    const std::string aside = stem + std::to_string(++keptAside_);
    if (parts_.prefs->holds(aside)) continue;
    failure = parts_.prefs->keepAside(kUserDataKey, aside);
    if (failure.empty()) {
      core::log::write("local save: kept aside as " + aside + " in " + parts_.prefs->where());
      return aside;
    }
    // If the name exists now, it was taken after the check above, so the next number is tried. If
    // it does not, the failure has another cause and more names would not help.
    if (!parts_.prefs->holds(aside)) break;
  }
  core::log::write("local save: cannot be kept aside (" + (failure.empty() ? "no free name" : failure) +
                   "); this run does not save over it");
  savingStopped_ = true;
  return std::nullopt;
}

plat::Task<> SaveManager::loadOrInitUser(std::function<void(std::unique_ptr<player::User>)> callback) {
  LocalLoad load = localLoad();
  std::unique_ptr<player::User> user;
  if (load.kind == LocalLoad::Kind::LOADED) {
    core::log::write("local save: the player is back");
    user = std::move(load.user);
  } else {
    if (load.kind == LocalLoad::Kind::UNREADABLE && parts_.saveWithoutItsPassword) {
      core::log::write("local save: cannot be opened without its password (the install's " +
                       std::string(NetSettings::kInstallPasswordKey) + " was missing or empty)");
      if (const std::optional<std::string> aside = keepSaveAside("no-password")) {
        titleNotice_ = sys::Lstring(
            "パスワードがないためセーブデータを開けませんでした。" + *aside + " として残してあります。",
            "The save cannot be opened without its password. It is kept as " + *aside + ".");
      }
    } else if (load.kind == LocalLoad::Kind::UNREADABLE) {
      core::log::write("local save: cannot be read (" + load.failure + ")");
      keepSaveAside("unreadable");
    }
    // A new player's id: the date and time, then four random digits.
    const std::int64_t stamp = core::checked::parseInt64(timeStamp()).valueOr(0);
    // A stamp of 20250131120000 and a draw of 42 give 202501311200000042, 18 digits, which fits in
    // 64 bits. A stamp that does not parse counts as 0, leaving the draw alone.
    const std::int64_t userId = stamp * 10000 + random_.range(0, 10000);
    if (parts_.codec) user = parts_.codec->initialUser(userId, "noname");
    core::log::write("local save: none; a new player");
  }
  playerDataLoaded = true;
  if (callback) callback(std::move(user));
  co_return;
}

// Returns empty text on success, else the reason. The record is encoded and encrypted in memory
// first, so a failure there never reaches the stored save.
std::string SaveManager::localSave(bool logResult) {
  player::User* user = parts_.currentUser ? parts_.currentUser() : nullptr;
  if (!user || !parts_.codec) return "no user to save yet";
  if (!savesLocally()) {
    const std::string why = !parts_.prefs ? "no preference store"
                            : !encryptor_ ? "no save password"
                                          : "the unreadable save could not be kept aside";
    // Logged once, since saves may be asked for often; the reason is still returned each time.
    if (!toldNoSave_) core::log::write("local save: off this run (" + why + ")");
    toldNoSave_ = true;
    return why;
  }
  // The codec's document writer opens the boot's save context for its hooks itself.
  const std::string text = parts_.codec->encode(*user);
  std::string why;
  const std::optional<std::string> sealed = encryptor_->encrypt(text, &why);
  if (!sealed) {
    core::log::write("local save: cannot encrypt (" + why + "); the stored save stays as it was");
    return why;
  }
  why = parts_.prefs->write(kUserDataKey, *sealed);
  if (!why.empty()) {
    core::log::write("local save: not written (" + why + "); the stored save stays as it was");
    return why;
  }
  // Written only after the record, and apart from it: a failure here is logged but the save still
  // counts as done. Without handOver the key is empty, which loadTipsIndex turns into Tips01.
  saveTipsIndex(parts_.handOver ? parts_.handOver->latestTipsKey : std::string());
  ++localSavesWritten;
  if (logResult) core::log::write("local save: saved");
  return {};
}

plat::Task<> SaveManager::remoteAndLocalSaveTask(bool logResult) {
  return remoteAndLocalSave(logResult, {});
}

void SaveManager::saveTipsIndex(const std::string& tipsKey) {
  if (!parts_.prefs) return;
  if (const std::string why = parts_.prefs->write(kTipsIndexKey, tipsKey); !why.empty())
    core::log::write("tips index: not written (" + why + ")");
}

std::string SaveManager::loadTipsIndex() {
  std::string key = parts_.prefs ? parts_.prefs->getString(kTipsIndexKey) : std::string();
  return key.empty() ? "Tips01" : key;
}

void SaveManager::onUpdate() {
  if (!parts_.counters) return;
  // Compared for any difference, so raises between two updates merge: a counter going from 3 to 5
  // gives one save, not two.
  if (const std::int64_t seen = parts_.counters->localSaveCount(); seen != localSaveCount) {
    // Copied before the save, so a failed one is not tried again each frame but waits for the next
    // raise.
    localSaveCount = seen;
    localSave(true);
  }
  if (const std::int64_t seen = parts_.counters->remoteAndLocalSaveCount(); seen != remoteAndLocalSaveCount) {
    remoteAndLocalSaveCount = seen;
    // Started and not waited for, unlike localSave above, which has already ended if both counters
    // rose in the same frame.
    startTask(remoteAndLocalSaveTask(true));
  }
}

}  // namespace net
