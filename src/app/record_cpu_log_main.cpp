// vop_record_cpu_log: records the CPU brain log from scripted fights and writes it as a log
// file (what assets/logSave/recorded_log.txt is made with).
//
//   vop_record_cpu_log --out FILE [--assets DIR] [--frames N] [--seed N]
//
// The game boots headless over the asset folder (the game's own by default), then plays the
// recording sessions below, one after another, each a direct fight's scripted free battle with
// the CPU brain's recorder on the first player, measured against the other, set up as the fight
// page records a free battle (ui/fight/cpu_brain_recording.h), all recorded into one log. The brain plays back, situation by
// situation (its fighter's condition, how far along and across the lane its target stands,
// how much higher, whether it is moving toward it), the keys pressed there, and stands still
// where the log holds nothing; so the sessions cover what a fight puts it in:
//
//   the round     both players on their round scripts from the free battle's own places
//                 (close, on one lane): blows traded, steps back, jumps
//   close in      the two stood apart, from a step to nearly the stage's width along the lane
//                 and from the same lane to the farthest, on either side, against the far and
//                 the near edge of the lanes by turns: the recorded player
//                 sets off at once (running when far, stepping into the other's lane on the way),
//                 stops within reach and fights its close-quarters round (punches and a kick,
//                 then by turns a step back, a jump with a kick in the air, or a step in),
//                 against an opponent that fights back, stands, or keeps walking off and
//                 changing lanes
//
// Each session runs N frames (or until its free battle ends): 3000 for the round, N for each
// of the others (600 by default). The file holds the log's text with one situation per line,
// which the game reads as the same log (it joins the lines with nothing between them); it is
// written through a temporary beside FILE (platform/atomic_file.h): a write that fails leaves
// the old file whole. The same assets, frames and seed give the same file. Exit codes: 0 written; 1 the game did not boot, a session
// never recorded, or the file could not be written; 2 a command line that cannot be run.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "boot/zorq_system.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/world_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/owner.h"
#include "harness/direct_fight.h"
#include "harness/key_script.h"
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

using input::KeyIndex;
using sys::KeyScript;
using sys::ScriptedOpponent;

constexpr std::string_view kUsage =
    "usage: vop_record_cpu_log --out FILE [--assets DIR] [--frames N] [--seed N]";
// Neither the boot nor the cast's load takes this many frames unless something is missing.
constexpr int kLoadFrameLimit = 3600;
// The round session plays the free battle's scripted duel this long.
constexpr std::uint64_t kRoundFrames = 3000;
// The free battle's two players: the first is recorded.
constexpr std::string_view kRecorded = "EARTH";
constexpr std::string_view kOpponent = "AIR";

constexpr std::uint32_t bit(KeyIndex key) {
  return sys::keyBit(key);
}

// Within this much across the lane counts as the same lane; a punch lands from within kReach
// along it.
constexpr double kLane = 60;
constexpr double kReach = 380;
// Farther than this, the recorded player runs.
constexpr double kRunFrom = 1600;

// The recorded player's script in a close-in session (see the top of this file). `turn` shifts
// its rounds, so that sessions differ in what follows the blows.
KeyScript closeInScript(std::int32_t turn) {
  return [=](std::int32_t frame, const ScriptedOpponent& o) -> std::uint32_t {
    if (o.walkOut) return bit(KeyIndex::RIGHT);
    const std::uint32_t forward = bit(o.dx >= 0 ? KeyIndex::RIGHT : KeyIndex::LEFT);
    const std::uint32_t back = bit(o.dx >= 0 ? KeyIndex::LEFT : KeyIndex::RIGHT);
    const std::uint32_t lane = o.dy > kLane ? bit(KeyIndex::DOWN) : o.dy < -kLane ? bit(KeyIndex::UP) : 0u;
    const double along = std::abs(o.dx);
    if (along > kReach || lane != 0) {
      // On the way: a moment's stand every three seconds (a stand far off sets off again), then
      // along and into the lane; far off, a second press starts a run.
      const std::int32_t t = (frame + turn * 23) % 90;
      if (t < 3) return 0;
      if (along <= kReach) return lane;
      if (along > kRunFrom && t == 4) return lane;
      return forward | lane;
    }
    const std::int32_t t = (frame + turn * 13) % 72;
    if (t == 0 || t == 10) return bit(KeyIndex::A);
    if (t == 20) return bit(KeyIndex::B);
    if (t < 36) return 0;
    switch ((frame / 72 + turn) % 3) {
      case 0:  // a step back, then a pause
        return t < 50 ? back : 0u;
      case 1:  // a jump at the opponent with a kick in the air
        if (t == 36) return forward | bit(KeyIndex::A) | bit(KeyIndex::B);
        if (t == 44) return forward | bit(KeyIndex::B);
        return t < 56 ? forward : 0u;
      default:  // a step in and a punch
        if (t == 50) return bit(KeyIndex::A);
        return t < 44 ? forward : 0u;
    }
  };
}

enum class Opponent { FIGHTS, STANDS, WALKS_OFF };

// The opponent's script: empty (the round script: it fights back), nothing pressed, or walking
// off along the lane and changing lanes.
KeyScript opponentScript(Opponent kind) {
  switch (kind) {
    case Opponent::STANDS:
      return [](std::int32_t, const ScriptedOpponent&) -> std::uint32_t { return 0; };
    case Opponent::WALKS_OFF:
      return [](std::int32_t frame, const ScriptedOpponent& o) -> std::uint32_t {
        const std::int32_t t = frame % 150;
        const std::uint32_t away = bit(o.dx >= 0 ? KeyIndex::LEFT : KeyIndex::RIGHT);
        if (t < 50) return away;
        if (t < 80) return bit((frame / 150) % 2 == 0 ? KeyIndex::UP : KeyIndex::DOWN);
        if (t == 100) return bit(KeyIndex::B);
        return 0;
      };
    case Opponent::FIGHTS:
      break;
  }
  return {};
}

