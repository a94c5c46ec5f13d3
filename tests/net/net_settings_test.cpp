// The settings of a start: the API root as the log may show it (no credential of it), and the
// install's own save password, made once and then read as it is kept.
#include "net/net_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/log_capture.h"
#include "platform/headless/memory_pref_store.h"

namespace net::testing {
namespace {

TEST(NetSettings, TheRootIsShownWithoutItsUserAndPassword) {
  const struct {
    std::string root, shown;
  } rows[] = {
      {"https://api.example/game", "https://api.example/game"},
      {"https://player:s3cret@api.example/game", "https://***:***@api.example/game"},
      {"http://token@127.0.0.1:8080/api", "http://***@127.0.0.1:8080/api"},
      {"https://a:b@c@api.example", "https://***:***@api.example"},  // the last "@" ends them
      {"https://api.example/path@not-a-user", "https://api.example/path@not-a-user"},
      {"https://u:p@api.example?x=@y", "https://***:***@api.example?x=@y"},
      {"no scheme", "no scheme"},
  };
  for (const auto& row : rows) EXPECT_EQ(NetSettings::shownRoot(row.root), row.shown) << row.root;
}

TEST(NetSettings, TheInstallsPasswordIsMadeOnceAndALineBreakIsNotPartOfIt) {
  plat::headless::LogCapture logs;
  plat::headless::MemoryPrefStore prefs;
  const NetSettings first = NetSettings::atStart(std::nullopt, &prefs);
  ASSERT_EQ(first.savePassword.size(), 64u);
  EXPECT_TRUE(first.madeInstallPassword);
  EXPECT_EQ(prefs.texts["SAVE_PASSWORD"], first.savePassword);
  const NetSettings again = NetSettings::atStart(std::nullopt, &prefs);
  EXPECT_EQ(again.savePassword, first.savePassword);
  EXPECT_FALSE(again.madeInstallPassword);
  prefs.texts["SAVE_PASSWORD"] = first.savePassword + "\r\n";
  EXPECT_EQ(NetSettings::atStart(std::nullopt, &prefs).savePassword, first.savePassword);
  // The settings file's own password wins, and the install's is then not touched.
  const NetSettings set = NetSettings::atStart(std::string("SAVE_PASSWORD==>mine\n"), &prefs);
  EXPECT_EQ(set.savePassword, "mine");
  EXPECT_FALSE(set.madeInstallPassword);
  // One that cannot be kept is not used: a save under it could never be opened again.
  plat::headless::MemoryPrefStore full;
  full.failWrites = true;
  EXPECT_EQ(NetSettings::atStart(std::nullopt, &full).savePassword, "");
  EXPECT_TRUE(logs.contains("settings: the install's save password cannot be kept"));
}

}  // namespace
}  // namespace net::testing
