#include <gtest/gtest.h>

#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight_page_rig.h"

namespace fightpagetest {
namespace {

TEST(FightPageFlow, Diagnose) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  r.show();
  r.tickUntilFightFrame(600);
  fight::Fight* f = r.page->fight();
  ASSERT_NE(f, nullptr);
  for (fight::Owner* o : f->owners()) {
    std::cout << o->uniqueKey << " x=" << o->p().x() << " y=" << o->p().y() << " hp=" << o->hp() << "\n";
  }
}

}  // namespace
}  // namespace fightpagetest
