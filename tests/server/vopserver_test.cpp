// vopserver end to end: the real server program on a throw-away SQLite file, or, run by
// scripts/with-postgres.sh (VOP_TEST_POSTGRES names its cluster), on a database of its own in a
// throw-away PostgreSQL cluster; the game's own save manager over libcurl as its clients (two
// devices in one test): a save on one device moved to another by a transfer code, presents both
// ways with a friend application accepted, a ranking read back, another player's pass refused, a
// save cut off in the middle that leaves the old copy, and two servers over one database that
// take one save of a version between them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/per_boot.h"
#include "core/save_context.h"
#include "net/day_of_the_week.h"
#include "net/friend_loads.h"
#include "net/present_unit.h"
#include "net/ranking_manager.h"
#include "net/ranking_types.h"
#include "net/save_counters.h"
#include "net/save_manager.h"
#include "net/server_present_lines.h"
#include "net/transfer_code.h"
#include "net/user_codec.h"
#include "net/web_api.h"
#include "platform/curl_http.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_pref_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/record/loaded_friend.h"
#include "player/record/user.h"
#include "player/record/user_document.h"
#include "server/game_server.h"
#include "server/pg_connection.h"

extern char** environ;

namespace server_test {
namespace {

namespace fs = std::filesystem;

// The saved user document itself, as the game saves it.
class DocumentCodec final : public net::UserCodec {
 public:
  std::string encode(player::User& user) override { return player::writeUserDocument(user); }
  Decoded decode(std::string_view text) override {
    Decoded d;
    d.user = player::readUserDocument(text);
    if (!d.user) d.failure = "not a user document";
    return d;
  }
  std::unique_ptr<player::User> initialUser(std::int64_t userId, std::string_view name) override {
    auto u = std::make_unique<player::User>();
    u->identity = player::Identity(userId, std::string(name));
    return u;
  }
  net::LoginDay& loginDay(player::User& user) override { return days_[&user]; }

 private:
  std::map<const player::User*, net::LoginDay> days_;
};

// The cluster's connection string when the tests run on PostgreSQL; empty on SQLite.
std::string postgresCluster() {
  const char* cluster = std::getenv("VOP_TEST_POSTGRES");
  return cluster ? cluster : "";
}

// The administrator's credential the test servers are started with.
constexpr const char* kAdminToken = "the test administrator";

// The server program, started on a free port over the SQLite file `db`, or over the PostgreSQL
// database `databaseUrl` names when it is not empty; stopped (or killed) by the test.
class ServerProcess {
 public:
  ServerProcess(const fs::path& db, const std::string& databaseUrl, std::vector<std::string> extra = {}) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string dbText = db.string();
    std::vector<const char*> argv = {VOPSERVER, "--port", "0", "--db", dbText.c_str()};
    for (const std::string& a : extra) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).substr(0, 13) != "DATABASE_URL=" &&
          std::string_view(*e).substr(0, 16) != "VOP_ADMIN_TOKEN=")
        env.emplace_back(*e);
    if (!databaseUrl.empty()) env.push_back("DATABASE_URL=" + databaseUrl);
    env.push_back(std::string("VOP_ADMIN_TOKEN=") + kAdminToken);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, VOPSERVER, &actions, nullptr, const_cast<char**>(argv.data()), envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    output_ = ::fdopen(out[0], "r");
    // Its first line says where it listens; the read waits for it.
    char line[512];
    if (output_ && std::fgets(line, sizeof line, output_)) {
      const std::string text = line;
      const std::size_t at = text.find("API_ROOT==>");
      if (at != std::string::npos) root_ = text.substr(at + 11, text.find_last_not_of("\r\n") - at - 10);
    }
  }
  ~ServerProcess() { stop(SIGTERM); }
  const std::string& root() const { return root_; }
  // Ends the process; everything it printed after its first line.
  std::string stop(int signal) {
    if (pid_ > 0) {
      ::kill(pid_, signal);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    std::string rest;
    if (output_) {
      char buf[4096];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, output_)) > 0) rest.append(buf, n);
      std::fclose(output_);
      output_ = nullptr;
    }
    return rest;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string root_;
};

// One device: its own preference store, its player's record and its save manager.
struct Device {
  plat::headless::MemoryPrefStore prefs;
  std::unique_ptr<player::User> user = std::make_unique<player::User>();
  net::SaveManager* sm = nullptr;
};

