// Sections: the cast (persons, key scripts, team providers, free-battle slots)
// | the courses | the direct fight.
#include "boot/direct_fight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "actions/rows/fighter_action_library.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "boot/boot_settlement.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "course/course_library.h"
#include "course/dungeon.h"
#include "course/end_of_fight_settlement.h"
#include "course/event_manager.h"
#include "course/player_state.h"
#include "course/stage.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"
#include "media/in_out_manager_fp.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/owner/sample_person.h"
#include "fight/movement/space_state.h"
#include "fight/seams/user_person.h"
#include "input/key_state.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "motion/motion_snap.h"
#include "platform/waits.h"
#include "player/drops/drop_item.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/kinds/badge_item.h"
#include "player/record/ally_person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/hand_over.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/bgm_library.h"
#include "render/camera_r.h"
#include "render/effector_state.h"
#include "render/image_assets.h"
#include "render/scr_manager_fp.h"
#include "render/se_assets.h"
#include "actions/skills/skill_badge_auto_setter.h"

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

}  // namespace

// An enemy of the catalogue in the cast: its own fighter (the enemy person's), steered as the
// cast is.
struct DirectFight::CatalogueEnemy final : fight::TeamMember {
  CatalogueEnemy(DirectFight* screen, enemies::EnemyPerson* person, std::int32_t slot)
      : screen(screen), person(person), slot(slot) {}
  std::unique_ptr<Owner> createOwner(fight::Fight* fight, const TeamType& teamType) override {
    return screen->steer(person->createOwner(fight, teamType), slot, person->enemyKey(), person);
  }
  DirectFight* screen;
  enemies::EnemyPerson* person;
  std::int32_t slot;
};

// An enemy of the cast: a sample person that is also a member of its team, and makes its fighter
// as a person does, then hands it to its steering. One named after a person of the catalogue
// fights in that person's body and stance (and is drawn in its pictures); the others in Aria's.
struct DirectFight::Person final : fight::SamplePerson, fight::TeamMember {
  Person(DirectFight* screen, std::string name, bool enemy, std::int32_t slot, const body::BodyType* bodyType,
         const player::Person* catalogued)
      : SamplePerson(name, bodyType, catalogued ? catalogued->body.bodySize : &castBodySize()),
        screen(screen),
        slot(slot) {
    this->enemy = enemy;
    if (catalogued) boy = catalogued->key->isBoyAction;
    if (enemy) enemyKeyName = key;
    // A few levels below the player's side (its characters are at level 10), as a course's enemies
    // are below the party meant to clear it: at level 1 they fell to the characters' first blows,
    // and at the characters' own level the party, whose set skills spend its mental while the
    // enemies' plain blows spend none, lost the boss of the quest as often as not.
    level = kCastLevel;
  }
  static constexpr std::int32_t kCastLevel = 6;
  std::unique_ptr<Owner> createOwner(fight::Fight* fight, const TeamType& teamType) override {
    return screen->steer(fight::UserPerson::createOwner(fight, teamType), slot, key, this);
  }
  const fight::DropItemPack* ggetDownDropItemPack() const override {
    return enemy ? screen->enemyDownDrops : nullptr;
  }
  const fight::DropItemPack* ggetDeadDropItemPack() const override {
    return enemy ? screen->enemyDeadDrops : nullptr;
  }
  DirectFight* screen;
  std::int32_t slot;
};

// A place of the player's side: an owned character, whose fighter the cast's steering takes.
struct DirectFight::Member final : fight::TeamMember {
  Member(DirectFight* screen, player::AllyPerson* ups, std::int32_t slot) : screen(screen), ups(ups), slot(slot) {}
  std::unique_ptr<Owner> createOwner(fight::Fight* fight, const TeamType& teamType) override {
    return screen->steer(ups->createOwner(fight, teamType), slot, ups->personKey(), ups);
  }
  DirectFight* screen;
  player::AllyPerson* ups;
  std::int32_t slot;
};

