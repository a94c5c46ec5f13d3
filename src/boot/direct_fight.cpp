// Sections: the cast (persons, key scripts, team providers, free-battle slots)
// | the courses | the player state | the event manager | the direct fight.
#include "boot/direct_fight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "actions/rows/fighter_action_library.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "course/course_library.h"
#include "course/dungeon.h"
#include "course/stage.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"
#include "media/in_out_manager_fp.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/fight.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/owner/sample_person.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/movement/space_state.h"
#include "fight/seams/user_person.h"
#include "input/key_state.h"
#include "media/graphic.h"
#include "motion/motion_snap.h"
#include "platform/waits.h"
#include "render/bgm_library.h"
#include "render/camera_r.h"
#include "render/effector_state.h"
#include "render/image_assets.h"
#include "render/scr_manager_fp.h"
#include "render/se_assets.h"

namespace sys {

using fight::Owner;
using fight::TeamState;
using fight::TeamType;

// ---------------------------------------------------------------- the cast

namespace {

constexpr std::uint32_t bit(input::KeyIndex key) {
  return keyBit(key);
}

// A four-second round, shifted by the fighter's slot: stand, walk towards the
// nearest opponent (into its lane at first), punch twice, kick, stand, step
// back, jump (both attack keys at once) while stepping back. More forward than
// back, so the two sides meet and trade blows. Once the course step is won, the
// player's fighters walk out at the right wall.
KeyScript roundScript(std::int32_t slot) {
  const std::int32_t shift = (slot * 37) % 120;
  return [=](std::int32_t frame, const ScriptedOpponent& opponent) -> std::uint32_t {
    if (opponent.walkOut) return bit(input::KeyIndex::RIGHT);
    const input::KeyIndex forward = opponent.dx >= 0 ? input::KeyIndex::RIGHT : input::KeyIndex::LEFT;
    const input::KeyIndex back = opponent.dx >= 0 ? input::KeyIndex::LEFT : input::KeyIndex::RIGHT;
    // Within this much across the lane counts as the same lane.
    constexpr double kLane = 40;
    const std::uint32_t lane = opponent.dy > kLane    ? bit(input::KeyIndex::DOWN)
                               : opponent.dy < -kLane ? bit(input::KeyIndex::UP)
                                                      : 0u;
    const std::int32_t t = (frame + shift) % 120;
    if (t < 20) return 0;
    if (t < 60) return bit(forward) | (t < 35 ? lane : 0u);
    if (t == 60 || t == 70) return bit(input::KeyIndex::A);
    if (t == 80) return bit(input::KeyIndex::B);
    if (t < 95) return 0;
    if (t < 105) return bit(back);
    if (t == 105) return bit(back) | bit(input::KeyIndex::A) | bit(input::KeyIndex::B);
    return 0;
  };
}

// The world-1 boss's round: the common round, then a run at its opponent (the direction pushed
// twice) striking A then B on the way, and A pressed again and again while close, so that its
// finishing skills come out once the opponent staggers.
KeyScript dashRoundScript(std::int32_t slot) {
  KeyScript round = roundScript(slot);
  return [round](std::int32_t frame, const ScriptedOpponent& opponent) -> std::uint32_t {
    if (opponent.walkOut) return round(frame, opponent);
    const input::KeyIndex forward = opponent.dx >= 0 ? input::KeyIndex::RIGHT : input::KeyIndex::LEFT;
    const std::int32_t t = frame % 150;
    if (t < 100) return round(frame, opponent);
    if (t == 100 || t == 104) return bit(forward);
    if (t < 104) return 0;
    if (t < 130) return bit(forward) | (t == 112 || t == 113 ? bit(input::KeyIndex::A) : 0u) | (t == 122 ? bit(input::KeyIndex::B) : 0u);
    return t % 4 == 0 ? bit(input::KeyIndex::A) : 0u;
  };
}

}  // namespace

// An enemy of the catalogue in the cast: its own fighter (the enemy person's), which in a
// scripted fight follows a key script like everyone else's.
struct DirectFight::CatalogueEnemy final : fight::TeamMember {
  CatalogueEnemy(DirectFight* screen, enemies::EnemyPerson* person, std::int32_t slot, bool dashes)
      : screen(screen), person(person), slot(slot), dashes(dashes) {}
  std::unique_ptr<Owner> createOwner(fight::Fight* fight, const TeamType& teamType) override {
    std::unique_ptr<Owner> owner = person->createOwner(fight, teamType);
    if (screen->control_ != FightControl::SCRIPTED) return owner;
    KeyScript script = screen->scripts_ ? screen->scripts_(person->enemyKey(), slot) : KeyScript();
    if (!script) script = dashes ? dashRoundScript(slot) : roundScript(slot);
    owner->keyState = std::make_unique<input::KeyState>(
        owner.get(), std::make_shared<ScriptedController>(std::move(script), owner.get()));
    return owner;
  }
  DirectFight* screen;
  enemies::EnemyPerson* person;
  std::int32_t slot;
  bool dashes;
};

// A person of the cast: a sample person that is also a member of its team, and
// makes its fighter as a person does, then hands it to its steering.
struct DirectFight::Person final : fight::SamplePerson, fight::TeamMember {
  Person(DirectFight* screen, std::string name, bool enemy, std::int32_t slot, const body::BodyType* bodyType)
      : SamplePerson(name, bodyType, &castBodySize()), screen(screen), slot(slot) {
    this->enemy = enemy;
    if (enemy) enemyKeyName = key;
  }
  std::unique_ptr<Owner> createOwner(fight::Fight* fight, const TeamType& teamType) override {
    std::unique_ptr<Owner> owner = fight::UserPerson::createOwner(fight, teamType);
    if (screen->control_ != FightControl::SCRIPTED) {
      if (screen->control_ == FightControl::PLAYED && this == screen->human_) {
        static_cast<fight::Fighter&>(*owner).ssetFightControllerType(input::FightControllerType::KEYJOY);
      }
      return owner;
    }
    // The script is the fighter's own controller, in place of the CPU brain.
    KeyScript script = screen->scripts_ ? screen->scripts_(key, slot) : KeyScript();
    if (!script) script = roundScript(slot);
    owner->keyState = std::make_unique<input::KeyState>(
        owner.get(), std::make_shared<ScriptedController>(std::move(script), owner.get()));
    return owner;
  }
  DirectFight* screen;
  std::int32_t slot;
};

namespace {

class Provider : public fight::FighterTeamProvider {
 public:
  Provider(std::vector<fight::TeamMember*> persons, std::int32_t tagNum, const TeamType& type)
      : persons_(std::move(persons)), tagNum_(tagNum), type_(&type) {}
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override { return persons_; }
  const TeamType& teamType() const override { return *type_; }
  const fight::BossPackInfo* bossPack() const override { return boss_ ? &*boss_ : nullptr; }
  void add(fight::TeamMember* person) { persons_.push_back(person); }
  std::optional<fight::BossPackInfo> boss_;