class VopServer : public ::testing::Test {
 protected:
  VopServer() : previous_(core::PerBoot::makeCurrent(&boot_)) {
    folder = fs::temp_directory_path() / ("vopserver_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    if (const std::string cluster = postgresCluster(); !cluster.empty()) {
      // A database of the test's own, so that tests side by side or one after another share nothing.
      static std::atomic<int> made{0};
      const std::string name = "vop_" + std::to_string(::getpid()) + "_" + std::to_string(made++);
      server::PgConnection(cluster).run("CREATE DATABASE " + name);
      databaseUrl = cluster + " dbname=" + name;
    }
    server = startServer();
  }
  std::unique_ptr<ServerProcess> startServer() {
    return std::make_unique<ServerProcess>(folder / "vop.db", databaseUrl);
  }
  ~VopServer() override {
    server.reset();
    fs::remove_all(folder);
    core::PerBoot::makeCurrent(previous_);
  }
  Device& device(std::int64_t userId, std::int32_t systemId, const char* name) {
    auto d = std::make_unique<Device>();
    d->user->identity = player::Identity(userId, name);
    d->user->identity.systemId = systemId;
    net::SaveManagerParts parts;
    parts.http = &http;
    parts.apiRoot = server->root();
    parts.httpTimeoutSeconds = 5.0;
    parts.prefs = &d->prefs;
    parts.savePassword = "device password";
    parts.pbkdf2Iterations = 1000;
    parts.codec = &codec;
    parts.handOver = &handOver;
    parts.dialogs = &dialogs;
    parts.counters = &counters;
    Device* raw = d.get();
    parts.currentUser = [raw] { return raw->user.get(); };
    d->sm = &engine.scene().create("SaveManager").addComponent<net::SaveManager>(std::move(parts));
    devices.push_back(std::move(d));
    return *raw;
  }
  // Runs a task on the device's save manager to its end, frames as fast as they come.
  void run(Device& d, plat::Task<> task) {
    plat::TaskHandle h = d.sm->startTask(std::move(task));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!h.done() && std::chrono::steady_clock::now() < until) engine.tick();
    ASSERT_TRUE(h.done());
  }
  net::SaveManager::RemoteSaveOutcome save(Device& d) {
    auto outcome = net::SaveManager::RemoteSaveOutcome::NOT_TRIED;
    run(d,
        d.sm->remoteAndLocalSave(false, [&outcome](net::SaveManager::RemoteSaveOutcome o) { outcome = o; }));
    return outcome;
  }
  // Fetches, applies and acknowledges the device's presents; the friend points they brought.
  std::int32_t receive(Device& d) {
    const std::int64_t pass = d.user->identity.accessPassBaseLong(nullptr);
    std::vector<std::string> lines;
    run(d, d.sm->receiveAllPresent(d.user->identity.userId, pass,
                                   [&lines](std::vector<std::string> l) { lines = std::move(l); }));
    std::int32_t points = 0;
    for (const auto& p : net::readPresentLines(lines, nullptr)) {
      p->receiveTo(*d.user);
      points += p->friendPoint();
    }
    bool done = false;
    run(d, d.sm->receivePresentComplete(d.user->identity.userId, pass, [&done](bool ok) { done = ok; }));
    EXPECT_TRUE(done);
    return points;
  }
  bool send(Device& from, const Device& to, const net::PresentUnit& present) {
    bool ok = false;
    run(from, from.sm->sendPresent(*from.user, to.user->identity.userId, present, [&ok](bool r) { ok = r; }));
    return ok;
  }

  core::PerBoot boot_;
  core::PerBoot* previous_;
  fs::path folder;
  std::string databaseUrl;
  std::unique_ptr<ServerProcess> server;
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  plat::CurlHttp http{
      engine, plat::CurlHttpOptions{.timeoutSeconds = 5.0, .caFile = {}, .waitMillisecondsPerFrame = 5}};
  DocumentCodec codec;
  net::ServerHandOver handOver;
  net::ServerDialogs dialogs;
  net::PlainSaveCounters counters;
  std::vector<std::unique_ptr<Device>> devices;
};

