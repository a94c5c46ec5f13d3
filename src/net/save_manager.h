#pragma once
// SaveManager: the game's saves and its client of the web API, a component on the scene object
// tagged "SaveManager" that lives for the whole run.
//
// Server calls are tasks that post a form and hand the reply to their callback. A failed or
// timed-out request calls nothing of the reply's own handling; each operation then calls its
// callback once with its empty default ("" , an empty list, null), so callers keep that default.
//
//   loadRemoteProperties      the remote settings into RemoteProperty; the loading throttle's
//                             parallel limit set from them in every case
//   checkMaintenance          the maintenance notice, when the server is in maintenance for this
//                             version
//   getServerDateAndLoginCountChange, dailyReset   the server's date and the turn of the day
//   getServerDayOfTheWeek     the lottery weekday
//   getNewsCsv, getEventBattleCsv                  the news and event-battle schedule lines
//   reserveCodeAuthenticate   a pre-registration code, tied to the account by its pass
//
// The local save: the user as compact JSON (through the user codec, net/user_codec.h),
// encrypted (platform/aes_text_encryptor.h), under the preference "USER_DATA", written whole or
// not at all; then the tip key under "TIPS_INDEX". A stored save that cannot be read, decrypted
// or parsed is never lost: it is kept aside under "USER_DATA.unreadable-<yyyyMMddHHmmssSSS>-<n>"
// (the time to the millisecond and a count, never over another kept save) and logged before a
// new player is made; when it cannot be kept aside, this run does not save. A save whose
// password is gone (the install's password file was missing or empty, so this start made a new
// one) is kept aside as "USER_DATA.no-password-..." instead, and the title says so
// (titleNotice): put the old password file back and the old name back to have it again.
//
// Every frame the save manager compares the page manager's two save counters with its own
// copies (localSaveCount, remoteAndLocalSaveCount): a difference takes the page manager's value
// and starts a local save, or a remote save followed by a local one. Raising either side starts
// the save once. The remote save, the presents, the friends' and rankings' loads and the transfer
// are in save_manager_remote.cpp (the rules are told there).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/day_of_the_week.h"
#include "net/friend_loads.h"
#include "net/server_dialogs.h"
#include "net/web_api.h"
#include "platform/aes_text_encryptor.h"
#include "platform/component.h"
#include "platform/random.h"
#include "player/catalog/local_clock.h"
#include "player/record/identity.h"
#include "system/lstring.h"

namespace plat {
class PrefStore;
}
namespace player {
class User;
}
namespace sys {
class ZorqSystem;
}

namespace net {

class PresentUnit;
class RankingTypeIFIF;
class SaveCounters;
class UserCodec;

struct SaveManagerParts {
  // The web API's address and time-out with the HTTP client (none: no server).
  plat::Http* http = nullptr;
  std::string apiRoot;
  double httpTimeoutSeconds = 10.0;
  // The local save's store and password; without either the game does not save (logged).
  plat::PrefStore* prefs = nullptr;
  std::string savePassword;
  // The stored save was made under a password that is gone (net/save_folder.h).
  bool saveWithoutItsPassword = false;
  int pbkdf2Iterations = plat::AesTextEncryptor::kIterations;
  // The user document, the screens' hand-over state and dialogs, the page manager's counters,
  // the current user and the device clock; all outlive the save manager.
  UserCodec* codec = nullptr;
  ServerHandOver* handOver = nullptr;
  ServerDialogs* dialogs = nullptr;
  SaveCounters* counters = nullptr;
  std::function<player::User*()> currentUser;
  const player::LocalClock* clock = nullptr;
  // The system object (the saved objects' hooks no longer need it: they act in the boot's save
  // context, which the codec's document writer and reader open).
  sys::ZorqSystem* zorq = nullptr;
};

class SaveManager final : public plat::Component {
 public:
  static constexpr const char* kTag = "SaveManager";
  static constexpr const char* kUserDataKey = "USER_DATA";
  static constexpr const char* kTipsIndexKey = "TIPS_INDEX";
  // The stored text that means "no user record".
  static constexpr const char* kNoUser = "KX0009";

  explicit SaveManager(SaveManagerParts parts);
  ~SaveManager() override;

