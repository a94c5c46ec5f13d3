// The quest's course fought to its end, its boss included, and the introduction's demo, as the
// window plays them: every frame, nobody fights on at 0 HP (a fighter whose HP has run out goes
// down and dies, caught in the air by blows for a moment at most), the course's step counter only goes
// forward, every fighter on stage is drawn inside the camera's frame, below the heads-up cells, and no shadow
// lies on the floor without the body it belongs to (a fallen fighter's fades with it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "../boot/booted_game.h"
#include "../boot/six_a_side.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "course/course_state.h"
#include "fight/base/team_type.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/owner.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

// The frames a fighter with no HP left may take to fall after the last blow it took: the blow
// lands, the fighter is knocked down and lies there (a down lasts under a second), then dies.
// A body thrown away with no HP left is still a target until it lands: an opponent's combo may
// catch it in the air and throw it up again (the introduction's demo does, for 48 frames), and
// every such blow starts its fall anew.
constexpr int kFramesToFall = 45;
// However often it is caught, a fighter with no HP left lies dead on the floor within seconds;
// nothing (a scene, a team's ending) holds it up.
constexpr int kFramesAtNoHp = 10 * 30;
// A body drawn at the frame's edge lying along the ground may reach past the edge by about a
// foot: its feet stand inside, its outstretched parts' pivots no further out than this.
constexpr int kReach = 60;
// The heads-up cells' corner areas of the fight screen: 258 wide from either side, 136 high.
constexpr int kCellsRight = 258;
constexpr int kCellsBottom = 136;

std::int32_t currentStep(sys::DirectFight& df) {
  auto* world = dynamic_cast<fight::CourseWorldState*>(df.fight().worldState.get());
  auto* course = world ? dynamic_cast<course::CourseState*>(world->courseState.get()) : nullptr;
  return course ? course->currentStepIndex : -1;
}

// Whether `srkey` is one of the parts of the owner's body: its render key followed by a part name
// (its shadow, which lies where the fighter really stands, is no part).
bool partOf(std::string_view srkey, const Owner& o) {
  return srkey.starts_with(o.uniqueKey) && srkey.size() > o.uniqueKey.size() &&
         !std::isdigit(static_cast<unsigned char>(srkey[o.uniqueKey.size()])) && srkey != o.uniqueKeyShade;
}

// A blow has just landed on the owner: it enters the reaction the blow's knock-back reserves.
bool blowLanded(const Owner& o) {
  const fight::ActionAlias* a = o.actionAlias();
  return a && o.actionFrame() == 0 && (a->is("BEND_BACK") || a->is("BLOW_OFF") || a->is("FINISH_AWAY"));
}

struct Watch {
  int frames = 0;
  int bossFrames = 0;
  bool bossDied = false;
  int partsChecked = 0;
  int outside = 0;
  int stepBack = 0;
  int underHud = 0;
  int zeroHpFighting = 0;
  int zeroHpLingering = 0;
  int shadowsChecked = 0;
  int bodilessShadows = 0;
  // The first fault of each kind.
  std::map<std::string, std::string> firstFault;
};

// Below this a part is not seen: a body faded out.
constexpr double kSeen = 0.05;