TEST_F(VopServer, ASaveMovesToAFreshInstallByItsTransferCode) {
  ASSERT_FALSE(server->root().empty());
  Device& old = device(1001, 111111, "Mika");
  old.user->asset.money = 4321;
  // A comment as long as a grown record is big: the save's body is far above a small form's.
  old.user->config.comment = std::string(60000, 'c');
  EXPECT_EQ(save(old), net::SaveManager::RemoteSaveOutcome::SAVED);
  EXPECT_EQ(old.user->history.version, 1);
  std::string code;
  run(old, old.sm->extendSave(old.user.get(), "my transfer words",
                              [&code](std::string c) { code = std::move(c); }));
  ASSERT_TRUE(net::isTransferCode(code)) << code;

  Device& fresh = device(5555, 5, "noname");
  std::unique_ptr<player::User> wrong;
  run(fresh, fresh.sm->extendLoad(code, "not the words",
                                  [&wrong](std::unique_ptr<player::User> u) { wrong = std::move(u); }));
  EXPECT_FALSE(wrong);
  std::unique_ptr<player::User> moved;
  run(fresh, fresh.sm->extendLoad(net::shownTransferCode(code), "my transfer words",
                                  [&moved](std::unique_ptr<player::User> u) { moved = std::move(u); }));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->identity.userId, 1001);
  EXPECT_EQ(moved->asset.money, 4321);
  EXPECT_EQ(moved->config.comment.size(), 60000u);
  fresh.user = std::move(moved);
  // The moved record is the account itself: it reads and writes the same server copy.
  std::unique_ptr<player::User> copy;
  run(fresh, fresh.sm->remoteLoad(fresh.user.get(),
                                  [&copy](std::unique_ptr<player::User> u) { copy = std::move(u); }));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->history.version, 1);
  EXPECT_EQ(copy->asset.money, 4321);
  fresh.user->asset.money = 10;
  EXPECT_EQ(save(fresh), net::SaveManager::RemoteSaveOutcome::SAVED);
  // The old device is behind now: its save uploads nothing and offers the server's copy.
  EXPECT_EQ(save(old), net::SaveManager::RemoteSaveOutcome::SERVER_NEWER);
  EXPECT_TRUE(dialogs.userVersionOld);
  run(old, old.sm->userDataUpdate([&old](std::unique_ptr<player::User> u) { old.user = std::move(u); }));
  EXPECT_EQ(old.user->asset.money, 10);
  EXPECT_TRUE(dialogs.userVersionUpdateOk);
}

TEST_F(VopServer, PresentsGoBothWaysAndAnAcceptedApplicationMakesFriends) {
  Device& a = device(1001, 111111, "Mika");
  Device& b = device(2002, 222222, "Bo");
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  ASSERT_EQ(save(b), net::SaveManager::RemoteSaveOutcome::SAVED);

  EXPECT_TRUE(send(a, b, net::FriendApply(1001)));
  EXPECT_TRUE(send(a, b, net::FriendPoint(1001, 30)));
  EXPECT_FALSE(send(a, b, net::FriendApply(2002)));  // an application in another's name
  EXPECT_EQ(receive(b), 30);
  EXPECT_EQ(b.user->friendBox.friendApplyIds, (std::vector<std::int64_t>{1001}));
  EXPECT_EQ(b.user->asset.friendPoint, 30);
  EXPECT_EQ(receive(b), 0);  // acknowledged presents are gone

  // Only a waiting application can be accepted: B never applied to A, so A cannot accept B.
  EXPECT_FALSE(send(a, b, net::FriendOk(1001)));
  // B accepts, and tells A so; once.
  b.user->friendBox.friendApplyIds.clear();
  b.user->friendBox.friendIds.push_back(1001);
  EXPECT_TRUE(send(b, a, net::FriendOk(2002)));
  EXPECT_FALSE(send(b, a, net::FriendOk(2002)));
  EXPECT_TRUE(send(b, a, net::FriendPoint(2002, 20)));
  EXPECT_EQ(receive(a), 20);
  EXPECT_EQ(a.user->friendBox.friendIds, (std::vector<std::int64_t>{2002}));

  // A reads B's public record: the friend B is, without B's system id.
  std::vector<std::string> docs;
  run(a, a.sm->loadFriendData(a.user->identity, {2002},
                              [&docs](std::vector<std::string> d) { docs = std::move(d); }));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].find("222222"), std::string::npos);
  auto bo = player::LoadedFriend::read(docs[0], a.user.get());
  ASSERT_TRUE(bo);
  EXPECT_TRUE(bo->isFriend);
  EXPECT_EQ(bo->data.identity.name, "Bo");
  std::vector<std::int64_t> others;
  run(a, a.sm->loadOtherIds(a.user->identity,
                            [&others](std::vector<std::int64_t> ids) { others = std::move(ids); }));
  EXPECT_EQ(others, (std::vector<std::int64_t>{2002}));

  // The friend box's loads, as the boot starts them: the friend once, however often they run.
  net::FriendLoads& loads = a.sm->friendLoads;
  run(a, loads.friendDataLoad(a.user.get(), a.sm));
  run(a, loads.friendDataLoad(a.user.get(), a.sm));
  ASSERT_EQ(loads.friends.size(), 1u);
  EXPECT_EQ(loads.friends[0]->data.identity.userId, 2002);
  run(a, loads.otherIdLoad(a.user.get(), a.sm, false));
  run(a, loads.otherDataLoad(a.user.get(), a.sm));
  ASSERT_EQ(loads.others.size(), 1u);
  EXPECT_FALSE(a.user->friendBox.isExceeded());
}