  // ------------------------------------------------------------ the web API
  // Sends the start-up's server calls (remote settings, maintenance, date, weekday, news) at
  // once, through the loading throttle, so that a silent server costs the start one time-out,
  // not one per call; each operation below then takes its call's reply when it comes to it (the
  // first one of each kind; later ones ask again).
  void prefetchStartupCalls();
  plat::Task<> loadRemoteProperties();
  plat::Task<> checkMaintenance();
  plat::Task<> getServerDateAndLoginCountChange(std::function<void(std::string)> callback);
  // The turn of the day on the current user (net/login_day.h).
  void dailyReset();
  plat::Task<> getServerDayOfTheWeek(std::function<void(const DayOfTheWeek*)> callback);
  plat::Task<> getNewsCsv(std::function<void(std::vector<std::string>)> callback);
  plat::Task<> getEventBattleCsv(std::function<void(std::vector<std::string>)> callback);
  // Posts "id", "code" and "pw" (the account's pass); calls back with the reply ("KX0000"
  // accepted, "KX0001" and "KX0002" refused), "" when none came.
  plat::Task<> reserveCodeAuthenticate(std::string userId, std::int64_t accessPassBase, std::string code,
                                       std::function<void(std::string)> callback);
  // The form field "pw" of an account's access-pass base: the hex SHA-256 of its decimal text.
  static std::string toAccessPassEncrypted(std::int64_t accessPassBase);

  // ------------------------------------------------------------ the local save
  struct LocalLoad {
    enum class Kind { NO_USER, LOADED, UNREADABLE };
    Kind kind = Kind::NO_USER;
    std::unique_ptr<player::User> user;
    std::string failure;  // why an unreadable save could not be read
  };
  // The stored user: none when the slot is empty or "KX0009", unreadable when it cannot be
  // read, decrypted or parsed.
  LocalLoad localLoad();
  // Calls back exactly once: with the stored user, or with a new player ("noname") when there
  // is none or it is unreadable (which is first kept aside). Marks the player data loaded.
  plat::Task<> loadOrInitUser(std::function<void(std::unique_ptr<player::User>)> callback);
  // Writes the current user; "" when saved, else why not (the stored save then stays as it
  // was). `logResult` writes the outcome to the log.
  std::string localSave(bool logResult);
  plat::Task<> remoteAndLocalSaveTask(bool logResult);
  void saveTipsIndex(const std::string& tipsKey);
  // The stored tip key, "Tips01" when there is none.
  std::string loadTipsIndex();

  // ------------------------------------------------------------ the copy on the server
  // (save_manager_remote.cpp)
  // The server's copy of the user: load_user_version, then load_user_data; calls back with the
  // copy (its history.version the server's) or null when the server has none. A failed call or a
  // version that is not a number ends without calling back.
  plat::Task<> remoteLoad(player::User* user, std::function<void(std::unique_ptr<player::User>)> callback);
  enum class RemoteSaveOutcome { NOT_TRIED, SAVED, SERVER_NEWER, FAILED };
  // The current user to the server, unless the server's copy is newer (that opens the version
  // dialog); then the local save. `done` gets what the remote half did.
  plat::Task<> remoteAndLocalSave(bool logResult, std::function<void(RemoteSaveOutcome)> done);
  // The version dialog's answer: the server's copy; `makeMain` makes it the main user (and binds
  // it), then the OK dialog opens; none opens the NG dialog. The version dialog closes either way.
  plat::Task<> userDataUpdate(std::function<void(std::unique_ptr<player::User>)> makeMain);
  // Calls back true only on the reply "KX0000"; false on any other reply and on no reply. A
  // present with an empty line sends nothing and calls nothing.
  plat::Task<> sendPresent(const player::User& fromUser, std::int64_t toUserId,
                           const PresentUnit& presentUnit, std::function<void(bool)> resultOkCallback);
  // The same from what it needs of the sender and the present (the task's own copies).
  plat::Task<> sendPresentLine(std::int64_t fromUserId, std::string pass, std::int64_t toUserId,
                               std::string line, std::function<void(bool)> resultOkCallback);
  // The presents waiting on the server as their lines; an empty list when no reply came.
  plat::Task<> receiveAllPresent(std::int64_t userId, std::int64_t accessPassBase,
                                 std::function<void(std::vector<std::string>)> callback);
  // Tells the server the presents of the last reply arrived; calls back whether it answered.
  plat::Task<> receivePresentComplete(std::int64_t userId, std::int64_t accessPassBase,
                                      std::function<void(bool)> callback = {});
  // Other players' public records (one friend document a line) of those accounts; none on no reply.
  plat::Task<> loadFriendData(player::Identity user, std::vector<std::int64_t> ids,
                              std::function<void(std::vector<std::string>)> callback);
  // Accounts of other players the server offers as fighting partners; none on no reply.
  plat::Task<> loadOtherIds(player::Identity user, std::function<void(std::vector<std::int64_t>)> callback);
  // The day the rankings' places stand for ("yyyyMMdd"); "" on no reply or one that is no date.
  plat::Task<> getRankingUpdateDate(std::function<void(std::string)> callback);
  // The user's own ranking lines in one kind, each with its place (net/ranking_types.h).
  plat::Task<> loadRanking(player::Identity user, const RankingTypeIFIF* type,
                           std::function<void(std::vector<std::string>)> callback);
  // Account transfer: the user's record, sealed with the player's transfer password, left on the
  // server under a new transfer code; calls back with the code ("" on failure).
  plat::Task<> extendSave(player::User* user, std::string password,
                          std::function<void(std::string)> callback);
  // The record a transfer code and its password open, or null (why in the log).
  plat::Task<> extendLoad(std::string code, std::string password,
                          std::function<void(std::unique_ptr<player::User>)> callback);
  // A user's access pass as the form field "pw"; empty when the identity cannot give one.
  static std::string passOf(const player::User& user);
  static std::string passOf(player::Identity identity);