 private:
  std::vector<fight::TeamMember*> persons_;
  std::int32_t tagNum_;
  const TeamType* type_;
};

class Friend final : public fight::FightFriend {
 public:
  explicit Friend(fight::TeamMember* leader) : leader_(leader) {}
  fight::TeamMember* ups() const override { return leader_; }
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override { return {leader_}; }
  const TeamType& teamType() const override { return TeamType::QUEST_FRIEND; }

 private:
  fight::TeamMember* leader_;
  std::int32_t tagNum_ = 1;
};

class FreeBattleSlot final : public fight::FreeBattleUpsUnit {
 public:
  FreeBattleSlot(fight::TeamMember* person, std::int32_t playerNumber)
      : person_(person), number_(playerNumber) {}
  std::unique_ptr<TeamState> toTeamState(fight::Fight* fight) override {
    const std::vector<fight::TeamMember*> persons{person_};
    auto state =
        TeamState::of(fight::FighterTeam::team(fight, persons, 1, TeamType::FREE_BATTLE_FIGHTER, false));
    state->setTeamIndexForFreeBattle(number_);
    return state;
  }

 private:
  fight::TeamMember* person_;
  std::int32_t number_;
};

// What the fight grants, kept for the settlement (which logs it).
class TxUser final : public fight::TransactionUser {
 public:
  void storyFlagsDone(std::span<const std::string> flags) override {
    for (const std::string& f : flags) core::log::write("fight: story flag done: " + f);
  }
  void usePersonItem(std::string_view key) override { core::log::write("fight: joins: " + std::string(key)); }
  void useSkillItem(std::string_view key) override {
    core::log::write("fight: skill learned: " + std::string(key));
  }
};

// ---------------------------------------------------------------- the courses

// One course step: its minor-enemy teams fight until all are beaten, then its
// boss teams. Walking into the right wall after the bosses wins the course.
class StepState final : public fight::CourseState {
 public:
  StepState(fight::Fight* fight, std::vector<std::unique_ptr<TeamState>> zakos,
            std::vector<std::unique_ptr<TeamState>> bosses, course::Stage* stage)
      : fight_(fight),
        zakos_(std::move(zakos)),
        bosses_(std::move(bosses)),
        stage_(stage && stage->loaded ? stage : nullptr) {
    for (auto& z : zakos_) zakoList_.push_back(z.get());
    for (auto& b : bosses_) bossList_.push_back(b.get());
  }
  void run() override {}
  Tree::Children ggetChildren() override {
    children_.clear();
    for (TeamState* ts : currentFighterTeamStates()) children_.push_back(ts);
    children_.push_back(&field_);
    return children_;
  }
  std::span<TeamState* const> getCurrentZakoTeamStates() override { return zakoList_; }
  std::span<TeamState* const> getCurrentBossTeamStates() override { return bossList_; }
  std::span<TeamState* const> currentFighterTeamStates() override {
    const bool zakoCompleted = std::all_of(zakoList_.begin(), zakoList_.end(),
                                           [](const TeamState* ts) { return ts->annihilated(); });
    return zakoCompleted ? std::span<TeamState* const>(bossList_) : std::span<TeamState* const>(zakoList_);
  }
  // The catalogue course's stage, its floor cut to one screen of the camera (7200 wide) from its
  // left end: the camera then never scrolls sideways and frames the whole fight, the walls keeping
  // a fighter's reach (600 world units either side of its feet) inside the screen's sides; the
  // lanes are the stage's own. Without the stage, a one-screen floor of our own (7200 x 4000),
  // whose lanes show the far lane's feet some 306 units down and the near lane's shadow above the
  // bottom.
  static constexpr double kScreenWidth = 7200;
  static constexpr double kWallReach = 400;
  std::array<double, 2> xRealm() const override {
    if (!stage_) return {kWallReach, kScreenWidth - kWallReach};
    const double left = stage_->xRealm[0];
    return {left + kWallReach, std::min(stage_->xRealm[1], left + kScreenWidth) - kWallReach};
  }
  std::array<double, 2> yRealm() const override {
    return stage_ ? stage_->yRealm : std::array<double, 2>{2450, 3750};
  }
  arithmetic::Dim3 stageSize() const override {
    if (!stage_) return arithmetic::Dim3(kScreenWidth, 0, 4000);
    return arithmetic::Dim3(std::min(stage_->width, stage_->xRealm[0] + kScreenWidth), 0, stage_->height);
  }
  void drawStage(render::CameraR* camera) override {
    if (stage_ && camera) stage_->draw(*camera, render::CameraR::STAGE_DEFAULT_DEPTH);
  }
  fight::FieldItemStates* fieldItemStates() override { return &field_; }
  bool bossCompleted() const override {
    return std::all_of(bossList_.begin(), bossList_.end(),
                       [](const TeamState* ts) { return ts->annihilated(); });
  }
  void goNextStep(Owner&) override {
    fight::Facilitator* f = fight_->facilitator;
    if (won_ || f == nullptr || !f->fightMode->isQuestOrTutorial() || !bossCompleted() || !f->eventManager)
      return;
    won_ = true;
    const bool demo = f->fightMode->isTutorialDemo();
    if (demo && f->tutorialDemoManager) f->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::WIN;
    f->eventManager->registFightEnd(*f, demo ? fight::WinOrLose::TUTORIAL_DEMO_END : fight::WinOrLose::WIN);
  }
  void goBackStep(TeamState&) override {}

