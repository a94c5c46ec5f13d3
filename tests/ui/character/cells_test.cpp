// The small character cell's labels: no level text below level 1, the plus total only when the
// character has plus values, and nothing at all for no character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/player_fixture.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/catalog/person_library_key.h"
#include "ui/fight/selection_cells.h"

namespace {

using PK = player::PersonLibraryKey;

class Cells : public player_test::PlayerData {
 protected:
  Pages::UpsPrefab& cell() {
    plat::SceneObject& root = engine.scene().create("root");
    root.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 506});
    return Pages::instantiateCell<Pages::UpsPrefab>(root, "ups" + std::to_string(++made_), {0, 0, 140, 60});
  }
  plat::headless::HeadlessEngine engine;

 private:
  int made_ = 0;
};

TEST_F(Cells, TheCharacterCellShowsItsLevelFromOneAndItsPlusOnlyWithPlusValues) {
  struct Case {
    int level;
    int hpPlus;
    const char* level_text;
    const char* plus_text;
  };
  const std::vector<Case> cases{
      {0, 0, "", ""},
      {1, 0, "Lv.1", ""},
      {37, 2, "Lv.37", "+2"},
      {100, 0, "Lv.100", ""},
  };
  player::User& user = playerAfterTutorial();
  player::AllyPerson& flade = own(user, PK::FLADE);
  for (const Case& c : cases) {
    flade._growth.level = c.level;
    flade.plusManager.map.set(&fight::Status::HP, fight::Plus(&fight::Status::HP, c.hpPlus));
    Pages::UpsPrefab& ups = cell();
    ups.bindUps(&flade);
    EXPECT_EQ(ups.textOf("level"), c.level_text) << "level " << c.level;
    EXPECT_EQ(ups.textOf("plus"), c.plus_text) << "plus " << c.hpPlus;
  }
  Pages::UpsPrefab& none = cell();
  none.bindUps(nullptr);
  EXPECT_EQ(none.textOf("level"), "");
  EXPECT_EQ(none.textOf("name"), "");
}

}  // namespace