  // The friend box's loads and what they loaded (net/friend_loads.h).
  FriendLoads friendLoads;

  // The last-seen copies of the page manager's save counters.
  std::int64_t localSaveCount = 0;
  std::int64_t remoteAndLocalSaveCount = 0;
  bool playerDataLoaded = false;
  // How many local saves were written, and remote-and-local saves started.
  int localSavesWritten = 0;
  int remoteAndLocalSavesStarted = 0;

  // What the title tells the player of this start's save, when there is something to tell (a
  // save kept aside for want of its password); null otherwise.
  const sys::Lstring* titleNotice() const { return titleNotice_ ? &*titleNotice_ : nullptr; }

  WebClient& web() { return web_; }
  const plat::AesTextEncryptor* encryptor() const { return encryptor_.get(); }
  bool savesLocally() const { return parts_.prefs && encryptor_ && !savingStopped_; }

 protected:
  void onUpdate() override;

 private:
  std::string timeStamp() const;
  // Moves the stored save to "USER_DATA.<why>-<time to the millisecond>-<n>"; the name it got,
  // or nothing (the log says why, and this run then does not save over it).
  std::optional<std::string> keepSaveAside(std::string_view why);
  // The encryptor of a server copy: keyed by the account's pass, so every device of the account
  // opens it; kept while the pass stays the same.
  plat::AesTextEncryptor* remoteSeal(const std::string& pass);
  plat::Task<std::optional<std::string>> remoteVersion(std::string id, std::string pass);
  plat::Task<std::optional<std::string>> call(WebApiEndpoint endpoint, plat::HttpFields fields);
  plat::Task<> linesOf(WebApiEndpoint endpoint, std::function<void(std::vector<std::string>)> callback);

  struct Prefetched {
    bool done = false;
    std::optional<std::string> reply;
  };
  static plat::Task<> fetchInto(WebClient* web, WebApiEndpoint endpoint, std::shared_ptr<Prefetched> slot);

  SaveManagerParts parts_;
  WebClient web_;
  std::vector<std::pair<WebApiEndpoint, std::shared_ptr<Prefetched>>> prefetched_;
  std::unique_ptr<plat::AesTextEncryptor> encryptor_;
  plat::Random random_;
  player::DeviceClock deviceClock_;  // when the parts give no clock
  bool savingStopped_ = false;       // an unreadable save could not be kept aside
  // A remote save is running: the next waits for it, as two at once would each see the other's
  // upload as a newer copy of another device.
  bool remoteSaving_ = false;
  bool toldNoSave_ = false;
  bool toldNoRemote_ = false;
  int keptAside_ = 0;
  std::optional<sys::Lstring> titleNotice_;
  std::unique_ptr<plat::AesTextEncryptor> remoteSeal_;
  std::string remoteSealPass_;
};

}  // namespace net