TEST_F(VopServer, ARankingComesBackWithEachPlayersPlace) {
  Device& a = device(1001, 111111, "Mika");
  Device& b = device(2002, 222222, "Bo");
  a.user->growth.rank = 12;
  b.user->growth.rank = 30;
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  ASSERT_EQ(save(b), net::SaveManager::RemoteSaveOutcome::SAVED);
  auto placeOf = [this](Device& d, const net::RankingTypeIFIF& type) {
    std::vector<std::string> lines;
    run(d, d.sm->loadRanking(d.user->identity, &type,
                             [&lines](std::vector<std::string> l) { lines = std::move(l); }));
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? -1 : net::rankingResultOf(lines[0]);
  };
  EXPECT_EQ(placeOf(a, net::RankingTypeForUser::USER_RANK), 2);
  EXPECT_EQ(placeOf(b, net::RankingTypeForUser::USER_RANK), 1);
  // Neither has a time: they share the first place.
  EXPECT_EQ(placeOf(a, net::RankingTypeForUser::CLEAR_TIME_W_07_08), 1);
}

// The server's clock, set with --now: its date as it stands, and the game day (turning at 04:00)
// for the lottery weekday and the rankings' day.
TEST_F(VopServer, TheDateTheWeekdayAndTheRankingDayComeFromTheServersClock) {
  const struct {
    const char* now;
    const char* weekday;
    const char* rankingDay;
  } cases[] = {
      // Friday 1 January 2027, still Thursday's game day before 04:00.
      {"20270101033000", "4", "20261231"},
      {"20270101043000", "5", "20270101"},
      {"20270103235900", "0", "20270103"},
  };
  for (const auto& c : cases) {
    server = std::make_unique<ServerProcess>(folder / "vop.db", databaseUrl,
                                             std::vector<std::string>{"--now", c.now});
    ASSERT_FALSE(server->root().empty()) << c.now;
    Device& d = device(4242, 42, "Clock");
    std::string date, rankingDay;
    const net::DayOfTheWeek* weekday = nullptr;
    run(d, d.sm->getServerDateAndLoginCountChange([&date](std::string t) { date = std::move(t); }));
    run(d, d.sm->getServerDayOfTheWeek([&weekday](const net::DayOfTheWeek* w) { weekday = w; }));
    run(d, d.sm->getRankingUpdateDate([&rankingDay](std::string t) { rankingDay = std::move(t); }));
    // The clock runs on from the start time: a second or two may have passed.
    EXPECT_EQ(date.substr(0, 12), std::string(c.now).substr(0, 12)) << c.now;
    ASSERT_NE(weekday, nullptr) << c.now;
    EXPECT_EQ(weekday->code, c.weekday) << c.now;
    EXPECT_EQ(rankingDay, c.rankingDay) << c.now;
  }
}

TEST(VopServerClock, AStartTimeThatIsNoDateIsRefused) {
  for (const char* bad : {"2027010103300", "20271301000000", "20270230120000", "2027010103300x"})
    EXPECT_FALSE(server::parseServerDate(bad)) << bad;
  ASSERT_TRUE(server::parseServerDate("20240229235959"));
  EXPECT_EQ(server::serverDateText(*server::parseServerDate("20240229235959")), "20240229235959");
}

