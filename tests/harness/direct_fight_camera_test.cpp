// The direct fight as the window shows it: drawn through the fight's camera on the fight's
// 900 x 500 screen, over a course's stage several screens wide that the camera follows along:
// every fighter standing on the stage is wholly inside the frame's height, on either lane and at
// either wall, and one knocked into the air keeps its ground point inside it, so it comes back
// into the frame.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "../boot/booted_game.h"
#include "../boot/six_a_side.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_render_keys.h"
#include "render/camera_r.h"
#include "render/render_key.h"
#include "render/scr_manager_fp.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

// How far inside the screen's edges every part's pivot stays: the parts' own images reach a
// little beyond their pivots.
constexpr double kMargin = 8;

// Whether `srkey` is one of the owner's own part keys: its render key followed by a part name.
bool partOf(std::string_view srkey, const Owner& o) {
  return srkey.starts_with(o.uniqueKey) && srkey.size() > o.uniqueKey.size() &&
         !std::isdigit(static_cast<unsigned char>(srkey[o.uniqueKey.size()]));
}

// Down or getting up: lying along the ground, not standing.
bool lying(const Owner& o) {
  const fight::ActionAlias* alias = o.actionAlias();
  const std::int32_t c = alias ? alias->condition() : 0;
  return c == 5 || c == 6;
}

struct Framing {
  int standingChecked = 0;
  int partsChecked = 0;
  int airborneChecked = 0;
  double nearestWall = 1e9;  // the least distance to a wall of a standing fighter checked
  double farLane = 1e9, nearLane = -1e9;
};

