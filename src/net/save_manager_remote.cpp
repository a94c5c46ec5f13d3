// The save manager's side of the game server beyond the start-up calls: the player's copy on the
// server with its version rule, presents, the friends' and rankings' loads, and the transfer.
//
// Every call that reads or writes a player's data sends the account as "id" and its access pass as
// "pw" (the hex SHA-256 of Identity::accessPassBaseLong); the server refuses it without them.
//
// The remote save, in this order:
//   1. load_user_version: the version of the server's copy ("0" when it has none); no reply, or a
//      reply that is not a whole number, uploads nothing.
//   2. A server copy newer than this record's history.version uploads nothing and opens the
//      version dialog (the player may then take the server's copy: userDataUpdate).
//   3. save_user_data: the record sealed with the account's pass, the public friend record (plain:
//      every player reads it, and it holds no system id) and the ranking records; "KX0000" means
//      stored, and only then does history.version count up.
//   4. The local save, in every case.
// Remote saves run one at a time: the server copy of one started while another uploads would be
// seen as another device's newer copy.
#include <algorithm>
#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "net/present_unit.h"
#include "net/ranking_types.h"
#include "net/save_manager.h"
#include "net/transfer_code.h"
#include "net/user_codec.h"
#include "platform/waits.h"
#include "player/record/user.h"
#include "player/record/user_document.h"
#include "player/record/user_views.h"

