// Every row plays: the sample motion each row names raises every hit label its
// spots wait for and passes every pose its move or transitions react to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "actions/rows/fighter_action_registrations.h"
#include "actions/rows/fighter_action_rows.h"

namespace {

namespace fs = std::filesystem;
using K = actions::FighterActionLibraryKey;

std::string motionText(const std::string& name) {
  std::ifstream in(fs::path(VOP_SOURCE_DIR) / "assets" / "action" / "common" / "motion" / (name + ".txt"),
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RowMotions, EveryLabelASpotWaitsForIsRaisedByTheRowsMotion) {
  int labelled = 0;
  for (const actions::FighterActionRegistration& r : actions::fighterActionRegistrations()) {
    const std::string text = motionText(r.motion());
    ASSERT_FALSE(text.empty()) << r.motion();
    for (const actions::FighterActionSpot& s : actions::FighterActionRows::current().of(r.key)->spots) {
      if (s.judge) continue;
      ++labelled;
      // A unit raising a label reads "...*LABEL@sound".
      EXPECT_NE(text.find("*" + s.hitLabel + "@"), std::string::npos) << r.key->name() << " " << s.hitLabel;
    }
  }
  // Nearly a hundred spots wait for a label: the loop saw the rows.
  EXPECT_GT(labelled, 90);
}

TEST(RowMotions, ThePosesRowsReactToArePassedByTheirMotions) {
  struct Case {
    const char* motion;
    const char* pose;
  };
  const Case cases[] = {{"WATER_SLIDER", "slider_000"},
                        {"WATER_SLIDER", "weapon_000"},
                        {"DIVING_KICK", "ru007"},
                        {"MOTOR_SENPUKYAKU", "rampukyaku"},
                        {"EXPLOSION_TORNADO", "rampukyaku"},
                        {"UPPERCUT", "uppercut_002"},
                        {"MOONSAULT_KICK", "moonsault_001"},
                        {"GLIDE_PRESS", "ju000"}};
  for (const Case& c : cases)
    EXPECT_NE(motionText(c.motion).find("*" + std::string(c.pose) + "*"), std::string::npos)
        << c.motion << " " << c.pose;
}

}  // namespace
