/*
 * Checks that text files are written, appended to and read back below the data folder, and that
 * names leading out of it are refused. The fixture points AppPaths at a new folder for each test
 * before the log capture starts. Refusals and missing files show up as a false or empty result
 * plus one log line, which the tests count.
 */
#include "system/nk_text_man.h"

#include <gtest/gtest.h>
#include <memory>

#include <filesystem>
#include <string>
#include <vector>

#include "core/diag_log.h"
#include "platform/app_paths.h"
#include "platform/headless/log_capture.h"

namespace {

class NKTextManTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vopfight-nk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run with the same name would spoil the append and missing file
    // checks.
    std::filesystem::remove_all(dir_);
    plat::AppPaths::setDataDir(dir_ / "data");
    capture_ = std::make_unique<plat::headless::LogCapture>();
  }
  void TearDown() override {
    capture_.reset();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::unique_ptr<plat::headless::LogCapture> capture_;
};

TEST_F(NKTextManTest, WritesAppendsAndReadsBack) {
  EXPECT_TRUE(sys::NKTextMan::saveText("/logs/log.txt", "one\n", false));
  EXPECT_TRUE(sys::NKTextMan::saveText("/logs/log.txt", "two\n", true));
  EXPECT_EQ(sys::NKTextMan::readText("logs/log.txt"), "one\ntwo\n");
  EXPECT_TRUE(sys::NKTextMan::saveText("logs/log.txt", "three", false));
  EXPECT_EQ(sys::NKTextMan::readText("/logs/log.txt"), "three");
  EXPECT_TRUE(capture_->lines().empty());
}

TEST_F(NKTextManTest, MissingFileGivesEmptyTextAndOneLogLine) {
  EXPECT_EQ(sys::NKTextMan::readText("nothing.txt"), "");
  EXPECT_EQ(capture_->lines().size(), 1u);
}

TEST_F(NKTextManTest, NamesOutsideTheDataFolderAreRefused) {
  // The parent folder has to exist, or a write to "../outside.txt" could fail merely for lack of a
  // folder and prove nothing.
  std::filesystem::create_directories(dir_);
  const char* names[] = {"../outside.txt", "a/../../outside.txt", ""};
  for (const char* name : names) {
    EXPECT_FALSE(sys::NKTextMan::saveText(name, "x", false)) << name;
    EXPECT_EQ(sys::NKTextMan::readText(name), "") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "outside.txt"));
  // The explicit length of 3 keeps the zero byte inside the name.
  EXPECT_FALSE(sys::NKTextMan::saveText(std::string_view("a\0b", 3), "x", false));
  // Three names with two calls each give six lines, and the name with the zero byte adds the
  // seventh.
  EXPECT_EQ(capture_->lines().size(), 7u);
}

}  // namespace