struct Session {
  // Where the opponent is stood from the recorded player, along and across the lane; none: the
  // free battle's own places.
  bool placed = false;
  double dx = 0, dy = 0;
  Opponent opponent = Opponent::FIGHTS;
  std::int32_t turn = 0;
};

std::vector<Session> sessions() {
  std::vector<Session> all{Session{}};
  // One of each of the brain's buckets of distance along the lane (their bounds: 280 640 1280
  // 2240 3520 5120) and across it (160 480 1120).
  // The farthest across fits the free battle's lanes (1200 deep), edge to edge.
  const double alongs[] = {150, 500, 1000, 1800, 3000, 4500, 5800};
  const double acrosses[] = {0, 300, 800, 1180};
  std::int32_t n = 0;
  for (const double along : alongs) {
    for (const double across : acrosses) {
      for (const double side : {1.0, -1.0}) {
        all.push_back(
            Session{true, side * along, (n % 2 == 0 ? 1 : -1) * across, static_cast<Opponent>(n % 3), n});
        ++n;
      }
    }
  }
  return all;
}

// Stands the two players `s.dx` and `s.dy` apart, facing each other, about the middle of the
// stage along it, by turns against its far and its near edge: 100 off the edge, or less where
// the lanes leave less room beside the distance (never farther apart than the lanes are deep,
// which the stage's clamp would cut short).
void place(sys::DirectFight& df, const Session& s) {
  const auto& owners = df.ownersOnStage();
  if (owners.size() < 2) return;
  const fight::WorldState& world = *df.fight().worldState;
  const double midX = (world.leftLimit() + world.rightLimit()) / 2;
  const double depth = world.bottomLimit() - world.topLimit();
  const double across = std::min(std::abs(s.dy), depth);
  const double dy = s.dy < 0 ? -across : across;
  const double half = across / 2 + std::min(100.0, (depth - across) / 2);
  const double midY = s.turn % 4 < 2 ? world.topLimit() + half : world.bottomLimit() - half;
  const arithmetic::Dim3 me(midX - s.dx / 2, midY - dy / 2, 0);
  const arithmetic::Dim3 other(midX + s.dx / 2, midY + dy / 2, 0);
  for (fight::Owner* o : owners) {
    const bool recorded = o == owners.front();
    fight::MoveState& move = o->spaceState->moveState;
    move.reserveCoord = recorded ? me : other;
    move.reserveDir = fight::Direction(recorded ? s.dx < 0 : s.dx > 0);
  }
}

// Plays one session into `log`; false when nobody was recorded.
bool record(sys::ZorqSystem& zorq, const Session& s, std::uint64_t seed, std::uint64_t frames,
            input::LegacyLog& log) {
  sys::DirectFight::ScriptChoice scripts;
  if (s.placed) {
    scripts = [s](std::string_view person, std::int32_t) -> KeyScript {
      if (person == kRecorded) return closeInScript(s.turn);
      if (person == kOpponent) return opponentScript(s.opponent);
      return {};
    };
  }
  // The fight goes before the system object, whose suppliers its fighters hand back to.
  sys::DirectFight fight(fight::FightMode::FREE_BATTLE, seed, zorq, sys::FightControl::SCRIPTED, 2,
                         std::move(scripts));
  // Both players come on stage in the first steps; the recording starts once they stand where
  // the session puts them.
  std::uint64_t i = 0;
  if (s.placed) {
    for (; i < 30 && fight.ownersOnStage().size() < 2; ++i) fight.step();
    place(fight, s);
    fight.step();
  }
  fight.recordCpuBrain(&log);
  for (; i < frames && !fight.ended(); ++i) fight.step();
  return fight.recordingCpuBrain();
}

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
  std::uint64_t frames = 600, seed = 20;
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
  const plat::TaskHandle cast = zorq.io->startTask(sys::FightCast::loadCast(&zorq));
  for (int i = 0; i < kLoadFrameLimit && zorq.iisLoaded() && !cast.done(); ++i) engine.tick();
  if (!zorq.iisLoaded() || !sys::FightCast::castLoaded(zorq)) {
    std::cerr << "vop_record_cpu_log: the game or the fight's cast did not load over " << assets << "\n";
    return 1;
  }

  input::LegacyLog log;
  const std::vector<Session> all = sessions();
  for (std::size_t n = 0; n < all.size(); ++n) {
    const Session& s = all[n];
    if (!record(zorq, s, seed + n, s.placed ? frames : std::max(frames, kRoundFrames), log)) {
      std::cerr << "vop_record_cpu_log: nobody was recorded in session " << n << "\n";
      return 1;
    }
  }
  // Through a temporary beside it: a full disk or a crash leaves the old log, never a cut one.
  if (const std::string why = plat::writeFileAtomically(out, withLines(log.saveText())); !why.empty()) {
    std::cerr << "vop_record_cpu_log: " << why << "; " << out << " is left as it was\n";
    return 1;
  }
  std::cout << "vop_record_cpu_log: " << all.size() << " sessions recorded into " << out << "\n";
  return 0;
}
