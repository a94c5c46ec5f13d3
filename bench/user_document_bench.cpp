// The saved user document of a player well into the game: twelve characters with skills, badges
// and plus counts, a full item box, an inbox and a history of every course. Written and read
// whole, as the encrypted local save does each time (its goal: 2 ms for a save and a load, of
// which writing and reading the document should take at most 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_library.h"
#include "core/diag_log.h"
#include "core/per_boot.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/items/item_library.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/ally_person.h"
#include "player/record/user_document.h"
#include "core/save_form.h"

namespace {

using K = player::PersonLibraryKey;
using CK = player::CourseLibraryKey;

// Members are built in declaration order and destroyed in reverse, so the libraries exist before
// the user that is filled from them and are still there when it goes. The constructor publishes
// pointers to these members through SavedLibraries and PlayerServices, so the fixture has to stay
// at one address and outlive every read and write of the document.
struct FullPlayer {
  core::PerBoot boot;
  // Swapped in by the initializer, not the constructor body, so that this boot is already current
  // while the libraries below are constructed.
  core::PerBoot* previous = core::PerBoot::makeCurrent(&boot);
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  player::ItemLibrary items;
  std::unique_ptr<player::User> user;
  std::string document;

  FullPlayer() {
    core::Log::unbound().subscribe([](std::string_view) {});
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    actions::SavedLibraries::current() = actions::SavedLibraries{&badges, &skills};
    player::PlayerServices& s = player::PlayerServices::current();
    s.skills = &skills;
    s.badges = &badges;
    s.persons = &persons;
    s.items = &items;
    const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
    // The item library hands back a plain pointer. The same two items then serve the item box, the
    // inbox and the history of each course.
    player::Item* plate = items.store(player::Item::make<player::SkillPlateItem>(
        ctx, ctx, skills, actions::SkillLibraryKey::FIRE_BALL, 1000));
    player::Item* jewel = items.store(player::Item::make<player::PlusUpJewel>(ctx, fight::Status::HP, 1000));

    user = std::make_unique<player::User>();
    player::User& u = *user;
    u.growth = player::UserGrowth(250000);
    for (const fight::BadgeLibraryKey* b : fight::BadgeLibraryKey::values()) u.badgeBox.regist(badges, *b);
    for (const K* key : K::values()) {
      auto ups = player::AllyPerson::allyPerson(&u, persons.get(key));
      for (const actions::SkillLibraryKey* sk : actions::SkillLibraryKey::values()) {
        // A key may have no skill in the library, hence the null test. The rest are learned only
        // if this character can use them, so the skill boxes differ in size.
        const actions::Skill* skill = skills.get(sk);
        if (skill && ups->canUse(skill)) ups->skillBox().learnSkill(sk);
      }
      ups->skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::A,
                                         &actions::SkillLibraryKey::PUNCH_RUSH);
      // The counter rises for every badge but only the first four are worn: worn is 0, 1, 2 and 3
      // for those, and from 4 on the loop just runs out.
      int worn = 0;
      for (const fight::BadgeLibraryKey* b : fight::BadgeLibraryKey::values())
        if (worn++ < 4) ups->badgeBox().setBadges.regist(badges, *b);
      for (const fight::Status* st : fight::Status::values()) ups->plusManager.add(fight::Plus(st, 5));
      ups->growth().exp = 30000;
      ups->growth().level = 100;
      u.characterBox.regist(ups);
    }
    // Even turns give the jewel and odd turns the plate, so 300 turns make 150 of each.
    for (int i = 0; i < 300; ++i) u.itemBox.itemGet(i % 2 ? plate : jewel);
    u.itemBox.itemNumMax = 300;
    for (int i = 0; i < 100; ++i)
      u.inbox.itemList.push_back(std::make_shared<player::InboxItem>(jewel, 1, "prize", "20240731120000"));
    // The members are looked up in the character box, so the parties can only be made after the
    // loop that registers the characters. All three hold the same four.
    for (const char* name : {"PARTY 01", "PARTY 02", "PARTY 03"}) {
      player::Party::Members members;
      for (const K* key : {&K::ARIA, &K::AIR, &K::FLADE, &K::LILY}) members.push_back(u.characterBox.shared(*key));
      u.partyBox.parties.push_back(player::Party::party(name, 4, members));
    }
    u.config.keyboardKeyMap();
    player::History& h = u.history;
    for (const CK* course : CK::values()) {
      u.storyFlagBox.done({*course}, nullptr);
      h.clearedCounts.set(course, 10);
      h.clearedContinueCounts.set(course, 0);
      h.clearedBestTimes.set(course, 1800);
      h.earnedBestCoin.set(course, 500);
      h.earnedBestExp.set(course, 300);
      h.acquiredItemCountUp(*course, plate->key());
      h.acquiredItemCountUp(*course, jewel->key());
      for (const char* enemy : {"AIR_10", "EARTH_10", "FLADE_10"}) h.overcomeEnemyCountUp(*course, enemy);
    }
    // Fifty distinct ids, ending in 000 to 049. They need 64 bits, as ids of this length do not
    // fit in 32.
    for (int i = 0; i < 50; ++i) h.fpGetUserIds.push_back(20240101000000000 + i);
    // Written last, once everything above is in place. The read and parse benchmarks work from
    // this text, and its size is the reported byte count.
    document = player::writeUserDocument(u);
  }
  ~FullPlayer() {
    // Left to the member destructors, the user would go only after this body, with the previous
    // boot already restored. Resetting it here destroys it while its own boot is current.
    user.reset();
    core::PerBoot::makeCurrent(previous);
  }
};

FullPlayer& fullPlayer() {
  // Built on the first call and shared by the benchmarks here. Each one calls this before its
  // timed loop, so the costly set-up is not measured, and none may change the player.
  static FullPlayer player;
  return player;
}

void BM_WriteFullUser(benchmark::State& state) {
  FullPlayer& p = fullPlayer();
  for (auto _ : state) benchmark::DoNotOptimize(player::writeUserDocument(*p.user));
  state.counters["bytes"] = static_cast<double>(p.document.size());
}
BENCHMARK(BM_WriteFullUser)->Unit(benchmark::kMicrosecond);

void BM_ReadFullUser(benchmark::State& state) {
  FullPlayer& p = fullPlayer();
  for (auto _ : state) {
    auto back = player::readUserDocument(p.document);
    // A null result fails before it is dereferenced. The 12 must match the number of person keys
    // registered by the fixture.
    if (!back || back->characterBox.count() != 12) state.SkipWithError("the document did not read back whole");
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_ReadFullUser)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadFullUser(benchmark::State& state) {
  FullPlayer& p = fullPlayer();
  for (auto _ : state) {
    // The written text is a temporary that lives until the read returns. The result is not checked
    // here, to time only the round trip.
    auto back = player::readUserDocument(player::writeUserDocument(*p.user));
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_WriteAndReadFullUser)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The JSON parse alone, the floor under reading the document.
void BM_ParseFullUserJsonOnly(benchmark::State& state) {
  FullPlayer& p = fullPlayer();
  // Subtracting this time from that of BM_ReadFullUser gives roughly the cost of building the user
  // from the parsed values.
  for (auto _ : state) benchmark::DoNotOptimize(core::Json::parse(p.document));
}
BENCHMARK(BM_ParseFullUserJsonOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
