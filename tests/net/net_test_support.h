#pragma once
// A save manager on a headless engine over a scripted server, a memory preference store and a
// fake user codec that saves a user's coins alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/checked_number.h"
#include "net/save_counters.h"
#include "net/save_manager.h"
#include "net/user_codec.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_pref_store.h"
#include "platform/headless/scripted_http.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/catalog/local_clock.h"
#include "player/record/user.h"

namespace net::testing {

// "coins=N": the one thing it keeps of a user.
class FakeCodec final : public UserCodec {
 public:
  std::string encode(player::User& user) override { return "coins=" + std::to_string(user.asset.money); }
  Decoded decode(std::string_view text) override {
    Decoded d;
    if (!text.starts_with("coins=")) {
      d.failure = "not a fake user";
      return d;
    }
    const auto coins = core::checked::parseInt32(text.substr(6));
    if (!coins) {
      d.failure = coins.problem;
      return d;
    }
    d.user = std::make_unique<player::User>();
    d.user->asset.money = *coins;
    return d;
  }
  std::unique_ptr<player::User> initialUser(std::int64_t userId, std::string_view name) override {
    auto user = std::make_unique<player::User>();
    names[user.get()] = std::string(name);
    ids[user.get()] = userId;
    return user;
  }
  LoginDay& loginDay(player::User& user) override { return days[&user]; }

  std::map<const player::User*, std::string> names;
  std::map<const player::User*, std::int64_t> ids;
  std::map<const player::User*, LoginDay> days;
};

class StillClock final : public player::LocalClock {
 public:
  core::DateTime nowLocal() const override { return core::DateTime(2026, 12, 27, 10, 15, 0); }
};

inline constexpr const char* kRoot = "http://127.0.0.1:8931/api";

class SaveManagerFixture : public ::testing::Test {
 protected:
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  plat::headless::ScriptedHttp http{engine};
  plat::headless::MemoryPrefStore prefs;
  FakeCodec codec;
  ServerHandOver handOver;
  ServerDialogs dialogs;
  PlainSaveCounters counters;
  StillClock clock;
  std::unique_ptr<player::User> user = std::make_unique<player::User>();

  SaveManager& make(std::string password = "test password", bool withServer = true) {
    SaveManagerParts parts;
    parts.http = &http;
    parts.apiRoot = withServer ? kRoot : "";
    parts.prefs = &prefs;
    parts.savePassword = std::move(password);
    parts.pbkdf2Iterations = 1000;
    parts.codec = &codec;
    parts.handOver = &handOver;
    parts.dialogs = &dialogs;
    parts.counters = &counters;
    parts.currentUser = [this] { return user.get(); };
    parts.clock = &clock;
    return engine.scene().create("SaveManager").addComponent<SaveManager>(std::move(parts));
  }
  static std::string url(std::string_view endpoint) {
    return std::string(kRoot) + "/" + std::string(endpoint);
  }
  // Runs the task to its end (at most `frames` frames).
  void run(SaveManager& sm, plat::Task<> task, int frames = 400) {
    plat::TaskHandle h = sm.startTask(std::move(task));
    for (int i = 0; i < frames && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done());
  }
};

}  // namespace net::testing
