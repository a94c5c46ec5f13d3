#pragma once
// Build constants: the launch mode, the operating-system kind, the logical
// screen, the world-to-sheet scale and the developer switches, plus the two
// file roots of the asset file system.
//
// Fixed values are constexpr. The few that the game changes while it runs (the
// pose editor's switches, the administrator flag, the operating-system kind
// and the locale), and the launch mode and the web API root, which the start
// of the program may choose, are read through functions and have setters.
// Everything starts at the values below; reset() puts them back (tests, the
// developer boot).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/aziele_scale.h"
#include "core/kelvane_enum.h"
#include "system/lstring.h"

namespace Const {

#define VOP_OS_TYPE_MEMBERS(X) \
  X(IOS)                       \
  X(ANDROID)                   \
  X(OTHER)

// OTHER stands for a desktop build.
class OsType final : public core::KelvaneEnum<OsType> {
  KELVANE_ENUM(OsType, VOP_OS_TYPE_MEMBERS)
 private:
  constexpr explicit OsType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_OS_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(OsType, NAME)
VOP_OS_TYPE_MEMBERS(VOP_OS_TYPE_DEFINE)
#undef VOP_OS_TYPE_DEFINE

// The page members are named here by their names in the page-type table, which
// belongs to the page framework; it resolves them with RPT::valueOf.
#define VOP_LAUNCH_TYPE_MEMBERS(X)                         \
  X(NORMAL, "通常起動", "LOADING_TITLE", "FIGHT_WINDOW")   \
  X(FIGHT, "戦闘開始", "LOADING_TO_FIGHT", "FIGHT_WINDOW") \
  X(AMEX_MODE, "Action 作成", "LOADING_TITLE", "AMEX")     \
  X(PMEX_MODE, "Pose 作成", "LOADING_TITLE", "PMEX")       \
  X(EMEX_MODE, "Effect 作成", "LOADING_TITLE", "EMEX")     \
  X(CARD_MODE, "VopCard", "LOADING_TITLE", "CARD_WINDOW")

class LaunchType final : public core::KelvaneEnum<LaunchType> {
  KELVANE_ENUM(LaunchType, VOP_LAUNCH_TYPE_MEMBERS)
 public:
  // Label of the mode.
  std::string_view disp;
  // The page the logo page opens first.
  std::string_view startingPageName;
  // The page the loading page opens once the fight data are ready.
  std::string_view fightJumpPageName;

 private:
  constexpr LaunchType(core::EnumSeed seed, std::string_view disp, std::string_view startingPage,
                       std::string_view fightJumpPage)
      : KelvaneEnum(seed), disp(disp), startingPageName(startingPage), fightJumpPageName(fightJumpPage) {}
};
#define VOP_LAUNCH_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(LaunchType, NAME, __VA_ARGS__)
VOP_LAUNCH_TYPE_MEMBERS(VOP_LAUNCH_TYPE_DEFINE)
#undef VOP_LAUNCH_TYPE_DEFINE

class Const {
 public:
  // Compared with the server's maintenance reply and stored in the user record.
  static constexpr std::int32_t appVersion = 2;
  // Logical screen size in pixels.
  static constexpr std::int32_t WIDTH = 960;
  static constexpr std::int32_t HEIGHT = 540;
  // Standard depth and height of the fight area.
  static constexpr std::int32_t STANDARD_Y_AREA_SIZE = core::FightArea::STANDARD_Y_AREA_SIZE;
  static constexpr std::int32_t STANDARD_Z_AREA_SIZE = core::FightArea::STANDARD_Z_AREA_SIZE;
  // Line break used when texts are built.
  static constexpr std::string_view BR = "\n";
  // Whether the advertising identifier may be used.
  static constexpr bool IDFA_ALLOWED = true;
  // Upper bound of the face-image scale folders (percent).
  static constexpr std::int32_t azieleMaxPercent = 30;

  // Root of the web API, ending in "/". A setting: a build or a test server
  // gives its own address.
  static const std::string& WEB_API_ROOT();
  static void setWebApiRoot(std::string root);

  // The launch mode; NORMAL unless the start of the program chooses another.
  // Choosing it also fixes the world-to-sheet scale (0.3 for the pose editor,
  // else 0.125), so it is chosen before anything is loaded or drawn.
  static const LaunchType* LAUNCH_TYPE();
  static void setLaunchType(const LaunchType* launchType);

  // Weapon draw type outside the NORMAL mode; the pose editor may change it.
  static const std::string& PMEX_WEAPON_TYPE();
  static void setPmexWeaponType(std::string weaponType);
  // Developer previews play hit sounds when true; the pose editor may change it.
  static bool TOOL_HITSE_ON();
  static void setToolHitseOn(bool on);
  // Free battles record the player for the CPU brain when true.
  static bool PLAYER_LOG_SAVEON();
  static void setPlayerLogSaveon(bool on);
  // Administrator switch; the boot sets it false again.
  static bool IS_ADMIN();
  static void setIsAdmin(bool admin);

  // The operating-system kind: ANDROID when nothing set it before the first
  // read, and it stays so. A build for another system sets it first.
  static const OsType* osType();
  static void setOsType(const OsType* osType);

  // The current locale, EN until one is chosen. The state itself is
  // sys::CurrentLocale; these only read and write it.
  static const sys::Locale* locale() { return sys::CurrentLocale::get(); }
  static void setLocale(const sys::Locale* locale) { sys::CurrentLocale::set(locale); }

  // Scale of sprite-sheet values against full-size values.
  static double azieleMinimizeRatee();
  static double azieleMinimizeRate() { return azieleMinimizeRatee(); }
  // Full size to sheet scale, truncated toward zero.
  static std::int32_t azieleMinimize(double from);
  // Sheet scale to full size, truncated toward zero.
  static std::int32_t azieleMaximize(double from);

  // Every value above back to its start (the locale back to unset).
  static void reset();
};

}  // namespace Const

namespace Kelvane {

// The two roots of the file system.
enum class LoadType : std::int32_t {
  ASSETS = 0,    // files of the asset store
  SAVEDATA = 1,  // files under the save-data folder
};

struct LoadTypeExt {
  // The root folder of a load type, ending in "/"; any value but SAVEDATA is
  // the asset root.
  static std::string_view path(LoadType loadType);
  // True when the path has no "." (no file extension anywhere).
  static bool isDirectory(std::string_view path);
  // The ancestor folders of a path, shortest first: "a/b/c.txt" gives "a" and
  // "a/b"; a path without "/" gives none; "a/b/c/" gives "a", "a/b", "a/b/c".
  static std::vector<std::string> resolveDirectories(std::string_view path);
};

}  // namespace Kelvane