 private:
  fight::Fight* fight_;
  std::vector<std::unique_ptr<TeamState>> zakos_, bosses_;
  std::vector<TeamState*> zakoList_, bossList_;
  std::vector<Tree::TreeRunner*> children_;
  fight::FieldItemStates field_{Tree::DeadTiming::RUN_TO_DEAD};
  bool won_ = false;
  course::Stage* stage_;
};

// The sample teams on the first stage of the catalogue's course of the same key.
class Course final : public fight::FightCourse {
 public:
  Course(fight::FighterTeamProvider* zakoPack, std::vector<fight::FighterTeamProvider*> bossPacks,
         course::Stage* stage)
      : zakoPack_(zakoPack), bossPacks_(std::move(bossPacks)), stage_(stage) {}
  std::unique_ptr<fight::CourseState> createState(fight::Fight* fight) const override {
    std::vector<std::unique_ptr<TeamState>> zakos, bosses;
    if (zakoPack_) zakos.push_back(TeamState::of(fight::TeamProviderEx::createTeam(*zakoPack_, fight)));
    for (fight::FighterTeamProvider* boss : bossPacks_)
      bosses.push_back(TeamState::of(fight::TeamProviderEx::createTeam(*boss, fight)));
    return std::make_unique<StepState>(fight, std::move(zakos), std::move(bosses), stage_);
  }