// The player's selected party on stage: its characters as the cast's members, so the cast's
// steering takes their fighters; its tag count.
struct DirectFight::PartyOnStage final : fight::FighterTeamProvider {
  explicit PartyOnStage(DirectFight* screen) : screen(screen) {}
  std::int32_t tagNum() const override { return screen->player_->tagNum(); }
  void ssetTagNum(std::int32_t tagNum) override { screen->player_->ssetTagNum(tagNum); }
  std::vector<fight::TeamMember*> providers() const override {
    std::vector<fight::TeamMember*> out;
    const player::Party* party = screen->player_->partyBox.selectedParty();
    if (party == nullptr) return out;
    for (const auto& ups : party->members)
      if (Member* m = screen->memberOf(ups.get())) out.push_back(m);
    out.insert(out.end(), screen->crowd_.begin(), screen->crowd_.end());
    return out;
  }
  const TeamType& teamType() const override { return TeamType::QUEST_PLAYER; }
  DirectFight* screen;
};

DirectFight::Member* DirectFight::memberOf(const player::AllyPerson* ups) const {
  for (const auto& m : members_)
    if (m->ups == ups) return m.get();
  return nullptr;
}

std::unique_ptr<Owner> DirectFight::steer(std::unique_ptr<Owner> owner, std::int32_t slot,
                                          std::string_view personKey, const fight::UserPerson* person) {
  if (control_ != FightControl::SCRIPTED) {
    if (control_ == FightControl::PLAYED && person == human_) {
      static_cast<fight::Fighter&>(*owner).ssetFightControllerType(input::FightControllerType::KEYJOY);
    }
    return owner;
  }
  // The script is the fighter's own controller, in place of the CPU brain.
  KeyScript script = scripts_ ? scripts_(personKey, slot) : KeyScript();
  if (!script) script = roundScript(slot);
  owner->keyState = std::make_unique<input::KeyState>(
      owner.get(), std::make_shared<ScriptedController>(std::move(script), owner.get()));
  return owner;
}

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
  // a standing fighter's reach inside the screen's sides. The farthest reach is the kick of the
  // largest body (Flade's size): its foot's pivot 600 world units ahead of its feet and the shoe's
  // picture some 130 beyond, so the walls (the world's side limit inside the realm given here)
  // stand 730 in from the screen's sides, or on the floor's own ends where those are farther in.
  // The lanes are the stage's own. Without the stage, a one-screen floor of our own
  // (7200 x 4000), whose lanes show the far lane's feet some 306 units down and the near lane's
  // shadow above the bottom.
  static constexpr double kScreenWidth = 7200;
  static constexpr double kReach = 730;
  static constexpr double kWallReach = kReach - fight::WorldState::SIDE_LIMIT;
  std::array<double, 2> xRealm() const override {
    if (!stage_) return {kWallReach, kScreenWidth - kWallReach};
    const double screenRight = std::min(stage_->width, kScreenWidth);
    return {std::max(stage_->xRealm[0], kWallReach), std::min(stage_->xRealm[1], screenRight - kWallReach)};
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

}  // namespace

// ---------------------------------------------------------------- the direct fight

DirectFight::Person& DirectFight::person(const std::string& name, bool enemy) {
  const body::BodyType* bodyType =
      zorq_->bodyTypeLibrary ? zorq_->bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(name);
  const player::Person* catalogued = key && zorq_->personLibrary ? zorq_->personLibrary->get(key) : nullptr;
  cast_.push_back(std::make_unique<Person>(this, name, enemy, nextSlot_++, bodyType, catalogued));
  return *cast_.back();
}

// A character of the person at level 10 with its starting skills, set by the automatic setter,
// in the direct fight's own player's record.
DirectFight::Member& DirectFight::ally(const player::PersonLibraryKey& key) {
  const player::Person* person = zorq_->personLibrary ? zorq_->personLibrary->get(key) : nullptr;
  if (person == nullptr) throw core::IllegalStateException("the direct fight needs the person " + key.toString());
  std::shared_ptr<player::AllyPerson> ups = player::AllyPerson::allyPerson(player_, person);
  ups->growth() = player::UpsGrowth(1000.0, ups->growth().levelOfExp(1000.0));
  player::PlayerServices& services = player::PlayerServices::current();
  ups->skillInit(services);
  // The cast's starting skills are no news to show.
  if (services.handOver) player::SkillLearnDialogDatas::removePersonOf(services.handOver->skillLearnDialogDataQueue(), *person);
  if (zorq_->skillBadgeAutoSetter) zorq_->skillBadgeAutoSetter->execAutoSet(*ups);
  player_->characterBox.regist(ups);
  members_.push_back(std::make_unique<Member>(this, ups.get(), nextSlot_++));
  return *members_.back();
}