// Steps the fight, draws it as the window does, and checks every frame after the camera's first
// glide (one second) what the screen manager holds.
Framing watchFraming(sys::DirectFight& df, body::PersonBody& person, int frames) {
  Framing seen;
  const auto inside = [](double, double y) { return y >= kMargin && y <= render::CameraR::HEIGHT - kMargin; };
  for (int i = 0; i < frames && !df.ended(); ++i) {
    df.step();
    df.draw(person);
    if (df.fight().frame < 30) continue;
    const render::CameraR& camera = *df.fight().camera;
    const fight::WorldState& world = *df.fight().worldState;
    for (const Owner* o : df.ownersOnStage()) {
      const arithmetic::Dim3 p = o->p();
      const arithmetic::Dim3 ground = camera.getDrawPos(arithmetic::Dim3(p.x(), p.y(), 0));
      EXPECT_TRUE(inside(ground.x(), ground.z()))
          << "fight frame " << df.fight().frame << ": " << o->uniqueKey << " stands on (" << ground.x()
          << ", " << ground.z() << ") of the screen";
      if (o->spaceState->isAir()) {
        ++seen.airborneChecked;
        continue;
      }
      if (lying(*o)) continue;
      ++seen.standingChecked;
      seen.nearestWall = std::min({seen.nearestWall, p.x() - world.leftLimit(), world.rightLimit() - p.x()});
      seen.farLane = std::min(seen.farLane, p.y());
      seen.nearLane = std::max(seen.nearLane, p.y());
      for (const auto& r : df.fight().sm()->renderInfos()) {
        if (!partOf(r.srkey, *o)) continue;
        ++seen.partsChecked;
        EXPECT_TRUE(inside(r.to.toInfo.posX, r.to.toInfo.posY))
            << "fight frame " << df.fight().frame << ": " << r.srkey << " at (" << r.to.toInfo.posX << ", "
            << r.to.toInfo.posY << "), its fighter at " << p.x() << ", " << p.y();
      }
    }
  }
  return seen;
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

TEST(DirectFightCamera, EveryStandingFighterIsInsideTheFramesHeightOnBothLanes) {
  Cast cast;
  ASSERT_TRUE(cast.ready);
  for (const sys::FightControl control : {sys::FightControl::SCRIPTED, sys::FightControl::CPU}) {
    for (const FightMode* mode : FightMode::values()) {
      const std::string label = std::string(mode->name()) + (control == sys::FightControl::CPU ? " CPU" : "");
      auto df = cast.game.fight(*mode, 2024, control);
      const Framing seen = watchFraming(*df, cast.person, 3000);
      EXPECT_GT(seen.standingChecked, 1000) << label;
      // Each of them drawn: some ten parts a body.
      EXPECT_GT(seen.partsChecked, 10 * seen.standingChecked) << label;
    }
  }
}

TEST(DirectFightCamera, FightersAtTheWallsAndOnTheOuterLanesStayInsideTheFramesHeight) {
  Cast cast;
  ASSERT_TRUE(cast.ready);
  // The quest's six a side stood at both walls and on both outer lanes, then left to fight.
  auto df = boottest::sixASide(cast.game, 7);
  for (int i = 0; i < 60; ++i) df->step();
  const fight::WorldState& world = *df->fight().worldState;
  const auto& owners = df->ownersOnStage();
  for (std::size_t i = 0; i < owners.size(); ++i) {
    const bool left = i % 2 == 0;
    owners[i]->spaceState->p = arithmetic::Dim3(left ? world.leftLimit() : world.rightLimit(),
                                                (i / 2) % 2 == 0 ? world.topLimit() : world.bottomLimit(), 0);
    owners[i]->spaceState->dir.isLeft = (i / 4) % 2 == 0;
  }
  const Framing seen = watchFraming(*df, cast.person, 600);
  EXPECT_EQ(seen.nearestWall, 0);
  EXPECT_EQ(seen.farLane, world.topLimit());
  EXPECT_EQ(seen.nearLane, world.bottomLimit());
  EXPECT_GT(seen.airborneChecked, 0);
}

// The direct fight draws as the fight page does: each owner on stage, in the fight's order, is
// queued as its shadow on the floor under it, then its body's parts (a fighter whose action has
// outlasted its motion in the pose it showed last), and its fight-effect
// icons' keys are joined at its first drawing; nothing else is queued (the assets hold no
// pictures of marks and icons).
TEST(DirectFightCamera, EachFighterOnStageIsQueuedAsItsShadowThenItsBody) {
  Cast cast;
  ASSERT_TRUE(cast.ready);
  auto df = cast.game.fight(FightMode::QUEST, 2024);
  for (int i = 0; i < 60; ++i) {
    df->step();
    df->draw(cast.person);
  }
  const auto& owners = df->ownersOnStage();
  ASSERT_GE(owners.size(), 2u);
  render::ScrManagerFP& sm = *df->fight().sm();
  sm.publish();
  df->draw(cast.person);
  const auto infos = sm.renderInfos();
  const render::CameraR& camera = *df->fight().camera;
  std::size_t i = 0;
  for (const Owner* o : owners) {
    ASSERT_LT(i, infos.size());
    EXPECT_EQ(infos[i].srkey, o->uniqueKeyShade);
    const arithmetic::Dim3 ground = camera.getDrawPos(arithmetic::Dim3(o->p().x(), o->p().y(), 0));
    EXPECT_EQ(infos[i].to.toInfo.posX, static_cast<int>(ground.x())) << o->uniqueKey;
    EXPECT_EQ(infos[i].to.toInfo.posY, static_cast<int>(ground.z())) << o->uniqueKey;
    std::size_t parts = 0;
    for (++i; i < infos.size() && partOf(infos[i].srkey, *o); ++i) ++parts;
    EXPECT_GT(parts, 10u) << o->uniqueKey
                          << (dynamic_cast<const fight::Fighter*>(o)->motionSnap()
                                  ? ""
                                  : ", whose action has outlasted its motion");
    EXPECT_EQ(o->uniqueKeyFeMap.size(), 3u) << o->uniqueKey;
  }
  EXPECT_EQ(i, infos.size());
}

// Every key a fighter is drawn under is interned at its first drawing on the fight's screen: no
// later frame's drawing looks a key up by its text (a newcomer's first drawing is its own), and
// its shadow and parts go out under the keys the owner keeps for that screen.
TEST(DirectFightCamera, AFighterIsDrawnUnderKeysInternedAtItsFirstDrawing) {
  Cast cast;
  ASSERT_TRUE(cast.ready);
  auto df = boottest::sixASide(cast.game, 7);
  render::ScrManagerFP& sm = *df->fight().sm();
  const render::RenderKeys& table = sm.renderKeys();
  std::set<const Owner*> drawn;
  int steadyFrames = 0;
  for (int i = 0; i < 300 && !df->ended(); ++i) {
    df->step();
    bool newcomer = false;
    for (const Owner* o : df->ownersOnStage()) newcomer |= drawn.insert(o).second;
    const std::uint64_t before = table.textLookups();
    df->draw(cast.person);
    if (newcomer) continue;
    ++steadyFrames;
    ASSERT_EQ(table.textLookups(), before) << "fight frame " << df->fight().frame;
  }
  EXPECT_GT(steadyFrames, 200);
  const auto infos = sm.renderInfos();
  for (const Owner* o : df->ownersOnStage()) {
    const fight::OwnerRenderKeys* keys = o->renderKeys();
    ASSERT_NE(keys, nullptr) << o->uniqueKey;
    EXPECT_TRUE(keys->internedIn(table)) << o->uniqueKey;
    // Every request of the owner (its shadow, its parts, its marks) is under one of its keys.
    std::size_t parts = 0;
    for (const auto& r : infos) {
      if (!partOf(r.srkey, *o)) continue;
      bool part = false;
      for (const auto& entry : keys->parts) part |= entry.second == r.key;
      parts += part ? 1 : 0;
      bool mark = r.key == keys->shade || r.key == keys->playerMark;
      for (std::size_t k = 0; k < fight::OwnerRenderKeys::ICONS; ++k) {
        mark |= r.key == keys->icons[k];
        for (const render::RenderKey& arrow : keys->arrows[k]) mark |= r.key == arrow;
      }
      EXPECT_TRUE(part || mark) << r.srkey;
    }
    EXPECT_GT(parts, 10u) << o->uniqueKey;
  }
}

}  // namespace