Watch watch(sys::DirectFight& df, body::PersonBody& person, int limit) {
  Watch w;
  // Per fighter: the frames alive with no HP left, and of those the frames since its last blow.
  std::map<const Owner*, int> emptyFor, sinceBlow;
  std::int32_t step = currentStep(df);
  const auto fault = [&w](int& count, const char* kind, std::string what) {
    ++count;
    w.firstFault.try_emplace(kind, std::move(what));
  };
  for (; w.frames < limit && !df.ended(); ++w.frames) {
    df.step();
    if (df.ended()) break;
    df.draw(person);
    const std::int32_t now = currentStep(df);
    if (now < step) {
      fault(w.stepBack, "stepBack",
            "fight frame " + std::to_string(df.fight().frame) + ": the step went back from " +
                std::to_string(step) + " to " + std::to_string(now));
    }
    step = std::max(step, now);
    const std::string at = "fight frame " + std::to_string(df.fight().frame) + ": ";
    for (const Owner* o : df.ownersOnStage()) {
      const bool boss = o->team && o->team->teamType == &fight::TeamType::BOSS;
      if (boss) ++w.bossFrames;
      if (o->deadState) {
        w.bossDied = w.bossDied || boss;
        continue;
      }
      int& empty = emptyFor[o];
      int& fall = sinceBlow[o];
      const bool noHp = o->hp() <= 0;
      empty = noHp ? empty + 1 : 0;
      fall = noHp && !blowLanded(*o) ? fall + 1 : 0;
      const auto alias = [o] { return std::string(o->actionAlias() ? o->actionAlias()->nname() : "-"); };
      if (fall > kFramesToFall) {
        fault(w.zeroHpFighting, "zeroHpFighting", at + o->uniqueKey + " fights on with no HP in " + alias());
      }
      if (empty > kFramesAtNoHp) {
        fault(w.zeroHpLingering, "zeroHpLingering",
              at + o->uniqueKey + " is still up with no HP after " + std::to_string(empty) + " frames, in " +
                  alias());
      }
    }
    // A shadow is drawn under a body the player sees, never alone on the floor.
    for (const Owner* o : df.ownersOnStage()) {
      bool shadow = false, body = false;
      for (const auto& r : df.fight().sm()->renderInfos()) {
        if (r.srkey == o->uniqueKeyShade)
          shadow = shadow || r.to.toInfo.alpha.value() >= kSeen;
        else if (partOf(r.srkey, *o))
          body = body || r.to.toInfo.alpha.value() >= kSeen;
      }
      if (!shadow) continue;
      ++w.shadowsChecked;
      if (!body) {
        fault(w.bodilessShadows, "bodilessShadows",
              at + o->uniqueKey + "'s shadow is drawn without its body" +
                  (o->deadState ? " (dead for " + std::to_string(o->deadState->frame) + " frames)"
                                : std::string()));
      }
    }
    // The camera's first glide over, every part of every body lies inside the frame.
    if (df.fight().frame < 30) continue;
    for (const auto& r : df.fight().sm()->renderInfos()) {
      for (const Owner* o : df.ownersOnStage()) {
        if (!partOf(r.srkey, *o)) continue;
        ++w.partsChecked;
        const int x = r.to.toInfo.posX, y = r.to.toInfo.posY;
        if (x < -kReach || x > render::CameraR::WIDTH + kReach || y < 0 || y > render::CameraR::HEIGHT) {
          fault(
              w.outside, "outside",
              at + std::string(r.srkey) + " drawn at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        }
        // The fighter cells stand in the top corners; a fighter on its feet stays below them.
        const bool corner = x < kCellsRight || x > render::CameraR::WIDTH - kCellsRight;
        if (!o->spaceState->isAir() && corner && y < kCellsBottom) {
          fault(w.underHud, "underHud",
                at + std::string(r.srkey) + " under the cells at (" + std::to_string(x) + ", " +
                    std::to_string(y) + ")");
        }
      }
    }
  }
  return w;
}

struct Cast {
  BootedGame game;
  body::PersonBody person;
  bool ready = false;
  Cast() {
    person = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::FightCast::castBodySize());
    const plat::TaskHandle load =
        game.zorq->io->startTask(person.init(body::PersonRef{"ARIA", "Aria"}, game.zorq->bodyLoadContext()));
    for (int i = 0; i < 600 && !load.done(); ++i) game.engine.tick();
    ready = game.ready && load.done() && !load.failed() && boottest::trainCpuBrain(game);
  }
};

TEST(QuestBossFight, TheBossDiesAtNoHpTheStepsOnlyGoForwardAndEveryBodyStaysInTheFrame) {
  Cast cast;
  ASSERT_TRUE(cast.ready);
  const struct {
    const FightMode* mode;
    sys::FightControl control;
    std::uint64_t seed;
    int frames;
    const char* label;
  } cases[] = {
      {&FightMode::QUEST, sys::FightControl::SCRIPTED, 2024, 5 * 60 * 30, "scripted"},
      {&FightMode::QUEST, sys::FightControl::CPU, 2024, 5 * 60 * 30, "CPU brain"},
      {&FightMode::QUEST, sys::FightControl::CPU, 7, 5 * 60 * 30, "CPU brain, seed 7"},
      {&FightMode::QUEST, sys::FightControl::PLAYED, 2024, 5 * 60 * 30, "played, no key pressed"},
      // The introduction's demo fought to its end (in the window the player may skip it sooner).
      {&FightMode::TUTORIAL_DEMO, sys::FightControl::CPU, 2024, 10 * 60 * 30, "tutorial demo"},
  };
  for (const auto& c : cases) {
    auto df = cast.game.fight(*c.mode, c.seed, c.control);
    Watch w = watch(*df, cast.person, c.frames);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(w.stepBack, 0) << w.firstFault["stepBack"];
    EXPECT_EQ(w.zeroHpFighting, 0) << w.firstFault["zeroHpFighting"];
    EXPECT_EQ(w.zeroHpLingering, 0) << w.firstFault["zeroHpLingering"];
    EXPECT_EQ(w.outside, 0) << w.firstFault["outside"];
    EXPECT_EQ(w.bodilessShadows, 0) << w.firstFault["bodilessShadows"];
    EXPECT_GT(w.shadowsChecked, 1000);
    // The framing keeps standing bodies below the cells where the lanes the fighters stand on
    // allow it; spread over the nearest and the farthest lane at once, a head may reach under
    // them for a moment.
    EXPECT_LE(w.underHud, w.frames / 100) << w.firstFault["underHud"];
    EXPECT_GT(w.partsChecked, 1000);
    if (c.mode == &FightMode::TUTORIAL_DEMO) {
      EXPECT_TRUE(df->ended()) << w.frames << " frames";
    }
    if (c.mode == &FightMode::QUEST && c.control != sys::FightControl::PLAYED) {
      EXPECT_GT(w.bossFrames, 0);
      EXPECT_TRUE(w.bossDied);
      EXPECT_TRUE(df->ended()) << w.frames << " frames";
      EXPECT_EQ(df->outcome(), &fight::WinOrLose::WIN);
    }
  }
}

}  // namespace
