#include "system/nk_text_man.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/diag_log.h"
#include "platform/app_paths.h"

namespace {

class NKTextManTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vopfight-nk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    plat::AppPaths::setDataDir(dir_ / "data");
    old_ = core::log::setSink([this](std::string_view l) { lines_.emplace_back(l); });
  }
  void TearDown() override {
    core::log::setSink(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::vector<std::string> lines_;
  core::log::Sink old_;
};

TEST_F(NKTextManTest, WritesAppendsAndReadsBack) {
  EXPECT_TRUE(sys::NKTextMan::saveText("/logs/log.txt", "one\n", false));
  EXPECT_TRUE(sys::NKTextMan::saveText("/logs/log.txt", "two\n", true));
  EXPECT_EQ(sys::NKTextMan::readText("logs/log.txt"), "one\ntwo\n");
  EXPECT_TRUE(sys::NKTextMan::saveText("logs/log.txt", "three", false));
  EXPECT_EQ(sys::NKTextMan::readText("/logs/log.txt"), "three");
  EXPECT_TRUE(lines_.empty());
}

TEST_F(NKTextManTest, MissingFileGivesEmptyTextAndOneLogLine) {
  EXPECT_EQ(sys::NKTextMan::readText("nothing.txt"), "");
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(NKTextManTest, NamesOutsideTheDataFolderAreRefused) {
  std::filesystem::create_directories(dir_);
  const char* names[] = {"../outside.txt", "a/../../outside.txt", ""};
  for (const char* name : names) {
    EXPECT_FALSE(sys::NKTextMan::saveText(name, "x", false)) << name;
    EXPECT_EQ(sys::NKTextMan::readText(name), "") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "outside.txt"));
  EXPECT_FALSE(sys::NKTextMan::saveText(std::string_view("a\0b", 3), "x", false));
  EXPECT_EQ(lines_.size(), 7u);
}

}  // namespace