// A user's ranking record with one figure set (its account in the second field).
std::string userRecord(std::int64_t userId, std::size_t field, std::int64_t figure) {
  std::vector<std::string> f(net::RankingTypeForUser::kFields, "0");
  f[1] = std::to_string(userId);
  f[field] = std::to_string(figure);
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line;
}

TEST(RankingBatch, PlacesShareTiesRankTimesFromTheSmallestAndLeaveOutBadRecords) {
  using net::RankingTypeForUser;
  struct Case {
    const char* what;
    const net::RankingTypeIFIF* type;
    std::vector<std::int64_t> figures;
    std::vector<std::int64_t> places;
  };
  const std::size_t rank = RankingTypeForUser::USER_RANK.rankedField();
  const std::size_t time = RankingTypeForUser::CLEAR_TIME_W_07_08.rankedField();
  const Case cases[] = {
      {"more is better", &RankingTypeForUser::USER_RANK, {12, 30, 5}, {2, 1, 3}},
      {"ties share a place", &RankingTypeForUser::USER_RANK, {30, 12, 30}, {1, 3, 1}},
      {"times: less is better, none last",
       &RankingTypeForUser::CLEAR_TIME_W_07_08,
       {900, player::NO_CLEAR_TIME, 450},
       {2, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t field = c.type == &RankingTypeForUser::USER_RANK ? rank : time;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.figures.size(); ++i)
      lines.push_back(userRecord(100 + i, field, c.figures[i]));
    lines.push_back("0,9,not a record");
    const std::vector<std::string> out = net::RankingManager::placed(lines, *c.type);
    ASSERT_EQ(out.size(), c.figures.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(net::rankingResultOf(out[i]), c.places[i]) << out[i];
      EXPECT_EQ(out[i].substr(out[i].find(',')), lines[i].substr(lines[i].find(',')));
    }
  }
}

TEST(RankingBatch, ResultsGoInRequestsOfWholeLinesBelowTheLimit) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::size_t maxBytes;
    std::vector<std::string> parts;
  } cases[] = {
      {"none: one empty part, which clears the kind", {}, 8, {""}},
      {"filled to the limit", {"aaaa", "bb", "cccccc"}, 8, {"aaaa\nbb\n", "cccccc\n"}},
      {"a line longer than the limit goes alone",
       {"a", "bbbbbbbbbb", "c"},
       4,
       {"a\n", "bbbbbbbbbb\n", "c\n"}},
  };
  for (const auto& c : cases) EXPECT_EQ(net::RankingManager::parts(c.lines, c.maxBytes), c.parts) << c.what;
}

