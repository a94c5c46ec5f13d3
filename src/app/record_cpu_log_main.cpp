// vop_record_cpu_log: records the CPU brain log from a scripted fight and writes it as a log
// file (what assets/logSave/recorded_log.txt is made with).
//
//   vop_record_cpu_log --out FILE [--assets DIR] [--frames N] [--seed N]
//
// The game boots headless over the asset folder (the game's own by default), then plays the
// direct fight's scripted free battle for N frames (3000 by default) with the CPU brain's
// recorder on the first player, measured against the other (boot/direct_fight.h). The file
// holds the log's text with one situation per line, which the game reads as the same log (it
// joins the lines with nothing between them). The same assets, frames and seed give the same
// file, written through a temporary (platform/atomic_file.h): a write that fails leaves the old
// file whole. Exit codes: 0 written; 1 the game did not boot, the fight never recorded, or the
// file could not be written; 2 a command line that cannot be run.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "boot/direct_fight.h"
#include "boot/zorq_system.h"
#include "fight/fight_mode.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_bundle.h"
#include "platform/atomic_file.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"
#include "system/const.h"

#ifndef VOP_ASSET_DIR
#define VOP_ASSET_DIR "assets"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: vop_record_cpu_log --out FILE [--assets DIR] [--frames N] [--seed N]";
// Neither the boot nor the cast's load takes this many frames unless something is missing.
constexpr int kLoadFrameLimit = 3600;

bool number(std::string_view text, std::uint64_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// One situation (50 fields, each ending in a comma) per line.
std::string withLines(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 100);
  int fields = 0;
  for (char c : text) {
    out += c;
    if (c == ',' && ++fields == input::LegacyLog::BLOCK_FIELDS) {
      out += '\n';
      fields = 0;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::filesystem::path assets = VOP_ASSET_DIR;
  std::uint64_t frames = 3000, seed = 20;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      std::cerr << kUsage << "\n";
      return 2;
    }
    const std::string_view value = argv[++i];
    if (arg == "--out") {
      out = value;
    } else if (arg == "--assets") {
      assets = value;
    } else if ((arg == "--frames" && number(value, frames) && frames <= 1000000) ||
               (arg == "--seed" && number(value, seed))) {
    } else {
      std::cerr << "vop_record_cpu_log: cannot use " << arg << " " << value << "\n" << kUsage << "\n";
      return 2;
    }
  }
  if (out.empty()) {
    std::cerr << kUsage << "\n";
    return 2;
  }
  if (const std::string why = plat::FolderAssetStore::folderProblem(assets, nullptr); !why.empty()) {
    std::cerr << "vop_record_cpu_log: cannot start: " << why << "\n";
    return 1;
  }
  const plat::AssetBundle bundle = plat::AssetBundle::make(assets);
  if (!bundle.ok()) {
    std::cerr << "vop_record_cpu_log: cannot start: " << bundle.error << "\n";
    return 1;
  }

  plat::headless::HeadlessEngine engine;
  Const::Const::setOsType(&Const::OsType::OTHER);
  plat::FolderAssetStore store(engine, assets, bundle);
  sys::ZorqSystem& zorq = engine.scene().create("ZorqSystem").addComponent<sys::ZorqSystem>(store);
  zorq.startTask(zorq.load());
  for (int i = 0; i < kLoadFrameLimit && !zorq.iisLoaded(); ++i) engine.tick();
  const plat::TaskHandle cast = zorq.io->startTask(sys::DirectFight::loadCast(&zorq));
  for (int i = 0; i < kLoadFrameLimit && zorq.iisLoaded() && !cast.done(); ++i) engine.tick();
  if (!zorq.iisLoaded() || !sys::DirectFight::castLoaded(zorq)) {
    std::cerr << "vop_record_cpu_log: the game or the fight's cast did not load over " << assets << "\n";
    return 1;
  }

  std::string text;
  {
    // The fight goes before the system object, whose suppliers its fighters hand back to.
    sys::DirectFight fight(fight::FightMode::FREE_BATTLE, seed, zorq);
    fight.recordCpuBrain();
    for (std::uint64_t i = 0; i < frames && !fight.ended(); ++i) fight.step();
    if (!fight.recordingCpuBrain()) {
      std::cerr << "vop_record_cpu_log: nobody was recorded in " << frames << " frames\n";
      return 1;
    }
    text = withLines(fight.recordedLog().saveText());
  }
  // Through a temporary beside it: a full disk or a crash leaves the old log, never a cut one.
  if (const std::string why = plat::writeFileAtomically(out, text); !why.empty()) {
    std::cerr << "vop_record_cpu_log: " << why << "; " << out << " is left as it was\n";
    return 1;
  }
  std::cout << "vop_record_cpu_log: " << frames << " frames recorded into " << out << "\n";
  return 0;
}