const body::BodySize& DirectFight::castBodySize() {
  return body::BodySize::ARIA_SIZE;
}

namespace {
const actions::FighterActionLibrary* castLibrary(const ZorqSystem& zorq, const body::BodySize* size) {
  const body::BodyType* bodyType =
      zorq.bodyTypeLibrary ? zorq.bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  return bodyType ? bodyType->fighterActionLibrary.get(size) : nullptr;
}
}  // namespace

// The enemies' body and the bodies of the persons' three sizes.
bool DirectFight::castLoaded(const ZorqSystem& zorq) {
  for (const body::BodySize* size : {&castBodySize(), &body::BodySize::FLARE_SIZE, &body::BodySize::FLADE_SIZE}) {
    const actions::FighterActionLibrary* library = castLibrary(zorq, size);
    if (!library || !library->iisLoaded()) return false;
  }
  return true;
}

plat::Task<> DirectFight::loadCast(ZorqSystem* zorq) {
  body::BodyType* bodyType =
      zorq->bodyTypeLibrary ? zorq->bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  if (bodyType == nullptr) co_return;
  // The boot has prepared the persons' sizes already; loading a loaded size does nothing.
  for (const body::BodySize* size : {&castBodySize(), &body::BodySize::FLARE_SIZE, &body::BodySize::FLADE_SIZE}) {
    auto load = bodyType->loadIfNotLoaded(zorq->bodyLoadContext(), size, {});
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
      services_(player::PlayerServices::current()),
      playerSide_(services_),
      saves_(std::make_unique<BootSettlementSaves>(zorq)),
      ownRecord_(zorq.usr() ? nullptr : std::make_unique<player::User>()),
      player_(ownRecord_ ? ownRecord_.get() : zorq.usr()),
      manager_(&zorq) {
  services_.currentUser = [this] { return player_; };
  settlement_ = std::make_unique<course::EndOfFightSettlement>(services_, saves_.get());
  music_.reserve(8);
  const auto provider = [this](std::vector<fight::TeamMember*> persons, std::int32_t tagNum,
                               const TeamType& type) -> Provider& {
    providers_.push_back(std::make_unique<Provider>(std::move(persons), tagNum, type));
    return static_cast<Provider&>(*providers_.back());
  };
  using K = player::PersonLibraryKey;
  Member& aria = ally(K::ARIA);
  Member& flade = ally(K::FLADE);
  human_ = aria.ups;
  const std::int32_t side = std::max<std::int32_t>(questSide, 1);
  // The player's parties, as the first-character and party screens would leave them.
  player_->partyBox = player::PartyBox::partyBox(
      {player::Party::party("PARTY 01", side, {player_->characterBox.shared(K::ARIA), player_->characterBox.shared(K::FLADE)})});
  party_ = std::make_unique<PartyOnStage>(this);
  (void)aria;
  (void)flade;
  providers_.push_back(std::make_unique<Friend>(&ally(K::RIONA)));
  friend_ = static_cast<fight::FightFriend*>(providers_.back().get());
  Member& lily = ally(K::LILY);
  challenger_ = &provider({&lily}, 1, TeamType::CHALLENGE_MODE_FIGHTER);
  if (&mode == &fight::FightMode::CHALLENGE_MODE) human_ = lily.ups;
  for (std::int32_t i = 1; i <= 2; ++i) {
    Member& player = ally(i == 1 ? K::EARTH : K::AIR);
    if (i == 1 && mode.isFreeBattle()) human_ = player.ups;
    freeBattleUnits_.push_back(std::make_unique<FreeBattleSlot>(&player, i));
    freeBattleSlots_.push_back(freeBattleUnits_.back().get());
  }
  // The quest course: two minor enemies at a time (the dark twins, Lain and Laina, as the
  // strong-person courses field persons), then a boss with music and rewards; or, when asked for
  // (and the enemy libraries are loaded), the catalogue's minor enemies, two at a time, then its
  // world-1 boss and a strong boss of star rank 300, each with its pack's events and music.
  Provider* zakosOf = nullptr;
  std::vector<fight::FighterTeamProvider*> bossTeams;
  const auto catalogue = [&](const fight::FighterTeamProvider& pack, std::int32_t tagNum) -> Provider& {
    std::vector<fight::TeamMember*> members;
    for (fight::TeamMember* m : pack.providers()) {
      auto* enemy = dynamic_cast<enemies::EnemyPerson*>(m);
      if (enemy == nullptr) continue;
      catalogueCast_.push_back(std::make_unique<CatalogueEnemy>(this, enemy, nextSlot_++));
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
    zakosOf = &catalogue(*zakoPack, side);
    bossTeams = {&catalogue(*worldBoss, 1), &catalogue(*strongBoss, 1)};
  } else {
    zakosOf = &provider({&person("LAIN", true), &person("LAINA", true)}, side, TeamType::ZAKO);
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
  // the extra characters are the persons not cast yet, and a crowd bigger than the catalogue's
  // cast (the benchmarks' 24 a side) is made up with sample persons.
  const K* extras[] = {&K::FLARE, &K::NAVY, &K::LIGHTPEL, &K::LAIN, &K::LAINA};
  for (std::int32_t i = 2; i < questSide; ++i) {
    if (i - 2 < static_cast<std::int32_t>(std::size(extras))) {
      ally(*extras[i - 2]);
      player_->partyBox.selectedParty()->members.push_back(player_->characterBox.shared(*extras[i - 2]));
    } else {
      crowd_.push_back(&person("ALLY_" + std::to_string(i), false));
    }
    if (i >= static_cast<std::int32_t>(zakos.providers().size()))
      zakos.add(&person("MINOR_" + std::to_string(i), true));
  }
  if (const player::DropItemPackLibrary* drops = zorq.dropItemPackLibrary) {
    enemyDownDrops = drops->get(player::DropItemPackLibraryKey::DAMAGE_COIN_PACK_LV9);
    enemyDeadDrops = drops->get(player::DropItemPackLibraryKey::DEAD_EXP_PACK_LV1);
  }
  facilitator_ = manager_[manager_.registAndGetId(this)];
  // Hits make live spots from the first step on, and effects' particles carry theirs.
  facilitator_->fight->hitServices = &hitServices_;
  facilitator_->fight->particleHitMarking = &particleMarking_;
}

DirectFight::~DirectFight() = default;

void DirectFight::step() {
  if (ended()) return;
  // As the fight page does when a fight starts: the selected course's music.
  if (!courseMusicStarted_) {
    courseMusicStarted_ = true;
    const course::Course* row =
        zorq_->courseLibrary ? zorq_->courseLibrary->courseOf(selectedCourseKey()) : nullptr;
    if (row && row->bgmSoundKey) playBgm(*row->bgmSoundKey, 1.0, 0.9);
  }
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator_);
  if (recordCpuBrain_) cpuBrainRecording_.check(*facilitator_->fight);
}

void DirectFight::recordCpuBrain(input::LegacyLog* into) {
  recordCpuBrain_ = true;
  if (into) recordLog_ = into;
  cpuBrainRecording_.recordInto(zorq_->controllerServices(), *recordLog_);
}

// The body of the catalogue's person behind the fighter (an owned character, or an enemy that
// is one of the persons), once its pictures are loaded; else the one given.
body::PersonBody& DirectFight::bodyToDraw(const fight::Fighter* fighter, body::PersonBody& fallback) {
  const fight::UserPerson* user = fighter ? fighter->userPerson() : nullptr;
  const player::PersonLibraryKey* key = user ? player::PersonLibraryKey::valueOf(user->personKey()) : nullptr;
  player::Person* row = key && zorq_->personLibrary ? zorq_->personLibrary->get(key) : nullptr;
  if (row == nullptr || row->body.ppiMap.Count() == 0 || row->body.bodySize != user->bodySize()) return fallback;
  return row->body;
}

void DirectFight::draw(body::PersonBody& person) {
  if (ended()) return;
  // Each body in its catalogue person's pictures, the others in `person`'s.
  struct Pictures final : Pages::FighterPictures {
    Pictures(DirectFight& df, body::PersonBody& fallback) : df(df), fallback(fallback) {}
    const sys::Graphic* graphicOf(std::string_view name) override { return df.graphicOf(name); }
    body::PersonBody* bodyOf(const fight::Fighter& fighter) override { return &df.bodyToDraw(&fighter, fallback); }
    DirectFight& df;
    body::PersonBody& fallback;
  } pictures(*this, person);
  drawing_.drawAll(*facilitator_->fight, pictures);
}

const fight::WinOrLose* DirectFight::outcome() const {
  const auto* events =
      facilitator_ ? dynamic_cast<const course::EventManager*>(facilitator_->eventManager.get()) : nullptr;
  return events ? events->outcome : nullptr;
}

std::string DirectFight::headline() const {
  const fight::WinOrLose* w = outcome();
  if (w == nullptr) return "";
  fight::HeadlineFacts facts;
  const fight::Fight& f = *facilitator_->fight;
  if (f.worldState) {
    for (const TeamState* ts : f.worldState->playerTeamStates())
      if (ts->rankingForFreeBattle == 1) facts.firstRankedPlayerNumber = ts->teamIndexForFreeBattle;
  }
  if (facilitator_->challengeModeManager)
    facts.challengeModeOvercomeCount = facilitator_->challengeModeManager->overcomeCount;
  return w->textAction(facts);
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
  return std::make_unique<course::EventManager>(facilitator, settlement_.get());
}

void DirectFight::teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& facilitator,
                                         std::string_view courseKey, const fight::FightFriend* chosen) {
  mode.teamStatePrepareAction(facilitator, *this, courseKey, chosen);
}

bool DirectFight::playerHoldsBadge(const fight::DropItem& badgeItem) {
  const auto* drop = dynamic_cast<const player::DropItem*>(&badgeItem);
  const auto* badge = drop ? dynamic_cast<const player::BadgeItem*>(&drop->dropped()) : nullptr;
  return badge && playerSide_.playerHoldsBadge(badge->badgeKey());
}

std::unique_ptr<fight::TransactionUser> DirectFight::fightTxUser() {
  return playerSide_.fightTxUser();
}

void DirectFight::countBossDefeat(std::string_view enemyKey) {
  playerSide_.countBossDefeat(selectedCourseKey(), enemyKey);
}

const fight::FightCourse* DirectFight::courseOf(std::string_view courseKey) {
  const auto it = courses_.find(courseKey);
  return it == courses_.end() ? nullptr : it->second.get();
}

const fight::FightFriend* DirectFight::selectedFriend() {
  return mode_->isQuest() ? friend_ : nullptr;
}

void DirectFight::playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) {
  // Recorded and written without a text on the heap: the music changes in a steady frame.
  music_.emplace_back(key.name());
  char line[160];
  const std::string_view name = key.name();
  std::snprintf(line, sizeof line, "fight: music %.*s", static_cast<int>(name.size()), name.data());
  core::log::write(line);
  if (zorq_->audioManager)
    zorq_->audioManager->PlayBGM(&key, static_cast<float>(volumeRate), static_cast<float>(fadeSpeedRate));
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
  Member* demo = nullptr;
  for (auto& m : members_) {
    if (m->ups->personKey() == personKey) demo = m.get();
  }
  if (demo == nullptr) demo = members_.front().get();
  return std::make_unique<Provider>(std::vector<fight::TeamMember*>{demo}, 1, TeamType::TUTORIAL_DEMO_PLAYER);
}

std::unique_ptr<fight::PlayerState> DirectFight::createPlayerState(
    fight::Fight* fight, std::vector<std::unique_ptr<TeamState>> teamStates) {
  return std::make_unique<course::PlayerState>(fight, std::move(teamStates));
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
  return cpuBrainRecording_.controllerServices(&zorq_->controllerServices());
}

fight::FighterServices* DirectFight::fighterServices() {
  return &zorq_->fighterServices;
}

}  // namespace sys
