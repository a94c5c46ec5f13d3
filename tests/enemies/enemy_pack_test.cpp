// The minor-enemy packs and the boss packs: members, shared objects, titles and opening texts in
// both languages, music, and what a new pack carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "fight/loop/team.h"
#include "fight/seams/fight_event_manager.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "render/bgm_library.h"
#include "system/const.h"
#include "system/locale.h"

namespace {

using enemies::BossPackLibraryKey;
using enemies::EnemyLibraryKey;
using enemies::EnemyPackLibraryKey;
using player::PersonLibraryKey;

// Fixture for the pack tests. The libraries it reads (packs, bosses, enemies, persons) are
// inherited; it adds a readable view of a pack's members and the clean-up of the locale that one
// test changes.
class Packs : public enemies_test::EnemyData {
 protected:
  // The locale is set through Const without an object, so it outlives the test that set it.
  // Resetting in the destructor also covers a test body that an ASSERT has ended early.
  ~Packs() override { Const::Const::reset(); }
  // Turns member pointers into key names, so that a mismatch prints as two readable lists. A
  // missing member becomes "(null)" rather than being skipped, which keeps the positions of the
  // others.
  std::vector<std::string> names(const std::vector<player::UserPerson*>& members) {
    std::vector<std::string> out;
    for (player::UserPerson* m : members) {
      // A dynamic_cast of a null pointer gives null, so one check covers both an empty entry and a
      // person that is not an EnemyPerson.
      const auto* e = dynamic_cast<enemies::EnemyPerson*>(m);
      out.push_back(e ? std::string(e->key->name()) : "(null)");
    }
    return out;
  }
};

TEST_F(Packs, GradedPacksHoldTheirShadesInOrder) {
  struct Case {
    EnemyPackLibraryKey key;
    std::vector<std::string> members;
  };
  // The figures in a key do not give the member count. ZAKO_H3I9 has three LV8 and nine LV9
  // shades, the order of persons running on across the change of rank, but ZAKO_B6C6 has four LV2
  // and five LV3 shades and leaves out RIONA, WYNTHIA and EARTH. So the lists are written out, not
  // computed.
  const Case cases[] = {
      {EnemyPackLibraryKey::ZAKO_A12,
       {"LV1_FLADE_SHADE", "LV1_FLARE_SHADE", "LV1_AIR_SHADE", "LV1_ARIA_SHADE", "LV1_RIONA_SHADE",
        "LV1_WYNTHIA_SHADE"}},
      // Five and one, not nine and three; the rank-2 shade is LAINA's, the last of the order.
      {EnemyPackLibraryKey::ZAKO_A9B3,
       {"LV1_FLADE_SHADE", "LV1_FLARE_SHADE", "LV1_AIR_SHADE", "LV1_ARIA_SHADE", "LV1_RIONA_SHADE",
        "LV2_LAINA_SHADE"}},
      {EnemyPackLibraryKey::ZAKO_B6C6,
       {"LV2_FLADE_SHADE", "LV2_FLARE_SHADE", "LV2_AIR_SHADE", "LV2_ARIA_SHADE", "LV3_NAVY_SHADE",
        "LV3_LIGHTPEL_SHADE", "LV3_LILY_SHADE", "LV3_LAIN_SHADE", "LV3_LAINA_SHADE"}},
      {EnemyPackLibraryKey::ZAKO_H3I9,
       {"LV8_FLADE_SHADE", "LV8_FLARE_SHADE", "LV8_AIR_SHADE", "LV9_ARIA_SHADE", "LV9_RIONA_SHADE",
        "LV9_WYNTHIA_SHADE", "LV9_EARTH_SHADE", "LV9_NAVY_SHADE", "LV9_LIGHTPEL_SHADE", "LV9_LILY_SHADE",
        "LV9_LAIN_SHADE", "LV9_LAINA_SHADE"}},
  };
  for (const Case& c : cases) {
    const enemies::EnemyPack* pack = packs.get(c.key);
    // Ends the test before the pack is dereferenced on the next line.
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(names(pack->enemyPersons), c.members) << enemies::EnemyPackLibraryKeys::nameOf(c.key);
  }
  struct Size {
    EnemyPackLibraryKey key;
    std::size_t size;
  };
  // These packs are checked by size alone, and through providers() rather than enemyPersons, so
  // the list handed to a fight is covered as well.
  for (const Size& s : {Size{EnemyPackLibraryKey::ZAKO_A3B9, 6}, Size{EnemyPackLibraryKey::ZAKO_B12, 9},
                        Size{EnemyPackLibraryKey::ZAKO_B3C9, 9}, Size{EnemyPackLibraryKey::ZAKO_C12, 12},
                        Size{EnemyPackLibraryKey::ZAKO_E9F3, 12}, Size{EnemyPackLibraryKey::ZAKO_I12, 12}})
    EXPECT_EQ(packs.get(s.key)->providers().size(), s.size) << enemies::EnemyPackLibraryKeys::nameOf(s.key);
  // A missing member fails here too, since "(null)" does not begin with "LV3_".
  for (const auto& name : names(packs.get(EnemyPackLibraryKey::ZAKO_C12)->enemyPersons))
    EXPECT_EQ(name.substr(0, 4), "LV3_");
}

TEST_F(Packs, MembersAreTheLibrarysOwnPersonsTheChallengeFiveTimesOver) {
  const enemies::EnemyPack* challenge = packs.get(EnemyPackLibraryKey::CHALLENGE_MODE_ZAKO);
  ASSERT_NE(challenge, nullptr);
  // 540 is five passes over 108 shades, nine ranks of twelve persons. It has to be an ASSERT
  // because the fixed indexes below reach up to 539.
  ASSERT_EQ(challenge->enemyPersons.size(), 540u);
  // Compares addresses: the pack must point at the library's own object, and an equal copy would
  // fail.
  EXPECT_EQ(challenge->enemyPersons[0], enemies.get(EnemyLibraryKey::LV1_FLADE_SHADE));
  // Index 108 opens the second pass, so it is LV1_FLADE_SHADE again; 216 opens the third, and 539
  // = 4 * 108 + 107 closes the fifth.
  EXPECT_EQ(challenge->enemyPersons[108], challenge->enemyPersons[0]);
  EXPECT_EQ(challenge->enemyPersons[539], enemies.get(EnemyLibraryKey::LV9_LAINA_SHADE));
  // One object in every pack that lists it.
  EXPECT_EQ(packs.get(EnemyPackLibraryKey::ZAKO_A12)->enemyPersons[0], challenge->enemyPersons[216]);
  // providers() gives the same persons as TeamMember pointers. The static_cast brings the
  // library's pointer to that base type before the addresses are compared.
  const std::vector<fight::TeamMember*> members = challenge->providers();
  EXPECT_EQ(members[1], static_cast<fight::TeamMember*>(enemies.get(EnemyLibraryKey::LV1_FLARE_SHADE)));
}

TEST_F(Packs, ANewPackIsOfItsRoleWithTagOne) {
  // Built directly with no members, so what is checked below comes from the constructor and not
  // from the library's loading.
  enemies::EnemyPack zako(EnemyPackLibraryKey::ZAKO_A12, std::vector<player::UserPerson*>{});
  EXPECT_EQ(zako.tagNum(), 1);
  // Team types are told apart by identity, hence the comparison of addresses.
  EXPECT_EQ(&zako.teamType(), &fight::TeamType::ZAKO);
  EXPECT_EQ(zako.bgmSoundKey, nullptr);
  EXPECT_EQ(zako.annihilatedBgmSoundKey, nullptr);
  // bossPack() is how a caller tells the two kinds apart: null for a minor-enemy pack, non-null
  // for the BossPack below.
  EXPECT_EQ(zako.bossPack(), nullptr);
  zako.ssetTagNum(3);
  EXPECT_EQ(zako.tagNum(), 3);

  enemies::BossPack boss(BossPackLibraryKey::P1_AIR_10, {});
  EXPECT_EQ(boss.tagNum(), 1);
  EXPECT_EQ(&boss.teamType(), &fight::TeamType::BOSS);
  ASSERT_NE(boss.bossPack(), nullptr);
  EXPECT_TRUE(boss.aquireFlags().empty());
  EXPECT_TRUE(boss.aquirePersonMap().empty());
  EXPECT_TRUE(boss.aquireSkillMap().empty());
}

TEST_F(Packs, BossPacksListTheirBossesPairsOfRionaAndEarthFirst) {
  struct Case {
    const BossPackLibraryKey* key;
    std::vector<std::string> members;
  };
  // A pack key's wording does not settle its members. P2_WYNTHIA_20_RIONA_20 lists RIONA_20 first,
  // and the strong pairs write LV13 where the enemy keys write LV_13.
  const Case cases[] = {
      {&BossPackLibraryKey::P1_TUTORIAL_NAVY, {"TUTORIAL_NAVY"}},
      {&BossPackLibraryKey::P1_AIR_10, {"AIR_10"}},
      {&BossPackLibraryKey::P2_AIR_10_ARIA_10, {"AIR_10", "ARIA_10"}},
      {&BossPackLibraryKey::P2_WYNTHIA_20_RIONA_20, {"RIONA_20", "WYNTHIA_20"}},
      {&BossPackLibraryKey::P2_NAVY_30_EARTH_30, {"EARTH_30", "NAVY_30"}},
      {&BossPackLibraryKey::P1_STRONG_FLADE_LV_5, {"STRONG_FLADE_LV_5"}},
      {&BossPackLibraryKey::P2_STRONG_AIR_LV5_ARIA_LV5, {"STRONG_AIR_LV_5", "STRONG_ARIA_LV_5"}},
      {&BossPackLibraryKey::P2_STRONG_NAVY_LV13_EARTH_LV13, {"STRONG_EARTH_LV_13", "STRONG_NAVY_LV_13"}},
      {&BossPackLibraryKey::P2_STRONG_LAIN_LV13_LAINA_LV13, {"STRONG_LAIN_LV_13", "STRONG_LAINA_LV_13"}},
  };
  for (const Case& c : cases) {
    const enemies::BossPack* pack = bosses.get(*c.key);
    ASSERT_NE(pack, nullptr) << c.key->name();
    EXPECT_EQ(names(pack->enemyPersons), c.members) << c.key->name();
  }
  // Sweeps the keys not listed above: a boss that could not be found in the enemy library would
  // show up as a null member.
  for (const BossPackLibraryKey* key : BossPackLibraryKey::values()) {
    const enemies::BossPack* pack = bosses.get(*key);
    ASSERT_NE(pack, nullptr) << key->name();
    for (player::UserPerson* m : pack->enemyPersons) EXPECT_NE(m, nullptr) << key->name();
  }
}

TEST_F(Packs, BossTitlesAndPinUpsInBothLanguages) {
  struct Case {
    const BossPackLibraryKey* key;
    const char* ja;
    const char* en;
    std::vector<const PersonLibraryKey*> pinups;
  };
  // Title order and pin-up order are separate data. P2_NAVY_30_EARTH_30 is titled "Earth and Navy"
  // but shows NAVY before EARTH, whereas P2_WYNTHIA_80_RIONA_80 puts Riona first in both.
  const Case cases[] = {
      {&BossPackLibraryKey::P1_TUTORIAL_NAVY,
       "チュートリアルナヴィ",
       "Tutorial Navy",
       {&PersonLibraryKey::NAVY}},
      {&BossPackLibraryKey::P1_AIR_10, "エール", "Air", {&PersonLibraryKey::AIR}},
      {&BossPackLibraryKey::P1_LIGHTPEL_90, "ライトペル", "Lightpel", {&PersonLibraryKey::LIGHTPEL}},
      {&BossPackLibraryKey::P1_STRONG_LAINA_LV_13,
       "つよいレイナ",
       "Strong Laina",
       {&PersonLibraryKey::LAINA}},
      {&BossPackLibraryKey::P1_STRONG_LILY_LV_5, "つよいリリー", "Strong Lily", {&PersonLibraryKey::LILY}},
      {&BossPackLibraryKey::P2_AIR_75_ARIA_75,
       "エールとアリア",
       "Air and Aria",
       {&PersonLibraryKey::AIR, &PersonLibraryKey::ARIA}},
      {&BossPackLibraryKey::P2_WYNTHIA_80_RIONA_80,
       "リオナとウィンシア",
       "Riona and Wynthia",
       {&PersonLibraryKey::RIONA, &PersonLibraryKey::WYNTHIA}},
      {&BossPackLibraryKey::P2_NAVY_30_EARTH_30,
       "アースとナヴィ",
       "Earth and Navy",
       {&PersonLibraryKey::NAVY, &PersonLibraryKey::EARTH}},
      {&BossPackLibraryKey::P2_FLADE_45_FLARE_45,
       "フレイドとフレア",
       "Flade and Flare",
       {&PersonLibraryKey::FLADE, &PersonLibraryKey::FLARE}},
      {&BossPackLibraryKey::P2_LIGHTPEL_100_LILY_100,
       "ライトペルとリリー",
       "Lightpel and Lily",
       {&PersonLibraryKey::LIGHTPEL, &PersonLibraryKey::LILY}},
      // Strong pairs carry the plain pair's title.
      {&BossPackLibraryKey::P2_STRONG_LAIN_LV13_LAINA_LV13,
       "レインとレイナ",
       "Lain and Laina",
       {&PersonLibraryKey::LAIN, &PersonLibraryKey::LAINA}},
  };
  for (const Case& c : cases) {
    // Adds the key's name to any failure in this pass of the loop, so the expectations below need
    // not repeat it.
    SCOPED_TRACE(c.key->name());
    EXPECT_EQ(c.key->bossTitle().ja, c.ja);
    EXPECT_EQ(c.key->bossTitle().en, c.en);
    const auto pinups = c.key->personKeys();
    // Copied into a vector so that the whole sequence, order included, is compared at once.
    EXPECT_EQ(std::vector<const PersonLibraryKey*>(pinups.begin(), pinups.end()), c.pinups);
    EXPECT_EQ(c.key->isMulti(), c.pinups.size() > 1);
  }
  for (const BossPackLibraryKey* key : BossPackLibraryKey::values()) {
    EXPECT_FALSE(key->bossTitle().ja.empty()) << key->name();
    EXPECT_FALSE(key->personKeys().empty()) << key->name();
  }
}

TEST_F(Packs, OpeningTextsAnnounceTheBossesInTheCurrentLanguage) {
  // U+3000 is the full-width space. The Japanese text ends in three of them and the English one in
  // twelve, and both count in the comparison.
  const std::string ja3 = "\u3000\u3000\u3000";
  std::string en12;
  // Appended in a loop because the character takes several bytes, so the string constructor that
  // repeats a single char cannot build it.
  for (int i = 0; i < 12; ++i) en12 += "\u3000";
  struct Case {
    const BossPackLibraryKey* key;
    const sys::Locale* locale;
    std::string text;
  };
  // The cases cover both the verb and the locale: a pair "have appeared", a single boss "has
  // appeared", and the Japanese sentence is the same for either.
  const Case cases[] = {
      {&BossPackLibraryKey::P2_AIR_10_ARIA_10, &sys::Locale::EN,
       "Air and Aria have appeared! Let's do your best to defeat!" + en12},
      {&BossPackLibraryKey::P1_AIR_10, &sys::Locale::EN,
       "Air has appeared! Let's do your best to defeat!" + en12},
      {&BossPackLibraryKey::P1_STRONG_LILY_LV_5, &sys::Locale::JA,
       "つよいリリーが現れた！頑張って倒そう！" + ja3},
      {&BossPackLibraryKey::P2_NAVY_30_EARTH_30, &sys::Locale::JA,
       "アースとナヴィが現れた！頑張って倒そう！" + ja3},
  };
  for (const Case& c : cases) {
    // Has to come before loc(), which picks the text by the current locale.
    Const::Const::setLocale(c.locale);
    EXPECT_EQ(enemies::BossPackLibrary::openingMessage(*c.key).loc(), c.text) << c.key->name();
  }
}

TEST_F(Packs, OpeningAsksTheConversationForTheKeysPinUpsAndMessage) {
  // The maker the course's events will hand over; this one notes what it is asked.
  struct Asked {
    std::vector<const PersonLibraryKey*> pinups;
    std::string message;
    int calls = 0;
  } asked;
  // The maker holds asked by reference, so it may be called only while this test body is running.
  bosses.setConversationMaker([&asked](fight::Fight*, std::span<const PersonLibraryKey* const> pinups,
                                       const sys::Lstring& message) -> std::shared_ptr<fight::EventRequest> {
    ++asked.calls;
    // A span does not own what it views, so the keys are copied out before the call returns.
    asked.pinups.assign(pinups.begin(), pinups.end());
    asked.message = message.en;
    return nullptr;
  });
  const enemies::BossPack* pair = bosses.get(BossPackLibraryKey::P2_NAVY_85_EARTH_85);
  // Checked before the call on the next line, since the tutorial pack shows that an opening can be
  // empty.
  ASSERT_TRUE(pair->openingEvent());
  // No fight is needed: the maker above ignores its first argument.
  pair->openingEvent()(fight::EventArg(nullptr));
  EXPECT_EQ(asked.calls, 1);
  EXPECT_EQ(asked.pinups,
            (std::vector<const PersonLibraryKey*>{&PersonLibraryKey::NAVY, &PersonLibraryKey::EARTH}));
  // rfind with position 0 matches only at the start, so this is a prefix test; the remainder of
  // the sentence is covered by the opening text test.
  EXPECT_EQ(asked.message.rfind("Earth and Navy have appeared!", 0), 0u);
  // The tutorial boss has neither opening nor ending; no pack has an ending.
  EXPECT_FALSE(bosses.get(BossPackLibraryKey::P1_TUTORIAL_NAVY)->openingEvent());
  for (const BossPackLibraryKey* key : BossPackLibraryKey::values()) {
    EXPECT_FALSE(bosses.get(*key)->endingEvent()) << key->name();
    // The conversion makes a plain bool of the event, so that "has an opening" can be compared
    // with "is not the tutorial".
    EXPECT_EQ(static_cast<bool>(bosses.get(*key)->openingEvent()),
              key != &BossPackLibraryKey::P1_TUTORIAL_NAVY);
  }
}

TEST_F(Packs, BossMusicIsTheFirstBossesThemeThenTheWin) {
  struct Case {
    const BossPackLibraryKey* key;
    const render::BgmLibraryKey* bgm;
  };
  // The theme follows the first member of the pack, not the first name in the key:
  // P2_NAVY_30_EARTH_30 plays EARTH's. The tutorial pack is the exception, with WORLD instead of
  // NAVY's theme.
  const Case cases[] = {
      {&BossPackLibraryKey::P1_TUTORIAL_NAVY, &render::BgmLibraryKey::WORLD},
      {&BossPackLibraryKey::P1_AIR_10, persons.get(PersonLibraryKey::AIR)->themeBgmSoundKey},
      {&BossPackLibraryKey::P2_NAVY_30_EARTH_30, persons.get(PersonLibraryKey::EARTH)->themeBgmSoundKey},
      {&BossPackLibraryKey::P2_WYNTHIA_80_RIONA_80, persons.get(PersonLibraryKey::RIONA)->themeBgmSoundKey},
      {&BossPackLibraryKey::P1_STRONG_LAINA_LV_13, persons.get(PersonLibraryKey::LAINA)->themeBgmSoundKey},
      {&BossPackLibraryKey::P2_STRONG_LAIN_LV13_LAINA_LV13,
       persons.get(PersonLibraryKey::LAIN)->themeBgmSoundKey},
  };
  for (const Case& c : cases) {
    const enemies::BossPack* pack = bosses.get(*c.key);
    // Without this, a person lacking a theme and a pack lacking music would compare equal as two
    // nulls.
    ASSERT_NE(c.bgm, nullptr);
    EXPECT_EQ(pack->bgmSoundKey, c.bgm) << c.key->name();
    EXPECT_EQ(pack->annihilatedBgmSoundKey, &render::BgmLibraryKey::FIGHT_WIN) << c.key->name();
  }
  // Keeps the Riona and Wynthia case meaningful: with one shared theme it could not show which of
  // the two was chosen.
  EXPECT_NE(persons.get(PersonLibraryKey::RIONA)->themeBgmSoundKey,
            persons.get(PersonLibraryKey::WYNTHIA)->themeBgmSoundKey);
  // With no boss to take a theme from, the result is null rather than a read of a first element.
  const std::vector<const EnemyLibraryKey*> none;
  EXPECT_EQ(enemies::BossPackLibraries::toBgmSoundKey(none, &enemies), nullptr);
}

}  // namespace
