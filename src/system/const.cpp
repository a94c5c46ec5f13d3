#include "system/const.h"

#include <utility>

#include "core/aziele_scale.h"
#include "core/per_boot.h"

namespace Const {

namespace {

// The address of the game's own web server. Builds and test servers replace it.
constexpr std::string_view kDefaultWebApiRoot = "https://api.vopfight.example/";

double rateFor(const LaunchType* launchType) {
  return launchType == &LaunchType::PMEX_MODE ? 0.3 : core::AzieleScale::kNormalRate;
}

struct State {
  std::string webApiRoot{kDefaultWebApiRoot};
  const LaunchType* launchType = &LaunchType::NORMAL;
  std::string pmexWeaponType = "LARGE_WHIP";
  bool toolHitseOn = false;
  bool playerLogSaveon = false;
  bool isAdmin = false;
  const OsType* osType = nullptr;  // unset until first read or set
};

// The build constants that a launch can change are the boot's (core/per_boot.h).
State& state() {
  return core::PerBoot::current().get<State>();
}

}  // namespace

const std::string& Const::WEB_API_ROOT() {
  return state().webApiRoot;
}
void Const::setWebApiRoot(std::string root) {
  state().webApiRoot = std::move(root);
}

const LaunchType* Const::LAUNCH_TYPE() {
  return state().launchType;
}
void Const::setLaunchType(const LaunchType* launchType) {
  State& s = state();
  s.launchType = launchType ? launchType : &LaunchType::NORMAL;
  core::AzieleScale::setRate(rateFor(s.launchType));
}

const std::string& Const::PMEX_WEAPON_TYPE() {
  return state().pmexWeaponType;
}
void Const::setPmexWeaponType(std::string weaponType) {
  state().pmexWeaponType = std::move(weaponType);
}

bool Const::TOOL_HITSE_ON() {
  return state().toolHitseOn;
}
void Const::setToolHitseOn(bool on) {
  state().toolHitseOn = on;
}

bool Const::PLAYER_LOG_SAVEON() {
  return state().playerLogSaveon;
}
void Const::setPlayerLogSaveon(bool on) {
  state().playerLogSaveon = on;
}

bool Const::IS_ADMIN() {
  return state().isAdmin;
}
void Const::setIsAdmin(bool admin) {
  state().isAdmin = admin;
}

const OsType* Const::osType() {
  State& s = state();
  if (s.osType == nullptr) s.osType = &OsType::ANDROID;
  return s.osType;
}
void Const::setOsType(const OsType* osType) {
  state().osType = osType;
}

double Const::azieleMinimizeRatee() {
  return core::AzieleScale::rate();
}

std::int32_t Const::azieleMinimize(double from) {
  return core::AzieleScale::minimize(from);
}

std::int32_t Const::azieleMaximize(double from) {
  return core::AzieleScale::maximize(from);
}

void Const::reset() {
  state() = State{};
  core::AzieleScale::setRate(rateFor(state().launchType));
  sys::CurrentLocale::set(nullptr);
}

}  // namespace Const

namespace Kelvane {

std::string_view LoadTypeExt::path(LoadType loadType) {
  // The asset root is the folder the asset build indexes; every address in
  // "addresses.txt" and every path in the text bundle begins with it.
  return loadType == LoadType::SAVEDATA ? "Savedata/" : "assets/";
}

bool LoadTypeExt::isDirectory(std::string_view path) {
  return path.find('.') == std::string_view::npos;
}

std::vector<std::string> LoadTypeExt::resolveDirectories(std::string_view path) {
  std::vector<std::string> directories;
  // Each "/" ends one ancestor: the text before it.
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
       slash = path.find('/', slash + 1)) {
    directories.emplace_back(path.substr(0, slash));
  }
  return directories;
}

}  // namespace Kelvane