 private:
  fight::FighterTeamProvider* zakoPack_;
  std::vector<fight::FighterTeamProvider*> bossPacks_;
  course::Stage* stage_;
};

course::Stage* firstStageOf(const ZorqSystem& zorq, std::string_view courseKey) {
  const course::Course* row = zorq.courseLibrary ? zorq.courseLibrary->courseOf(courseKey) : nullptr;
  return row && !row->steps.empty() && row->steps[0].dungeon ? row->steps[0].dungeon->stage : nullptr;
}

// ---------------------------------------------------------------- the player state

// Watches, once, for the defeat of the player side: every player team that may
// stand on stage (tag count above 0) has nobody on stage or waiting.
class PlayerSide final : public fight::PlayerState {
 public:
  PlayerSide(fight::Fight* fight, std::vector<std::unique_ptr<TeamState>> states)
      : fight_(fight), states_(std::move(states)) {
    for (auto& s : states_) {
      list_.push_back(s.get());
      children_.push_back(s.get());
    }
  }
  std::span<TeamState* const> playerTeamStates() override { return list_; }
  Tree::Children ggetChildren() override { return children_; }
  void run() override {
    fight::Facilitator* f = fight_->facilitator;
    if (defeated_ || f == nullptr || !f->fightMode->isQuestOrChallengeOrTutorial()) return;
    bool anyMayStand = false;
    for (const TeamState* ts : list_) {
      if (ts->team->tagNum <= 0) continue;
      anyMayStand = true;
      if (!ts->annihilated()) return;
    }
    if (!anyMayStand) return;
    defeated_ = true;
    if (f->fightMode->isQuest()) {
      if (f->fightPage) f->fightPage->showContinueWindow();
    } else if (f->challengeModeManager) {
      f->challengeModeManager->challengeLoseFlag = true;
    } else if (f->tutorialDemoManager) {
      f->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::LOSE;
      f->tutorialDemoManager->endFlag = true;
    }
  }

 private:
  fight::Fight* fight_;
  std::vector<std::unique_ptr<TeamState>> states_;
  std::vector<TeamState*> list_;
  std::vector<Tree::TreeRunner*> children_;
  bool defeated_ = false;
};

}  // namespace

// ---------------------------------------------------------------- the event manager

// Runs the registered requests (each until it reports itself dead) as its
// child. A fight end is a series of two steps: the settlement at the manager's
// next step (here: the outcome is kept and logged), then the facilitator's end
// one step later.
class SampleEventManager final : public fight::FightEventManager {
 public:
  SampleEventManager(DirectFight* screen, fight::Facilitator* owner) : screen_(screen), owner_(owner) {}
  void run() override {
    if (endStep_ == 2) {
      owner_->end = true;
      endStep_ = 3;
    } else if (endStep_ == 1) {
      screen_->outcome_ = pending_;
      core::log::write("fight: ended with " + std::string(pending_->name()) + " in fight frame " +
                       std::to_string(owner_->fight->frame));
      endStep_ = 2;
    }
  }
  Tree::Children ggetChildren() override { return children_; }
  void registFightEnd(fight::Facilitator&, const fight::WinOrLose& winOrLose) override {
    if (endStep_ != 0) return;
    pending_ = &winOrLose;
    endStep_ = 1;
  }
  void registRequests(std::shared_ptr<fight::EventRequest> request) override {
    if (!request) return;
    request->setEventManagerRecursive(this);
    requests_.list().push_back(std::move(request));
  }

