/*
 * Checks the process-wide launch settings, the locale-dependent text speed and the asset path
 * helpers against fixed values. The settings are static, so the fixture resets them before and
 * after each of its tests, and a case that sets a launch type or locale cannot leak into the next.
 * The locale is shared with sys::CurrentLocale, so a change made through either side must show on
 * the other. The path helpers are tested without the fixture because their checks set none of
 * those values.
 */
#include "system/const.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "system/lstring.h"
#include "system/vop_const.h"

namespace {

using Const::LaunchType;

// Every test starts from the values of a fresh start and leaves them so.
class ConstTest : public ::testing::Test {
 protected:
  void SetUp() override { Const::Const::reset(); }
  void TearDown() override { Const::Const::reset(); }
};

TEST_F(ConstTest, UnsetOsTypeAndLocaleReadAsTheirDefaults) {
  EXPECT_EQ(Const::Const::osType(), &Const::OsType::ANDROID);
  // Read twice on purpose: the first read of an unset value must not alter what the next one
  // returns.
  EXPECT_EQ(Const::Const::osType(), &Const::OsType::ANDROID);
  EXPECT_EQ(Const::Const::locale(), &sys::Locale::EN);

  // The locale is the one the bilingual texts read, not a copy of it.
  Const::Const::setLocale(&sys::Locale::JA);
  EXPECT_EQ(sys::CurrentLocale::get(), &sys::Locale::JA);
  // Toggling goes from JA back to EN through the other class, so a cached copy would still read JA
  // here.
  sys::CurrentLocale::toggle();
  EXPECT_EQ(Const::Const::locale(), &sys::Locale::EN);

  Const::Const::setOsType(&Const::OsType::OTHER);
  EXPECT_EQ(Const::Const::osType(), &Const::OsType::OTHER);
}

TEST_F(ConstTest, SheetScaleConversions) {
  struct Case {
    const LaunchType* launch;
    bool minimize;
    double from;
    int expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NORMAL scales by 0.125 and PMEX_MODE by 0.3; minimizing multiplies, maximizing divides. The
  // result is cut toward zero: 100 gives 12.5 and then 12, -7 gives -0.875 and then 0, -9 gives
  // -1.125 and then -1. NaN becomes 0, and a quotient beyond the int range stops at the largest
  // int.
  const Case cases[] = {
      {&LaunchType::NORMAL, true, 100.0, 12},
      {&LaunchType::PMEX_MODE, true, 100.0, 30},
      {&LaunchType::AMEX_MODE, true, 100.0, 12},
      {&LaunchType::NORMAL, false, 12.0, 96},
      {&LaunchType::PMEX_MODE, false, 30.0, 100},
      {&LaunchType::NORMAL, true, -7.0, 0},
      {&LaunchType::NORMAL, true, -9.0, -1},
      {&LaunchType::NORMAL, true, nan, 0},
      {&LaunchType::NORMAL, false, 1e300, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    Const::Const::setLaunchType(c.launch);
    const int got = c.minimize ? Const::Const::azieleMinimize(c.from) : Const::Const::azieleMaximize(c.from);
    EXPECT_EQ(got, c.expected) << c.launch->name() << (c.minimize ? " minimize " : " maximize ") << c.from;
  }
  Const::Const::setLaunchType(&LaunchType::PMEX_MODE);
  EXPECT_EQ(Const::Const::azieleMinimizeRate(), 0.3);
  Const::Const::setLaunchType(&LaunchType::NORMAL);
  EXPECT_EQ(Const::Const::azieleMinimizeRate(), 0.125);
}

TEST_F(ConstTest, LaunchTypes) {
  struct Row {
    std::string_view name, disp, startingPage, fightJumpPage;
  };
  const std::vector<Row> expected = {
      {"NORMAL", "通常起動", "LOADING_TITLE", "FIGHT_WINDOW"},
      {"FIGHT", "戦闘開始", "LOADING_TO_FIGHT", "FIGHT_WINDOW"},
      {"AMEX_MODE", "Action 作成", "LOADING_TITLE", "AMEX"},
      {"PMEX_MODE", "Pose 作成", "LOADING_TITLE", "PMEX"},
      {"EMEX_MODE", "Effect 作成", "LOADING_TITLE", "EMEX"},
      {"CARD_MODE", "VopCard", "LOADING_TITLE", "CARD_WINDOW"},
  };
  // Fatal on a mismatch, since the loop below indexes values() by the expected row and also pins
  // the order.
  ASSERT_EQ(LaunchType::values().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const LaunchType* t = LaunchType::values()[i];
    EXPECT_EQ(t->name(), expected[i].name);
    EXPECT_EQ(t->disp, expected[i].disp);
    EXPECT_EQ(t->startingPageName, expected[i].startingPage);
    EXPECT_EQ(t->fightJumpPageName, expected[i].fightJumpPage);
  }
  EXPECT_EQ(Const::Const::LAUNCH_TYPE(), &LaunchType::NORMAL);
}

TEST_F(ConstTest, FramesPerCharacterFollowTheLocaleAtOnce) {
  EXPECT_EQ(Const::VopConst::DEFAULT_FRAME_PER_CHAR(), 1.5);
  sys::CurrentLocale::set(&sys::Locale::JA);
  EXPECT_EQ(Const::VopConst::DEFAULT_FRAME_PER_CHAR(), 3.0);
  sys::CurrentLocale::toggle();
  EXPECT_EQ(Const::VopConst::DEFAULT_FRAME_PER_CHAR(), 1.5);
}

TEST(LoadTypeExt, Paths) {
  using Kelvane::LoadType;
  using Kelvane::LoadTypeExt;
  const std::string_view assets = LoadTypeExt::path(LoadType::ASSETS);
  EXPECT_EQ(LoadTypeExt::path(LoadType::SAVEDATA), "Savedata/");
  EXPECT_FALSE(assets.empty());
  EXPECT_EQ(assets.back(), '/');
  EXPECT_NE(assets, "Savedata/");
  EXPECT_EQ(LoadTypeExt::path(static_cast<LoadType>(7)), assets);  // any other value is the asset root

  EXPECT_TRUE(LoadTypeExt::isDirectory("graphic/sub"));
  EXPECT_TRUE(LoadTypeExt::isDirectory(""));
  EXPECT_FALSE(LoadTypeExt::isDirectory("graphic/aria.png"));
  // A dot anywhere in the path, even in a parent folder, makes it count as a file.
  EXPECT_FALSE(LoadTypeExt::isDirectory("v1.2/folder"));

  struct Case {
    std::string_view path;
    std::vector<std::string> expected;
  };
  // One entry per slash, holding everything before it, parents first. A trailing slash therefore
  // adds the whole path, a bare file name gives nothing, and the doubled slash in "a//b" yields
  // "a/" as its second entry.
  const Case cases[] = {
      {"a/b/c.txt", {"a", "a/b"}}, {"a/b/c/", {"a", "a/b", "a/b/c"}}, {"c.txt", {}}, {"", {}},
      {"a//b", {"a", "a/"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadTypeExt::resolveDirectories(c.path), c.expected) << c.path;
}

}  // namespace
