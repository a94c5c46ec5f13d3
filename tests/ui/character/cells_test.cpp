// The character cells' labels: no level text below level 1, the plus total only when the
// character has plus values (taking turns with the level), nothing at all for no character; the
// fight's cell with its player number and placing; the starter's card of the first choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/player_fixture.h"
#include "fight/catalog/element.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "system/lstring.h"
#include "ui/character/initial_person_sel_prefab.h"
#include "ui/fight/selection_cells.h"

namespace {

using PK = player::PersonLibraryKey;

// Each test gets its own headless engine and scene, on top of the player data the base fixture
// supplies. The cells and widgets a test asks for are created in that scene and handed back by
// reference, so they are used in place and not owned by the test.
class Cells : public player_test::PlayerData {
 protected:
  // Builds a cell under a root of its own, so several cells in one test don't share a parent. The
  // cell type is a template argument because the fight's cell is made the same way as the plain
  // one.
  template <class Cell = Pages::UpsPrefab>
  Cell& cell() {
    // The count goes up here and is read again for the cell's name, so the pair shares a number:
    // the first call makes root1 with ups1, the second root2 with ups2.
    plat::SceneObject& root = engine.scene().create("root" + std::to_string(++made_));
    root.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 506});
    return Pages::instantiateCell<Cell>(root, "ups" + std::to_string(made_), {0, 0, 140, 60});
  }
  // Past one turn of the level and the plus total.
  void oneTurn() { engine.runFrames(static_cast<int>(Pages::UpsPrefab::kTurnSeconds * 30) + 2); }
  // Takes the name as given, without the counter cell() adds, so a caller that makes several
  // widgets numbers them itself.
  template <class W>
  W& widget(const std::string& name) {
    plat::SceneObject& o = engine.scene().create(name);
    o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 300, 60});
    return o.addComponent<W>();
  }
  // As a member of the derived class it is destroyed before the base's player data.
  plat::headless::HeadlessEngine engine;

 private:
  int made_ = 0;
};

TEST_F(Cells, TheCharacterCellShowsItsLevelFromOneAndItsPlusOnlyWithPlusValuesInTurns) {
  struct Case {
    int level;
    int hpPlus;
    const char* levelText;
    const char* plusText;  // "" : the level stays
  };
  // The rows stand on both sides of the first shown level: 0 and -8 give no text, 1 gives "Lv.1".
  // The row {0, 5} shows that the plus total takes its turn even when the level side is empty.
  const std::vector<Case> cases{
      {0, 0, "", ""},         {-8, 0, "", ""},  {1, 0, "Lv.1", ""},
      {37, 2, "Lv.37", "+2"}, {0, 5, "", "+5"}, {100, 0, "Lv.100", ""},
  };
  player::User& user = playerAfterTutorial();
  player::AllyPerson& flade = own(user, PK::FLADE);
  for (const Case& c : cases) {
    flade._growth.level = c.level;
    // All rows share one character, so this must replace the former count and not add to it: {100,
    // 0} follows {0, 5} and expects no plus.
    flade.plusManager.map.set(&fight::Status::HP, fight::Plus(&fight::Status::HP, c.hpPlus));
    // A fresh cell for each row starts on the level side, whatever side the previous row ended on.
    Pages::UpsPrefab& ups = cell();
    ups.bindUps(&flade);
    const std::string where = "level " + std::to_string(c.level) + " plus " + std::to_string(c.hpPlus);
    // Checked before any frame has run: a newly bound cell shows the level first and leaves the
    // plus empty, even with plus values.
    EXPECT_EQ(ups.textOf("level"), c.levelText) << where;
    EXPECT_EQ(ups.textOf("plus"), "") << where;
    EXPECT_TRUE(ups.marked("icon")) << where;
    oneTurn();
    // Tests the first character, which is the terminating zero for "", so the rows without a plus
    // total go to the else branch.
    if (*c.plusText) {
      EXPECT_EQ(ups.textOf("plus"), c.plusText) << where;
      EXPECT_EQ(ups.textOf("level"), "") << where;
      // The second turn must lead back to the level. For {0, 5} that is the empty text again.
      oneTurn();
      EXPECT_EQ(ups.textOf("level"), c.levelText) << where;
    } else {
      EXPECT_EQ(ups.textOf("level"), c.levelText) << where;
      EXPECT_EQ(ups.textOf("plus"), "") << where;
    }
    // Removed before the next row changes the character it was bound to.
    ups.object().destroy();
  }
  // No character: nothing is drawn.
  Pages::UpsPrefab& none = cell();
  none.bindUps(nullptr);
  EXPECT_EQ(none.textOf("level"), "");
  EXPECT_EQ(none.textOf("name"), "");
  EXPECT_FALSE(none.marked("icon"));
  // A later bind without plus values stops the turns on the level.
  flade._growth.level = 12;
  flade.plusManager.map.set(&fight::Status::HP, fight::Plus(&fight::Status::HP, 3));
  Pages::UpsPrefab& again = cell();
  again.bindUps(&flade);
  // Leaves the cell on its plus side, so the second bind has to bring the level back as well as
  // end the turns.
  oneTurn();
  flade.plusManager.map.set(&fight::Status::HP, fight::Plus(&fight::Status::HP, 0));
  again.bindUps(&flade);
  oneTurn();
  EXPECT_EQ(again.textOf("level"), "Lv.12");
  EXPECT_EQ(again.textOf("plus"), "");
}