TEST_F(VopServer, TheRankingBatchStoresThePlacesTheRankingsAnswerAndNeedsTheAdministrator) {
  Device& a = device(1001, 111111, "Mika");
  Device& b = device(2002, 222222, "Bo");
  a.user->growth.rank = 12;
  b.user->growth.rank = 30;
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  ASSERT_EQ(save(b), net::SaveManager::RemoteSaveOutcome::SAVED);
  auto placeOf = [this](Device& d) {
    std::vector<std::string> lines;
    run(d, d.sm->loadRanking(d.user->identity, &net::RankingTypeForUser::USER_RANK,
                             [&lines](std::vector<std::string> l) { lines = std::move(l); }));
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? -1 : net::rankingResultOf(lines[0]);
  };
  net::WebClient web(&http, server->root(), 5.0);
  auto batch = [&](const std::string& token,
                   std::size_t maxRequestBytes = net::RankingManager::kMaxRequestBytes) {
    std::optional<bool> ok;
    net::RankingManager manager(web, token, maxRequestBytes);
    run(a, manager.loadAllUserData([&ok](bool r) { ok = r; }));
    return ok;
  };
  // Without the administrator's credential nothing is read or stored.
  EXPECT_EQ(batch("a guessed credential"), false);
  httplib::Client raw(server->root().substr(0, server->root().rfind('/')));
  for (const char* endpoint : {"/api/load_all_ranking", "/api/store_ranking_result"}) {
    SCOPED_TRACE(endpoint);
    auto none =
        raw.Post(endpoint, httplib::Params{{"kind", "user"}, {"type", "USER_RANK"}, {"lines", "1,1001"}});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 401);
  }
  // Each line in a request of its own: every part of a kind is kept.
  ASSERT_EQ(batch(kAdminToken, 1), true);
  EXPECT_EQ(placeOf(a), 2);
  EXPECT_EQ(placeOf(b), 1);
  // The stored results hold until the next batch, whatever is saved meanwhile.
  b.user->growth.rank = 5;
  ASSERT_EQ(save(b), net::SaveManager::RemoteSaveOutcome::SAVED);
  EXPECT_EQ(placeOf(a), 2);
  EXPECT_EQ(placeOf(b), 1);
  ASSERT_EQ(batch(kAdminToken), true);
  EXPECT_EQ(placeOf(a), 1);
  EXPECT_EQ(placeOf(b), 2);
  // A record saved naming another account is placed as its own account's, not as the other's.
  const std::string forged = userRecord(2002, net::RankingTypeForUser::USER_RANK.rankedField(), 1);
  auto saved = raw.Post("/api/save_user_data", httplib::Params{{"id", "1001"},
                                                               {"pw", net::SaveManager::passOf(*a.user)},
                                                               {"version", "1000"},
                                                               {"data", "a copy"},
                                                               {"ranking_user", forged}});
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->status, 200) << saved->body;
  ASSERT_EQ(batch(kAdminToken), true);
  EXPECT_EQ(placeOf(a), 2);
  EXPECT_EQ(placeOf(b), 1);
  const std::string log = server->stop(SIGTERM);
  EXPECT_NE(log.find("load_all_ranking: refused: not the administrator"), std::string::npos) << log;
  EXPECT_EQ(log.find("a guessed credential"), std::string::npos) << log;
}

TEST_F(VopServer, AnotherPlayersPassIsRefusedAndNotLogged) {
  Device& a = device(1001, 111111, "Mika");
  Device& b = device(2002, 222222, "Bo");
  a.user->asset.money = 777;
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  ASSERT_EQ(save(b), net::SaveManager::RemoteSaveOutcome::SAVED);
  const std::string bPass = net::SaveManager::passOf(*b.user);
  httplib::Client raw(server->root().substr(0, server->root().rfind('/')));
  const httplib::Params asA = {{"id", "1001"}, {"pw", bPass}};
  for (const char* endpoint : {"/api/load_user_data", "/api/save_user_data", "/api/receive_all_present"}) {
    SCOPED_TRACE(endpoint);
    auto res = raw.Post(endpoint, asA);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
  }
  // A body above the limit is refused before it is read to its end.
  auto huge =
      raw.Post("/api/save_user_data", httplib::Params{{"id", "1001"}, {"data", std::string(3 << 20, 'x')}});
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
  // A device that lost its system id gets no copy either, and nothing is written over it.
  a.user->identity.systemId = 1;
  a.user->asset.money = 1;
  EXPECT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::FAILED);
  a.user->identity.systemId = 111111;
  std::unique_ptr<player::User> copy;
  run(a, a.sm->remoteLoad(a.user.get(), [&copy](std::unique_ptr<player::User> u) { copy = std::move(u); }));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->asset.money, 777);
  const std::string log = server->stop(SIGTERM);
  EXPECT_NE(log.find("load_user_data: refused: wrong pass for account 1001"), std::string::npos) << log;
  EXPECT_EQ(log.find(bPass), std::string::npos) << log;
}