 private:
  DirectFight* screen_;
  fight::Facilitator* owner_;
  fight::EventRequestList requests_{Tree::DeadTiming::RUN_TO_DEAD};
  std::array<Tree::TreeRunner*, 1> children_{&requests_};
  const fight::WinOrLose* pending_ = nullptr;
  int endStep_ = 0;
};

// ---------------------------------------------------------------- the direct fight

DirectFight::Person& DirectFight::person(const std::string& name, bool enemy) {
  const body::BodyType* bodyType =
      zorq_->bodyTypeLibrary ? zorq_->bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  cast_.push_back(
      std::make_unique<Person>(this, name, enemy, static_cast<std::int32_t>(cast_.size()), bodyType));
  return *cast_.back();
}

const body::BodySize& DirectFight::castBodySize() {
  return body::BodySize::ARIA_SIZE;
}

namespace {
const actions::FighterActionLibrary* castLibrary(const ZorqSystem& zorq) {
  const body::BodyType* bodyType =
      zorq.bodyTypeLibrary ? zorq.bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  return bodyType ? bodyType->fighterActionLibrary.get(&DirectFight::castBodySize()) : nullptr;
}
}  // namespace

bool DirectFight::castLoaded(const ZorqSystem& zorq) {
  const actions::FighterActionLibrary* library = castLibrary(zorq);
  return library && library->iisLoaded();
}

plat::Task<> DirectFight::loadCast(ZorqSystem* zorq) {
  body::BodyType* bodyType =
      zorq->bodyTypeLibrary ? zorq->bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  if (bodyType == nullptr) co_return;
  {
    auto load = bodyType->loadIfNotLoaded(zorq->bodyLoadContext(), &castBodySize(), {});
    co_await load;
  }
  {
    // The stages the fights stand on: the quest's course and the free-battle course.
    auto stages = zorq->fightSpecificDataLoad("W_01_01");
    co_await stages;
  }
  // The library registers its rows through the loading throttle after the motions.
  co_await plat::waitUntil([zorq] { return castLoaded(*zorq); });
}

plat::Task<> DirectFight::loadRecordedBrain(ZorqSystem* zorq) {
  const std::string text = co_await zorq->io->readDataToString(sys::InOutManagerFP::LoadType::ASSETS,
                                                               std::string(kRecordedLogAsset));
  if (text.empty()) {
    core::log::write(std::string("CPU brain: ") + std::string(kRecordedLogAsset) +
                     " could not be read; the brain stays untrained");
    co_return;
  }
  zorq->legacyCpuBrainLog.loadText(text, zorq->io->assetPath(kRecordedLogAsset));
}

DirectFight::DirectFight(const fight::FightMode& mode, std::uint64_t seed, ZorqSystem& zorq,
                         FightControl control, std::int32_t questSide, ScriptChoice scripts,
                         bool catalogueEnemies)
    : mode_(&mode),
      zorq_(&zorq),
      control_(control),
      scripts_(std::move(scripts)),
      random_(seed),
      manager_(&zorq) {
  const auto provider = [this](std::vector<fight::TeamMember*> persons, std::int32_t tagNum,
                               const TeamType& type) -> Provider& {
    providers_.push_back(std::make_unique<Provider>(std::move(persons), tagNum, type));
    return static_cast<Provider&>(*providers_.back());
  };
  Person& aria = person("ARIA", false);
  Person& flade = person("FLADE", false);
  human_ = &aria;
  const std::int32_t side = std::max<std::int32_t>(questSide, 1);
  Provider& party = provider({&aria, &flade}, side, TeamType::QUEST_PLAYER);
  party_ = &party;
  providers_.push_back(std::make_unique<Friend>(&person("RIONA", false)));
  friend_ = static_cast<fight::FightFriend*>(providers_.back().get());
  Person& lily = person("LILY", false);
  challenger_ = &provider({&lily}, 1, TeamType::CHALLENGE_MODE_FIGHTER);
  if (&mode == &fight::FightMode::CHALLENGE_MODE) human_ = &lily;
  for (std::int32_t i = 1; i <= 2; ++i) {
    Person& player = person(i == 1 ? "EARTH" : "AIR", false);
    if (i == 1 && mode.isFreeBattle()) human_ = &player;
    freeBattleUnits_.push_back(std::make_unique<FreeBattleSlot>(&player, i));
    freeBattleSlots_.push_back(freeBattleUnits_.back().get());
  }
  // The quest course: two sample minor enemies at a time, then a sample boss with music and
  // rewards; or, when asked for (and the enemy libraries are loaded), the catalogue's minor
  // enemies, two at a time, then its world-1 boss and a strong boss of star rank 300, each with
  // its pack's events and music.
  Provider* zakosOf = nullptr;
  std::vector<fight::FighterTeamProvider*> bossTeams;
  const auto catalogue = [&](const fight::FighterTeamProvider& pack, std::int32_t tagNum, bool dashes) -> Provider& {
    std::vector<fight::TeamMember*> members;
    for (fight::TeamMember* m : pack.providers()) {
      auto* enemy = dynamic_cast<enemies::EnemyPerson*>(m);
      if (enemy == nullptr) continue;
      const auto slot = static_cast<std::int32_t>(cast_.size() + catalogueCast_.size());
      catalogueCast_.push_back(std::make_unique<CatalogueEnemy>(this, enemy, slot, dashes));
      members.push_back(catalogueCast_.back().get());
    }
    Provider& made = provider(std::move(members), tagNum, pack.teamType());
    if (pack.bossPack()) made.boss_ = *pack.bossPack();
    made.setBgm(pack.bgmSoundKey, pack.annihilatedBgmSoundKey);
    return made;
  };
  const fight::FighterTeamProvider* zakoPack =
      zorq.enemyPackLibrary ? zorq.enemyPackLibrary->get(enemies::EnemyPackLibraryKey::ZAKO_A12) : nullptr;
  const fight::FighterTeamProvider* worldBoss =
      zorq.bossPackLibrary ? zorq.bossPackLibrary->get(enemies::BossPackLibraryKey::P1_AIR_10) : nullptr;
  const fight::FighterTeamProvider* strongBoss =
      zorq.bossPackLibrary ? zorq.bossPackLibrary->get(enemies::BossPackLibraryKey::P1_STRONG_AIR_LV_13) : nullptr;
  if (catalogueEnemies && zakoPack && worldBoss && strongBoss) {
    zakosOf = &catalogue(*zakoPack, side, false);
    bossTeams = {&catalogue(*worldBoss, 1, true), &catalogue(*strongBoss, 1, false)};
  } else {
    zakosOf = &provider({&person("SLIME", true), &person("GOBLIN", true)}, side, TeamType::ZAKO);
    Provider& boss = provider({&person("WYNTHIA", true)}, 1, TeamType::BOSS);
    boss.boss_ = fight::BossPackInfo{nullptr, nullptr, {"W_01_01_CLEAR"}, {{"WYNTHIA", 30}}, {}};
    boss.setBgm(&render::BgmLibraryKey::WYNTHIA_THEME, &render::BgmLibraryKey::FIGHT_WIN);
    bossTeams = {&boss};
  }
  Provider& zakos = *zakosOf;
  courses_.emplace("W_01_01", std::make_unique<Course>(&zakos, bossTeams, firstStageOf(zorq, "W_01_01")));
  courses_.emplace(std::string(fight::FightMode::FREE_BATTLE_COURSE),
                   std::make_unique<Course>(nullptr, std::vector<fight::FighterTeamProvider*>{},
                                            firstStageOf(zorq, fight::FightMode::FREE_BATTLE_COURSE)));
  std::vector<fight::TeamMember*> horde;
  for (int i = 0; i < 12; ++i) horde.push_back(&person("ZAKO_" + std::to_string(i), true));
  Provider& challengeZakos = provider(horde, 2, TeamType::ZAKO);
  courses_.emplace(std::string(fight::FightMode::CHALLENGE_MODE_COURSE),
                   std::make_unique<Course>(&challengeZakos, std::vector<fight::FighterTeamProvider*>{},
                                            firstStageOf(zorq, fight::FightMode::CHALLENGE_MODE_COURSE)));
  // A crowded quest's extra persons come after the rest, so that the usual cast keeps its slots;
  // the catalogue's pack of six fills a side of six itself.
  for (std::int32_t i = 2; i < questSide; ++i) {
    party.add(&person("ALLY_" + std::to_string(i), false));
    if (i >= static_cast<std::int32_t>(zakos.providers().size()))
      zakos.add(&person("MINOR_" + std::to_string(i), true));
  }
  facilitator_ = manager_[manager_.registAndGetId(this)];
  // Hits make live spots from the first step on, and effects' particles carry theirs.
  facilitator_->fight->hitServices = &hitServices_;
  facilitator_->fight->particleHitMarking = &particleMarking_;
}

DirectFight::~DirectFight() = default;

void DirectFight::step() {
  if (ended()) return;
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator_);
  if (recordCpuBrain_ && !cpuBrainRegister_) startCpuBrainRegister();
}