TEST_F(Cells, TheFightersCellShowsItsPlayerNumberOnlyAboveZeroAndItsPlacingOnceFallen) {
  player::User& user = playerAfterTutorial();
  player::AllyPerson& aria = own(user, PK::ARIA);
  aria._growth.level = 20;
  auto& fighter = cell<Pages::UpsForFreeBattlePrefab>();
  // Both names refer to one object: the binding and the result go in through the fight cell's
  // type, while the labels are read through the concrete cell.
  Pages::FightUpsPrefab& asFight = fighter;
  asFight.bindUps(nullptr, &aria, 2);
  EXPECT_EQ(fighter.textOf("playerNo"), "2P");
  EXPECT_EQ(fighter.textOf("level"), "Lv.20");
  EXPECT_FALSE(fighter.marked("placingEffect"));
  // The placing's text follows the current locale, so the locale is set before the result is
  // given. It is a static setting, which is why the test puts JA back at its end.
  sys::CurrentLocale::set(&sys::Locale::JA);
  asFight.winOrLose(3);
  EXPECT_EQ(fighter.textOf("placingEffect"), "3位");
  // Bound again (the fighter stands up in the next fight): the placing goes, and a quest's
  // cell has no player number.
  asFight.bindUps(nullptr, &aria, 0);
  EXPECT_FALSE(fighter.marked("placingEffect"));
  EXPECT_EQ(fighter.textOf("playerNo"), "");
  // No character changes nothing.
  asFight.bindUps(nullptr, nullptr, 4);
  // The 4 is not taken either: the number stays empty from the bind before instead of turning into
  // "4P".
  EXPECT_EQ(fighter.textOf("level"), "Lv.20");
  EXPECT_EQ(fighter.textOf("playerNo"), "");

  sys::CurrentLocale::set(&sys::Locale::EN);
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21 and 22 return to "st" and
  // "nd". 111 shows that the exception goes by the last two digits, not by the whole number.
  const struct {
    int placing;
    const char* en;
  } placings[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                  {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}};
  for (const auto& p : placings)
    EXPECT_EQ(Pages::UpsForFreeBattlePrefab::placingText(p.placing), p.en) << p.placing;
  sys::CurrentLocale::set(&sys::Locale::JA);
}