TEST_F(VopServer, AServerKilledInTheMiddleOfASaveKeepsTheOldCopy) {
  Device& a = device(1001, 111111, "Mika");
  a.user->asset.money = 500;
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  // A save whose body is only half there when the server dies.
  const std::string root = server->root();
  const std::string hostPort = root.substr(7, root.rfind('/') - 7);
  const std::string body =
      "id=1001&pw=" + net::SaveManager::passOf(*a.user) + "&version=2&data=" + std::string(200000, 'x');
  {
    // The half body goes through a socket of our own: a client would wait for the reply.
    const int port = std::stoi(hostPort.substr(hostPort.find(':') + 1));
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string head = "POST /api/save_user_data HTTP/1.1\r\nHost: " + hostPort +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n";
    const std::string half = head + body.substr(0, body.size() / 2);
    ASSERT_EQ(::send(s, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
    server->stop(SIGKILL);
    ::close(s);
  }
  server = startServer();
  a.sm->web() = net::WebClient(&http, server->root(), 5.0);
  std::unique_ptr<player::User> copy;
  run(a, a.sm->remoteLoad(a.user.get(), [&copy](std::unique_ptr<player::User> u) { copy = std::move(u); }));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->history.version, 1);
  EXPECT_EQ(copy->asset.money, 500);
}

TEST_F(VopServer, ACrowdOfClientsConnectingAtOnceIsServed) {
  Device& a = device(1001, 111111, "Mika");
  a.user->config.comment = std::string(60000, 'c');  // a grown record's size
  ASSERT_EQ(save(a), net::SaveManager::RemoteSaveOutcome::SAVED);
  const std::string pass = net::SaveManager::passOf(*a.user);
  constexpr int kClients = 200;
  std::atomic<int> ready{0};
  std::vector<std::string> replies(kClients);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i)
    clients.emplace_back([&, i] {
      httplib::Client client(server->root().substr(0, server->root().rfind('/')));
      client.set_read_timeout(30, 0);
      ++ready;
      while (ready < kClients) std::this_thread::yield();
      auto res = client.Post("/api/load_user_data", httplib::Params{{"id", "1001"}, {"pw", pass}});
      replies[static_cast<std::size_t>(i)] = !res                       ? httplib::to_string(res.error())
                                             : res->body.size() > 60000 ? "record"
                                                                        : res->body;
    });
  for (std::thread& t : clients) t.join();
  for (int i = 0; i < kClients; ++i)
    EXPECT_EQ(replies[static_cast<std::size_t>(i)], "record") << "client " << i;
}

TEST_F(VopServer, TwoServersOverOneDatabaseTakeOneSaveOfAVersionBetweenThem) {
  std::unique_ptr<ServerProcess> second = startServer();
  ASSERT_FALSE(server->root().empty());
  ASSERT_FALSE(second->root().empty());
  auto clientOf = [](const ServerProcess& s) {
    auto c = std::make_unique<httplib::Client>(s.root().substr(0, s.root().rfind('/')));
    c->set_read_timeout(30, 0);
    return c;
  };
  auto saveOf = [](int version, const std::string& data) {
    return httplib::Params{{"id", "1001"},
                           {"pw", "pass of 1001"},
                           {"version", std::to_string(version)},
                           {"data", data},
                           {"friend", "{}"}};
  };
  ASSERT_EQ(clientOf(*server)->Post("/api/save_user_data", saveOf(1, "first"))->body, "KX0000");
  constexpr int kRacers = 8;
  for (int version = 2; version <= 6; ++version) {
    SCOPED_TRACE(version);
    // Every racer offers the same next version, half through each server, all at once.
    std::atomic<int> ready{0};
    std::vector<std::string> replies(kRacers);
    std::vector<std::thread> racers;
    for (int i = 0; i < kRacers; ++i)
      racers.emplace_back([&, i] {
        auto client = clientOf(i % 2 == 0 ? *server : *second);
        const httplib::Params body = saveOf(version, "copy " + std::to_string(i));
        ++ready;
        while (ready < kRacers) std::this_thread::yield();
        auto res = client->Post("/api/save_user_data", body);
        replies[static_cast<std::size_t>(i)] = res ? res->body : "no reply";
      });
    for (std::thread& t : racers) t.join();
    int stored = 0, winner = -1;
    for (int i = 0; i < kRacers; ++i) {
      if (replies[static_cast<std::size_t>(i)] == "KX0000") {
        ++stored;
        winner = i;
      } else {
        EXPECT_EQ(replies[static_cast<std::size_t>(i)], "KX0001");
      }
    }
    ASSERT_EQ(stored, 1);
    // Both servers read the one copy that won.
    for (const ServerProcess* s : {server.get(), second.get()}) {
      auto res =
          clientOf(*s)->Post("/api/load_user_data", httplib::Params{{"id", "1001"}, {"pw", "pass of 1001"}});
      ASSERT_TRUE(res);
      EXPECT_EQ(res->body, "copy " + std::to_string(winner));
    }
  }
}

}  // namespace
}  // namespace server_test