namespace net {

namespace {

// The only reply that save_user_data and send_present count as success. It is compared with the
// trimmed reply, so a line end after it does not matter.
constexpr const char* kAccepted = "KX0000";

// Cuts a reply into its non-empty lines, without their line ends: "a\r\n\r\nb\n" gives "a" and
// "b". An empty reply gives an empty list, the same as the callers below hand on when no reply
// came.
std::vector<std::string> linesOfReply(const std::string& reply) {
  std::vector<std::string> lines;
  for (std::string& line : core::split(reply, "\n")) {
    // The carriage return goes before the emptiness test, so a line holding nothing else is
    // dropped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The two fields that open an account's form; callers append their own behind them.
plat::HttpFields account(std::int64_t userId, const std::string& pass) {
  return {{"id", std::to_string(userId)}, {"pw", pass}};
}

// sendPresent is no coroutine itself, so it needs a task to return when there is nothing to send.
plat::Task<> nothing() {
  co_return;
}

}  // namespace

std::string SaveManager::passOf(const player::User& user) {
  return passOf(user.identity);
}

// An identity that cannot give its pass base throws. That becomes an empty pass here, which the
// callers in this file take as "do not ask the server".
std::string SaveManager::passOf(player::Identity identity) {
  try {
    return toAccessPassEncrypted(identity.accessPassBaseLong(nullptr));
  } catch (const std::exception&) {
    return {};
  }
}

// The pointer stays owned by the save manager and is valid only until a call with another pass
// replaces the encryptor. Callers use it at once and must not hold it across a co_await, where
// another task may ask for a different pass.
plat::AesTextEncryptor* SaveManager::remoteSeal(const std::string& pass) {
  if (!remoteSeal_ || remoteSealPass_ != pass) {
    remoteSeal_ = std::make_unique<plat::AesTextEncryptor>(pass, parts_.pbkdf2Iterations);
    remoteSealPass_ = pass;
  }
  return remoteSeal_.get();
}

// Id and pass are taken by value so that the task owns them while it is suspended. The reply goes
// back unparsed, nothing when none came, because the two callers log and treat a bad version
// differently.
plat::Task<std::optional<std::string>> SaveManager::remoteVersion(std::string id, std::string pass) {
  auto post = call(WebApiEndpoint::LOAD_USER_VERSION, {{"id", std::move(id)}, {"pw", std::move(pass)}});
  std::optional<std::string> reply = co_await post;
  co_return reply;
}

// ---------------------------------------------------------------- the server copy

plat::Task<> SaveManager::remoteLoad(player::User* user,
                                     std::function<void(std::unique_ptr<player::User>)> callback) {
  if (!user || !parts_.codec || !web_.configured()) co_return;
  // Pass and id are copied out before the first wait. Nothing after that reads the user, which may
  // be replaced while the calls run.
  const std::string pass = passOf(*user);
  if (pass.empty()) co_return;
  const std::string id = std::to_string(user->identity.userId);
  // The version is asked before the data on purpose. If another device uploads between the two
  // calls, newer data gets the older number, and the next remote save finds the server newer and
  // asks the player. The other way round, old data would carry the new number and could overwrite
  // that upload.
  auto ask = remoteVersion(id, pass);
  const std::optional<std::string> versionReply = co_await ask;
  if (!versionReply) co_return;
  const auto version = core::checked::parseInt32(core::trim(*versionReply));
  if (!version.value) {
    core::log::write("remote load: the server's version " + core::checked::quoted(*versionReply) +
                     " is not a number");
    co_return;
  }
  auto post = call(WebApiEndpoint::LOAD_USER_DATA, {{"id", id}, {"pw", pass}});
  const std::optional<std::string> data = co_await post;
  if (!data) co_return;
  std::unique_ptr<player::User> copy;
  // From here on the callback runs in every case. The copy stays null when the server has no
  // record, when the pass does not open it, and when the text does not decode; the last two are
  // logged.
  if (!player::isNoUserDocument(core::trim(*data))) {
    plat::AesTextEncryptor::DecryptResult plain = remoteSeal(pass)->decrypt(core::trim(*data));
    if (!plain.plain) {
      core::log::write("remote load: the server's copy cannot be decrypted (" + plain.failure + ")");
    } else {
      UserCodec::Decoded decoded = parts_.codec->decode(*plain.plain);
      if (!decoded.user)
        core::log::write("remote load: the server's copy is no user record: " + decoded.failure);
      copy = std::move(decoded.user);
      // The uploaded text is encoded before history.version counts up. A record at version 4 is
      // sealed as it stands but posted as version 5, so the server's number must be set here.
      // Otherwise the next remote save would compare 5 with 4 and take the player's own copy for a
      // newer one.
      if (copy) copy->history.version = *version.value;
    }
  }
  if (callback) callback(std::move(copy));
}

plat::Task<> SaveManager::remoteAndLocalSave(bool logResult, std::function<void(RemoteSaveOutcome)> done) {
  ++remoteAndLocalSavesStarted;
  // One at a time, each with the record as it is when its turn comes.
  auto turn = plat::waitUntil([this] { return !remoteSaving_; });
  co_await turn;
  // Holds the turn until the coroutine ends, also when it ends by an exception, so that one failed
  // save cannot block the later ones. The local save and the callback at the end still run inside
  // the turn. It refers to the save manager's own flag, so the save manager must outlive the task.
  struct Turn {
    bool& running;
    explicit Turn(bool& r) : running(r) { running = true; }
    ~Turn() { running = false; }
  } taken(remoteSaving_);
  // Stays so when there is no user, codec, server or pass. Each path that asks the server for its
  // version sets another value.
  RemoteSaveOutcome outcome = RemoteSaveOutcome::NOT_TRIED;
  player::User* user = parts_.currentUser ? parts_.currentUser() : nullptr;
  const std::string pass = user ? passOf(*user) : std::string();
  if (!user || !parts_.codec || !web_.configured()) {
    // No server: the local save alone.
  } else if (pass.empty()) {
    core::log::write("remote save: the record has no access pass yet; saved locally only");
  } else {
    auto ask = remoteVersion(std::to_string(user->identity.userId), pass);
    const std::optional<std::string> versionReply = co_await ask;
    // No reply leaves the parsed value empty, so it takes the same branch as a reply that is no
    // number; only the log line differs.
    const auto version = versionReply ? core::checked::parseInt32(core::trim(*versionReply))
                                      : core::checked::Parsed<std::int32_t>{};
    // This comes first after the wait because the old record may be gone by now. Until the
    // pointers are found equal, the user may be compared but not read.
    if (parts_.currentUser() != user) {
      // Another record took this one's place meanwhile (a transfer): it saves on its own.
      outcome = RemoteSaveOutcome::FAILED;
    } else if (!version.value) {
      core::log::write(versionReply
                           ? "remote save: the server's version " + core::checked::quoted(*versionReply) +
                                 " is not a number; nothing uploaded"
                           : "remote save: no reply; nothing uploaded");
      outcome = RemoteSaveOutcome::FAILED;
    } else if (*version.value > user->history.version) {
      // Only a strictly greater number counts as newer. With 6 here, a server at 7 opens the
      // dialog, while a server at 6 or at "0" gets the upload.
      outcome = RemoteSaveOutcome::SERVER_NEWER;
      if (parts_.dialogs) parts_.dialogs->openUserVersionOldDialog();
    } else {
      // The sealed record, the friend document and the rankings are all built from here to the
      // post without a wait, so they show the same moment. What the player changes during the
      // upload reaches the local save below, but the server only with the next remote save.
      const std::string text = parts_.codec->encode(*user);
      std::string why;
      const std::optional<std::string> sealed = remoteSeal(pass)->encrypt(text, &why);
      if (!sealed) {
        core::log::write("remote save: cannot encrypt (" + why + "); nothing uploaded");
        outcome = RemoteSaveOutcome::FAILED;
      } else {
        std::string upses;
        // One ranking line for each person in the box, each closed by a line end; empty entries
        // are skipped. An empty box still sends the field, with empty text.
        for (const auto& [key, ups] : user->characterBox.userPersons) {
          if (!ups) continue;
          upses += rankingCsv(player::RankingDataForUps::of(*ups)) + "\n";
        }
        plat::HttpFields fields = account(user->identity.userId, pass);
        // The number the record will have once it is stored. From 6 this posts "7", and the record
        // itself stays at 6 until the server accepts, so a refused upload posts "7" again next
        // time.
        fields.emplace_back("version", std::to_string(user->history.version + 1));
        fields.emplace_back("data", *sealed);
        fields.emplace_back("friend", player::writeFriendDocument(*user));
        fields.emplace_back("ranking_user", rankingCsv(user->asRankingData()));
        fields.emplace_back("ranking_ups", std::move(upses));
        auto post = call(WebApiEndpoint::SAVE_USER_DATA, std::move(fields));
        const std::optional<std::string> reply = co_await post;
        // The record may also have been swapped during the upload, so the pointer is checked again
        // before anything is written to it. A swapped record counts as failed, whatever the reply
        // says.
        if (parts_.currentUser() == user && reply && core::trim(*reply) == kAccepted) {
          user->history.version += 1;
          outcome = RemoteSaveOutcome::SAVED;
          if (logResult)
            core::log::write("remote save: saved (version " + std::to_string(user->history.version) + ")");
        } else {
          core::log::write("remote save: not stored" +
                           (reply ? " (" + core::checked::quoted(core::trim(*reply)) + ")" : std::string()));
          outcome = RemoteSaveOutcome::FAILED;
        }
      }
    }
  }
  // Runs after the version has counted up, so that the stored save carries the new number. Saved
  // earlier, it would come back at 6 after a restart, meet 7 on the server and open the version
  // dialog. It writes the user who is current now, which need not be the one read above.
  localSave(logResult);
  // The outcome tells of the remote half only; a local save that failed does not show in it.
  if (done) done(outcome);
}

plat::Task<> SaveManager::userDataUpdate(std::function<void(std::unique_ptr<player::User>)> makeMain) {
  std::unique_ptr<player::User> copy;
  // The callback writes into this coroutine's own variable, which is still there because the load
  // is awaited right below. Where remoteLoad ends without calling back, the copy stays null and is
  // treated like a server without a record.
  auto load = remoteLoad(parts_.currentUser ? parts_.currentUser() : nullptr,
                         [&copy](std::unique_ptr<player::User> u) { copy = std::move(u); });
  co_await load;
  if (parts_.dialogs) {
    if (copy) {
      // The record is handed over before the OK dialog opens, so the dialog appears over the new
      // state. The NG dialog closed next may still be open from an earlier try.
      if (makeMain) makeMain(std::move(copy));
      parts_.dialogs->closeUserVersionUpdateNgDialog();
      parts_.dialogs->openUserVersionUpdateOkDialog();
    } else {
      parts_.dialogs->openUserVersionUpdateNgDialog();
    }
    parts_.dialogs->closeUserVersionOldDialog();
  } else if (copy && makeMain) {
    // Without dialogs the copy is still handed over; only the messages fall away.
    makeMain(std::move(copy));
  }
}

// ---------------------------------------------------------------- presents

plat::Task<> SaveManager::sendPresent(const player::User& fromUser, std::int64_t toUserId,
                                      const PresentUnit& presentUnit,
                                      std::function<void(bool)> resultOkCallback) {
  // The sender and the present come by reference, so all that is needed from them is read here,
  // before a task exists that could outlive them. sendPresentLine then works on its own copies.
  std::string line = presentUnit.presentLine();
  if (line.empty()) return nothing();
  return sendPresentLine(fromUser.identity.userId, passOf(fromUser), toUserId, std::move(line),
                         std::move(resultOkCallback));
}

plat::Task<> SaveManager::sendPresentLine(std::int64_t fromUserId, std::string pass, std::int64_t toUserId,
                                          std::string line, std::function<void(bool)> resultOkCallback) {
  // A missing server, pass or line sends nothing and still calls back with false, unlike the empty
  // line in sendPresent, which calls nothing.
  bool ok = false;
  if (web_.configured() && !pass.empty() && !line.empty()) {
    plat::HttpFields fields = account(fromUserId, pass);
    fields.emplace_back("to", std::to_string(toUserId));
    fields.emplace_back("present", std::move(line));
    auto post = call(WebApiEndpoint::SEND_PRESENT, std::move(fields));
    const std::optional<std::string> reply = co_await post;
    ok = reply && core::trim(*reply) == kAccepted;
  }
  if (resultOkCallback) resultOkCallback(ok);
}

plat::Task<> SaveManager::receiveAllPresent(std::int64_t userId, std::int64_t accessPassBase,
                                            std::function<void(std::vector<std::string>)> callback) {
  std::vector<std::string> lines;
  if (web_.configured()) {
    // The pass is made straight from the given base, not through passOf, so there is no empty pass
    // to test for here.
    auto post = call(WebApiEndpoint::RECEIVE_ALL_PRESENT,
                     {{"id", std::to_string(userId)}, {"pw", toAccessPassEncrypted(accessPassBase)}});
    const std::optional<std::string> reply = co_await post;
    if (reply) lines = linesOfReply(*reply);
  }
  if (callback) callback(std::move(lines));
}

plat::Task<> SaveManager::receivePresentComplete(std::int64_t userId, std::int64_t accessPassBase,
                                                 std::function<void(bool)> callback) {
  bool answered = false;
  if (web_.configured()) {
    auto post = call(WebApiEndpoint::RECEIVE_PRESENT_COMPLETE,
                     {{"id", std::to_string(userId)}, {"pw", toAccessPassEncrypted(accessPassBase)}});
    // Only the arrival of a reply counts; its text is not read.
    answered = (co_await post).has_value();
  }
  if (callback) callback(answered);
}

// ---------------------------------------------------------------- friends and rankings

plat::Task<> SaveManager::loadFriendData(player::Identity user, std::vector<std::int64_t> ids,
                                         std::function<void(std::vector<std::string>)> callback) {
  std::vector<std::string> docs;
  const std::string pass = passOf(user);
  if (web_.configured() && !pass.empty() && !ids.empty()) {
    std::string list;
    // Joins the ids with commas and no spaces, in the given order: 12 and 7 become "12,7". Without
    // ids no request is sent.
    for (const std::int64_t id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    plat::HttpFields fields = account(user.userId, pass);
    fields.emplace_back("ids", std::move(list));
    auto post = call(WebApiEndpoint::LOAD_FRIEND_DATA, std::move(fields));
    const std::optional<std::string> reply = co_await post;
    if (reply) docs = linesOfReply(*reply);
  }
  if (callback) callback(std::move(docs));
}

plat::Task<> SaveManager::loadOtherIds(player::Identity user,
                                       std::function<void(std::vector<std::int64_t>)> callback) {
  std::vector<std::int64_t> ids;
  const std::string pass = passOf(user);
  if (web_.configured() && !pass.empty()) {
    auto post = call(WebApiEndpoint::LOAD_OTHER_IDS, account(user.userId, pass));
    const std::optional<std::string> reply = co_await post;
    if (reply) {
      // A line that is no whole number is passed over and the rest are kept: "15", "x", "20" gives
      // 15 and 20.
      for (const std::string& line : linesOfReply(*reply))
        if (const auto id = core::checked::parseInt64(line); id.value) ids.push_back(*id.value);
    }
  }
  if (callback) callback(std::move(ids));
}

plat::Task<> SaveManager::getRankingUpdateDate(std::function<void(std::string)> callback) {
  std::string date;
  if (web_.configured()) {
    auto post = call(WebApiEndpoint::GET_RANKING_UPDATE_DATE, {});
    const std::optional<std::string> reply = co_await post;
    if (reply) date = core::trim(*reply);
    // Tests the form only: exactly eight digits. A reply with dashes or with seven digits is
    // logged and becomes "", which callers already know from a missing reply. An empty reply is
    // not logged.
    if (!date.empty() && (date.size() != 8 || date.find_first_not_of("0123456789") != std::string::npos)) {
      core::log::write("ranking date: " + core::checked::quoted(date) + " is not a yyyyMMdd date; ignored");
      date.clear();
    }
  }
  if (callback) callback(date);
}

plat::Task<> SaveManager::loadRanking(player::Identity user, const RankingTypeIFIF* type,
                                      std::function<void(std::vector<std::string>)> callback) {
  std::vector<std::string> lines;
  const std::string pass = passOf(user);
  // Without a type nothing is asked and the list stays empty. The type is read only while the
  // fields are built, before the wait.
  if (web_.configured() && !pass.empty() && type) {
    plat::HttpFields fields = account(user.userId, pass);
    fields.emplace_back("type", std::string(type->typeName()));
    fields.emplace_back("kind", std::string(type->recordKind()));
    auto post = call(WebApiEndpoint::LOAD_RANKING, std::move(fields));
    const std::optional<std::string> reply = co_await post;
    if (reply) lines = linesOfReply(*reply);
  }
  if (callback) callback(std::move(lines));
}

// ---------------------------------------------------------------- account transfer

plat::Task<> SaveManager::extendSave(player::User* user, std::string password,
                                     std::function<void(std::string)> callback) {
  // Stays empty on each path that fails, so the callback needs no separate error value.
  std::string code;
  const std::string pass = user ? passOf(*user) : std::string();
  if (password.empty()) {
    core::log::write("transfer: no transfer password given");
  } else if (web_.configured() && !pass.empty() && parts_.codec) {
    // Keyed by the transfer password and not by the account's pass, because the receiving device
    // has only the code and the password. It is a separate encryptor, so the one kept in
    // remoteSeal stays with the account's pass.
    plat::AesTextEncryptor seal(std::move(password), parts_.pbkdf2Iterations);
    std::string why;
    const std::optional<std::string> sealed = seal.encrypt(parts_.codec->encode(*user), &why);
    if (!sealed) {
      core::log::write("transfer: cannot encrypt (" + why + ")");
    } else {
      plat::HttpFields fields = account(user->identity.userId, pass);
      fields.emplace_back("data", *sealed);
      auto post = call(WebApiEndpoint::EXTEND_SAVE, std::move(fields));
      const std::optional<std::string> reply = co_await post;
      // The reply is taken only if it has the form of a transfer code. Any other text is logged as
      // a failure and never reaches the player as a code.
      if (reply && isTransferCode(core::trim(*reply)))
        code = core::trim(*reply);
      else if (reply)
        core::log::write("transfer: the server gave no code");
    }
  }
  if (callback) callback(code);
}

plat::Task<> SaveManager::extendLoad(std::string code, std::string password,
                                     std::function<void(std::unique_ptr<player::User>)> callback) {
  std::unique_ptr<player::User> user;
  // The typed code is brought into its normal form first, so that the form checked is also the
  // form sent. One that fails the check costs no request.
  code = normalizedTransferCode(code);
  if (!isTransferCode(code)) {
    core::log::write("transfer: not a transfer code");
  } else if (web_.configured() && parts_.codec) {
    // Only the code is sent. The password stays on the device and is used below to open the
    // record.
    auto post = call(WebApiEndpoint::EXTEND_LOAD, {{"code", code}});
    const std::optional<std::string> reply = co_await post;
    // No reply and an empty place on the server end the same way, with a null user and the same
    // log line.
    if (!reply || player::isNoUserDocument(core::trim(*reply))) {
      core::log::write("transfer: the server holds nothing under that code");
    } else {
      plat::AesTextEncryptor seal(std::move(password), parts_.pbkdf2Iterations);
      plat::AesTextEncryptor::DecryptResult plain = seal.decrypt(core::trim(*reply));
      if (!plain.plain) {
        core::log::write("transfer: the password does not open the record");
      } else {
        UserCodec::Decoded decoded = parts_.codec->decode(*plain.plain);
        if (!decoded.user) core::log::write("transfer: no user record: " + decoded.failure);
        // Null when the text was opened but did not decode, so the caller sees one kind of
        // failure.
        user = std::move(decoded.user);
      }
    }
  }
  // Runs in every case, with null for each failure, whereas remoteLoad may end without calling
  // back.
  if (callback) callback(std::move(user));
}

}  // namespace net