TEST_F(Cells, AStartersCardShowsItsPinupNameElementsDescriptionAndRatings) {
  // The test keeps these pointers after building the card, so it can read directly what the card
  // wrote into each widget.
  Pages::InitialPersonSelPrefab::Widgets w;
  w.pinup = &widget<plat::ImageWidget>("pinup");
  w.name = &widget<plat::TextWidget>("name");
  for (std::size_t i = 0; i < 2; ++i) {
    w.elementIcons[i] = &widget<plat::ImageWidget>("element" + std::to_string(i));
    w.elementNames[i] = &widget<plat::TextWidget>("elementName" + std::to_string(i));
  }
  w.dispText = &widget<plat::RichTextWidget>("dispText");
  w.stars = &widget<plat::RichTextWidget>("stars");
  Pages::InitialPersonSelPrefab card(w);

  sys::CurrentLocale::set(&sys::Locale::EN);
  card.bindPerson(PK::FLADE, &persons);
  const player::Person& flade = *person(PK::FLADE);
  // Compares addresses: the card hands back the catalogue's own key object, not an equal copy.
  EXPECT_EQ(card.person(), &PK::FLADE);
  EXPECT_EQ(w.pinup->sprite(), flade.pinupSprite());
  EXPECT_EQ(w.name->text(), "Flade");
  // Stops the test here if there are fewer than two elements, since the loop below indexes both.
  ASSERT_GE(flade.elements().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const fight::Element& e = *flade.elements()[i];
    EXPECT_EQ(w.elementNames[i]->text(), e.lname().loc());
    // The element's colour counts to 255 and the widget's to 1. The tolerance of 0.01 is a little
    // over two steps of 1/255.
    EXPECT_NEAR(w.elementIcons[i]->color().r, e.color.r() / 255.0f, 0.01f);
    EXPECT_NEAR(w.elementIcons[i]->color().g, e.color.g() / 255.0f, 0.01f);
    EXPECT_NEAR(w.elementIcons[i]->color().b, e.color.b() / 255.0f, 0.01f);
  }
  // The description, broken into the card's lines, reads as written.
  const auto letters = [](std::string text) {
    // Drops each four-character break, then the spaces. Both sides of the comparison go through
    // it, so the wording is checked without fixing where the card breaks its lines.
    for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.erase(at, 4);
    std::erase(text, ' ');
    return text;
  };
  EXPECT_EQ(letters(w.dispText->text()), letters("Good at punch and defence, Not good at magic."));
  // Flade's ratings: attack 5, defence 5, magic 2, magic defence 4, speed 2.
  EXPECT_EQ(w.stars->text(),
            "　Attack: <color=#FFA>★★★★★</color><br>　Defence: <color=#FFA>★★★★★</color><br>Magic: "
            "<color=#FFA>★★</color><br>M-DEF: <color=#FFA>★★★★</color><br>Speed: <color=#FFA>★★</color>");
  sys::CurrentLocale::set(&sys::Locale::JA);
  // Needs no card, only the key, and follows the locale set just before. Aria's ratings in the
  // same order are 2, 2, 5, 5 and 4.
  EXPECT_EQ(Pages::InitialPersonSelPrefab::starsText(PK::ARIA),
            "　攻撃力: <color=#FFA>★★</color><br>　防御力: <color=#FFA>★★</color><br>魔法攻撃: "
            "<color=#FFA>★★★★★</color><br>魔法防御: <color=#FFA>★★★★★</color><br>スピード: "
            "<color=#FFA>★★★★</color>");

  // A person the table lacks leaves the card as it was.
  player::PersonLibrary empty{nullptr, nullptr};
  // The failed lookup must come before any change: key, picture and name all stay Flade's, so the
  // card never shows a mix of two persons.
  card.bindPerson(PK::ARIA, &empty);
  EXPECT_EQ(card.person(), &PK::FLADE);
  EXPECT_EQ(w.pinup->sprite(), flade.pinupSprite());
  EXPECT_EQ(w.name->text(), "Flade");
}

}  // namespace