void DirectFight::recordCpuBrain(input::LegacyLog* into) {
  recordCpuBrain_ = true;
  if (into) recordLog_ = into;
  recordingServices_ = zorq_->controllerServices();
  recordingServices_.legacyCpuBrainLog = recordLog_;
}

void DirectFight::startCpuBrainRegister() {
  Owner* me = nullptr;
  for (Owner* o : ownersOnStage()) {
    if (o->ggetProvider() == static_cast<fight::UserPerson*>(human_)) me = o;
  }
  if (me == nullptr) return;
  Owner* nearest = nullptr;
  for (Owner* o : ownersOnStage()) {
    if (o->team == nullptr || me->team == nullptr || o->team->teamGroupNo == me->team->teamGroupNo) continue;
    if (!nearest || std::abs(o->p().x() - me->p().x()) < std::abs(nearest->p().x() - me->p().x()))
      nearest = o;
  }
  if (nearest == nullptr) return;
  cpuBrainRegister_ =
      std::make_unique<input::CpuBrainRegister>(*me, nearest, fight::OwnerBrainFight::instance());
  me->cpuBrainRegister = cpuBrainRegister_.get();
}

void DirectFight::draw(body::PersonBody& person) {
  if (ended()) return;
  fight::Fight& f = *facilitator_->fight;
  render::CameraR* camera = f.camera;
  render::ScrManagerFP* sm = f.sm();
  if (camera == nullptr || sm == nullptr) return;
  const sys::Graphic* shade = graphicOf("shade");
  for (Owner* o : ownersOnStage()) {
    const arithmetic::Dim3 p = o->p();
    if (shade) camera->drawAdditional(shade->scr, o->uniqueKeyShade, arithmetic::Dim3(p.x(), p.y(), 0), 1.0);
    const auto* fighter = dynamic_cast<const fight::Fighter*>(o);
    const motion::MotionSnap* snap = fighter ? fighter->motionSnap() : nullptr;
    if (snap) {
      lastSnaps_[o] = snap;
    } else if (const auto it = lastSnaps_.find(o); it != lastSnaps_.end()) {
      snap = it->second;
    }
    if (snap == nullptr || o->spaceState == nullptr) continue;
    const fight::SpaceState& space = *o->spaceState;
    const arithmetic::Dim3 stayAir =
        space.landingZ > 0 ? arithmetic::Dim3(0, 0, space.addDrawZforStayAir_P) : arithmetic::Dim3::ZERO;
    auto [toInfo, key] = camera->createRenderToInfoPlane(*o, o->uniqueKey, stayAir);
    if (const fight::UserPerson* user = fighter->userPerson()) toInfo.setMat(user->matType());
    render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(*o, toInfo);
    // Drawn as the fighter: its weapons and wings as its flags show them, under its part keys.
    snap->draw(person, {toInfo, key}, o->drawOwner(), *sm);
  }
}

