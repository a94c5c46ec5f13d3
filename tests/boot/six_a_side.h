#pragma once
// A crowded fight of CPU fighters at close quarters, for the tests and benchmarks that need
// fighters striking each other: the quest's party against a course of its own, one step on the
// quest course's first stage whose minor-enemy team puts as many of world 1's minor enemies on
// stage at once as the party has fighters, in two waves (six a side; the benchmarks compare 24), all on the
// CPU brain, which plays from the log the game's recorder took (assets/logSave/recorded_log.txt)
// instead of the untrained one the game ships, so that it attacks. The two sides are stood face
// to face once on stage, so that blows land from then on rather than after the brains have
// closed in from the entry points. The party's characters are the player's, one of each of six
// of the catalogue's persons; a crowd bigger than that is made up of other players' characters (a
// record each, as a friend's character is) of those six persons in turn, grown as the party's, and
// world 1's six minor enemies come on in turn too: a crowd of 24 a side is four six-a-side casts,
// so that a fighter costs the same in either but for the crowd's size.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/skills/skill_badge_auto_setter.h"
#include "booted_game.h"
#include "course/course.h"
#include "course/dungeon.h"
#include "enemies/enemy_pack.h"
#include "enemies/enemy_pack_library.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "input/legacy_log.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/ups_growth.h"
#include "player/record/user.h"
#include "render/bgm_library.h"

namespace boottest {

constexpr std::int32_t kSixASide = 6;

// Fills the system object's CPU brain log from the recorded log; false when it cannot be read
// or is refused.
inline bool trainCpuBrain(BootedGame& game) {
  std::ifstream in(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "logSave" / "recorded_log.txt");
  std::stringstream text;
  text << in.rdbuf();
  return in && game.zorq->legacyCpuBrainLog.loadText(text.str()) ==
                   static_cast<std::size_t>(input::LegacyLog::TEXT_FIELDS);
}

// One of the crowd beyond the party: another player's character of one of the party's persons,
// grown, skilled and badged as the party's own are (harness/direct_fight.cpp), so that a crowd's
// fighter is the same fighter as the six-a-side fight's in its place.
struct CrowdAlly {
  CrowdAlly(sys::ZorqSystem& zorq, const player::Person* person) : player(std::make_unique<player::User>()) {
    player->characterBox.regist(player::AllyPerson::allyPerson(player.get(), person));
    character = player->characterBox.get(*person->key);
    character->growth() = player::UpsGrowth(1000.0, character->growth().levelOfExp(1000.0));
    player::PlayerServices& services = player::PlayerServices::current();
    character->skillInit(services);
    if (services.handOver)
      player::SkillLearnDialogDatas::removePersonOf(services.handOver->skillLearnDialogDataQueue(), *person);
    if (zorq.skillBadgeAutoSetter) zorq.skillBadgeAutoSetter->execAutoSet(*character);
  }
  std::unique_ptr<player::User> player;
  player::AllyPerson* character = nullptr;
};

// The minor enemies of the crowd's course: world 1's packs' members, over again as needed.
struct CrowdPack final : fight::FighterTeamProvider {
  std::int32_t tagNum() const override { return tag; }
  void ssetTagNum(std::int32_t t) override { tag = t; }
  std::vector<fight::TeamMember*> providers() const override { return members; }
  const fight::TeamType& teamType() const override { return fight::TeamType::ZAKO; }
  std::vector<fight::TeamMember*> members;
  std::int32_t tag = 0;
};

// The course of a crowd of `side` a side, with the crowd's allies beyond the party's characters;
// its minor enemies come on in `waves`.
struct CrowdCourse {
  CrowdCourse(BootedGame& game, std::int32_t side, std::int32_t waves = 2) {
    sys::ZorqSystem& zorq = *game.zorq;
    const course::Course* quest = zorq.courseOf(std::string(sys::DirectFight::kQuestCourse));
    course::Stage* stage =
        quest && !quest->steps.empty() && quest->steps[0].dungeon ? quest->steps[0].dungeon->stage : nullptr;
    pack.tag = side;
    const enemies::EnemyPack* world1 =
        zorq.enemyPackLibrary ? zorq.enemyPackLibrary->get(enemies::EnemyPackLibraryKey::ZAKO_A12) : nullptr;
    for (std::int32_t i = 0; world1 && !world1->enemyPersons.empty() && i < waves * side; ++i)
      pack.members.push_back(world1->enemyPersons[static_cast<std::size_t>(i) % world1->enemyPersons.size()]);
    dungeon = std::make_unique<course::Dungeon>("crowd", stage, side, &pack, nullptr);
    course = std::make_unique<course::Course>(
        *player::CourseLibraryKey::valueOf(sys::DirectFight::kQuestCourse), sys::Lstring("crowd", "crowd"),
        render::BgmLibraryKey::WORLD, course::BossFlag::NONE, 0, Story::StoryFlagSet(),
        std::vector<const fight::UserPerson*>{}, std::vector<course::Dungeon*>{dungeon.get()});
    // The party holds the six-a-side fight's six characters; the rest of a bigger crowd's side are
    // other players' characters of the same persons in the same order, so that each block of six
    // is that fight's cast.
    using K = player::PersonLibraryKey;
    const std::array<const K*, kSixASide> persons{&K::ARIA, &K::FLADE,    &K::FLARE,
                                                  &K::NAVY, &K::LIGHTPEL, &K::LAIN};
    for (std::int32_t i = kSixASide; i < side && zorq.personLibrary; ++i) {
      const player::Person* person =
          zorq.personLibrary->get(*persons[static_cast<std::size_t>(i) % persons.size()]);
      if (person == nullptr) continue;
      allies.push_back(std::make_unique<CrowdAlly>(zorq, person));
      crowd.allies.push_back(allies.back()->character);
    }
    crowd.course = course.get();
  }
  CrowdPack pack;
  std::unique_ptr<course::Dungeon> dungeon;
  std::unique_ptr<course::Course> course;
  std::vector<std::unique_ptr<CrowdAlly>> allies;
  sys::DirectFight::Quest crowd;
};

// The crowd's fight with the course it stands on, which outlives it; used as the fight's pointer.
class CrowdFight {
 public:
  CrowdFight() = default;
  CrowdFight(std::unique_ptr<CrowdCourse> course, std::unique_ptr<sys::DirectFight> fight)
      : course_(std::move(course)), fight_(std::move(fight)) {}
  CrowdFight(CrowdFight&&) = default;
  CrowdFight& operator=(CrowdFight&& other) noexcept {
    reset();
    course_ = std::move(other.course_);
    fight_ = std::move(other.fight_);
    return *this;
  }
  ~CrowdFight() { reset(); }
  // The fight first, then its course.
  void reset() {
    fight_.reset();
    course_.reset();
  }
  sys::DirectFight* get() const { return fight_.get(); }
  sys::DirectFight* operator->() const { return fight_.get(); }
  sys::DirectFight& operator*() const { return *fight_; }
  explicit operator bool() const { return fight_ != nullptr; }