bool DirectFight::ended() const {
  return facilitator_ == nullptr || facilitator_->end;
}

const std::vector<Owner*>& DirectFight::ownersOnStage() const {
  return facilitator_->fight->owners();
}

// FNV-1a over the fight's frame and, for each owner on stage in order, the
// bits of its position, its facing, its action's name and frame, and its HP.
std::uint64_t DirectFight::frameHash() const {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  const fight::Fight& f = *facilitator_->fight;
  mix(static_cast<std::uint64_t>(f.frame));
  for (const Owner* o : f.owners()) {
    const arithmetic::Dim3 p = o->p();
    mix(std::bit_cast<std::uint64_t>(p.x()));
    mix(std::bit_cast<std::uint64_t>(p.y()));
    mix(std::bit_cast<std::uint64_t>(p.z()));
    mix(o->isLeft() ? 1 : 0);
    const fight::ActionAlias* alias = o->actionAlias();
    for (char c : alias ? alias->nname() : std::string_view("-")) mix(static_cast<unsigned char>(c));
    mix(static_cast<std::uint64_t>(o->actionFrame()));
    mix(std::bit_cast<std::uint64_t>(o->hp()));
  }
  return h;
}

std::unique_ptr<fight::FightEventManager> DirectFight::createEventManager(fight::Facilitator& facilitator) {
  return std::make_unique<SampleEventManager>(this, &facilitator);
}