 private:
  std::unique_ptr<CrowdCourse> course_;
  std::unique_ptr<sys::DirectFight> fight_;
};

// The same crowd with `side` fighters a side (the benchmarks compare 6 and 24).
inline CrowdFight sixASide(BootedGame& game, std::uint64_t seed, std::int32_t side = kSixASide) {
  auto course = std::make_unique<CrowdCourse>(game, side);
  auto fight = game.fight(fight::FightMode::QUEST, seed, sys::FightControl::CPU, side, {}, &course->crowd);
  return CrowdFight(std::move(course), std::move(fight));
}

// Each fighter of the player side a little left of its opponent, facing it, pair by pair down
// the lane, in the middle of the stage. A bigger crowd stands in blocks of six pairs spread
// along the stage, each block as crowded as the six-a-side fight, so that a fighter meets as
// many others in a crowd of any size.
inline void faceToFace(sys::DirectFight& df) {
  const auto& owners = df.ownersOnStage();
  if (owners.empty()) return;
  const fight::WorldState& world = *df.fight().worldState;
  const double midX = (world.leftLimit() + world.rightLimit()) / 2;
  const double lane = world.bottomLimit() - world.topLimit();
  const std::int32_t party = owners.front()->team->teamGroupNo;
  std::array<int, 2> count{};
  for (const fight::Owner* o : owners) ++count[o->team->teamGroupNo == party ? 0 : 1];
  const int blocks = (std::max(count[0], count[1]) + kSixASide - 1) / kSixASide;
  std::array<int, 2> placed{};
  for (fight::Owner* o : owners) {
    const int side = o->team->teamGroupNo == party ? 0 : 1;
    const int place = placed[side]++;
    const int block = place / kSixASide;
    const double x =
        blocks <= 1 ? midX
                    : world.leftLimit() + (world.rightLimit() - world.leftLimit()) * (block + 0.5) / blocks;
    const double y = world.topLimit() + lane * (place % kSixASide + 0.5) / kSixASide;
    o->spaceState->p = arithmetic::Dim3(side == 0 ? x - 90 : x + 90, y, 0);
    o->spaceState->dir.isLeft = side == 1;
  }
}

}  // namespace boottest