void DirectFight::teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& facilitator,
                                         std::string_view courseKey, const fight::FightFriend* chosen) {
  mode.teamStatePrepareAction(facilitator, *this, courseKey, chosen);
}

std::unique_ptr<fight::TransactionUser> DirectFight::fightTxUser() {
  return std::make_unique<TxUser>();
}

const fight::FightCourse* DirectFight::courseOf(std::string_view courseKey) {
  const auto it = courses_.find(courseKey);
  return it == courses_.end() ? nullptr : it->second.get();
}

const fight::FightFriend* DirectFight::selectedFriend() {
  return mode_->isQuest() ? friend_ : nullptr;
}

void DirectFight::playBgm(const render::BgmLibraryKey& key, double, double) {
  music_.emplace_back(key.name());
  core::log::write("fight: music " + std::string(key.name()));
}

// The direct fight does not offer to continue: the player declines.
void DirectFight::showContinueWindow() {
  facilitator_->loseFlag = true;
}

fight::FighterTeamProvider& DirectFight::user() {
  return *party_;
}

fight::TeamProvider& DirectFight::challengeModeUpsUnit() {
  return *challenger_;
}

std::unique_ptr<fight::TeamProvider> DirectFight::tutorialDemoUpsUnit(std::string_view personKey) {
  Person* demo = nullptr;
  for (auto& p : cast_) {
    if (p->key == personKey) demo = p.get();
  }
  if (demo == nullptr) demo = cast_.front().get();
  return std::make_unique<Provider>(std::vector<fight::TeamMember*>{demo}, 1, TeamType::TUTORIAL_DEMO_PLAYER);
}

std::unique_ptr<fight::PlayerState> DirectFight::createPlayerState(
    fight::Fight* fight, std::vector<std::unique_ptr<TeamState>> teamStates) {
  return std::make_unique<PlayerSide>(fight, std::move(teamStates));
}

// In a scripted fight the quest friend keeps to its script too.
void DirectFight::setAutoController(Owner& owner) {
  if (control_ == FightControl::SCRIPTED) return;
  if (auto* fighter = dynamic_cast<fight::Fighter*>(&owner))
    fighter->ssetFightControllerType(input::FightControllerType::AUTO);
}

fight::EventControllerSuppliers* DirectFight::eventControllerSuppliers() {
  return &zorq_->eventControllerSuppliers();
}

void DirectFight::playSe(std::string_view seKey) {
  if (const KelvaneSoundFP* se = zorq_->seAssets ? zorq_->seAssets->get(std::string(seKey)) : nullptr)
    se->playSE();
}

const sys::Graphic* DirectFight::graphicOf(std::string_view name) {
  return zorq_->graphicAssets ? zorq_->graphicAssets->get(std::string(name)) : nullptr;
}

const input::ControllerServices* DirectFight::controllerServices() const {
  return recordCpuBrain_ ? &recordingServices_ : &zorq_->controllerServices();
}

fight::FighterServices* DirectFight::fighterServices() {
  return &zorq_->fighterServices;
}

}  // namespace sys
