// Sections: the cast (persons, key scripts, team providers, free-battle slots)
// | the courses | the direct fight.
#include "harness/direct_fight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "actions/rows/fighter_action_library.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/per_boot.h"
#include "course/course_library.h"
#include "course/course_state.h"
#include "course/end_of_fight_settlement.h"
#include "course/event_manager.h"
#include "course/player_state.h"
#include "enemies/enemy_library.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/seams/user_person.h"
#include "input/key_state.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/motion_snap.h"
#include "net/settlement_save_requests.h"
#include "platform/waits.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person_library.h"
#include "player/drops/drop_item.h"
#include "player/kinds/badge_item.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/tutorial_demo_ups_unit.h"
#include "player/record/user.h"
#include "render/bgm_library.h"
#include "render/camera_r.h"
#include "render/effector_state.h"
#include "render/image_assets.h"
#include "render/scr_manager_fp.h"
#include "render/se_assets.h"
#include "ui/fight/team_units.h"
#include "ui/framework/view_param.h"
#include "ui/home/first_run_pages.h"

namespace sys {

using fight::Owner;
using fight::TeamState;
using fight::TeamType;

// ---------------------------------------------------------------- the cast

namespace {

constexpr std::uint32_t bit(input::KeyIndex key) {
  return keyBit(key);
}

// Runs towards `forward`: a tap, a pause and the key held from then on (the double press that
// starts a run), tapped again each second so that a run a blow has stopped starts again.
std::uint32_t run(std::int32_t frame, input::KeyIndex forward) {
  const std::int32_t t = frame % 30;
  return t == 1 || t == 2 ? 0u : bit(forward);
}

// A four-second round, shifted by the fighter's slot: stand, walk towards the
// nearest opponent (into its lane at first), punch twice, kick, stand, step
// back, jump (both attack keys at once) while stepping back. More forward than
// back, so the two sides meet and trade blows. An enemy's round is a second
// longer, the second spent standing: a course's enemies are there to be beaten
// by a party of the course's level. An opponent far down the stage (a course's
// stage is several screens wide) is run at first, into its lane. Once the
// course step is won, the player's fighters run out at the right wall.
KeyScript roundScript(std::int32_t slot, bool enemy) {
  const std::int32_t round = enemy ? 150 : 120;
  const std::int32_t idle = round - 120;
  const std::int32_t shift = (slot * 37) % round;
  return [=](std::int32_t frame, const ScriptedOpponent& opponent) -> std::uint32_t {
    if (opponent.walkOut) return run(frame, input::KeyIndex::RIGHT);
    const input::KeyIndex forward = opponent.dx >= 0 ? input::KeyIndex::RIGHT : input::KeyIndex::LEFT;
    const input::KeyIndex back = opponent.dx >= 0 ? input::KeyIndex::LEFT : input::KeyIndex::RIGHT;
    // Within this much across the lane counts as the same lane.
    constexpr double kLane = 40;
    const std::uint32_t lane = opponent.dy > kLane    ? bit(input::KeyIndex::DOWN)
                               : opponent.dy < -kLane ? bit(input::KeyIndex::UP)
                                                      : 0u;
    // Farther than this along the lane is more than a few steps away.
    constexpr double kFar = 1500;
    if (std::abs(opponent.dx) > kFar) return run(frame, forward) | lane;
    const std::int32_t t = (frame + shift) % round - idle;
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

// A place of the player's side: an owned character.
struct DirectFight::Member final {
  player::AllyPerson* ups;
};

// The player's selected party on stage: its characters, then the caller's crowd.
struct DirectFight::PartyOnStage final : fight::FighterTeamProvider {
  explicit PartyOnStage(DirectFight* screen) : screen(screen) {}
  std::int32_t tagNum() const override { return screen->player_->tagNum(); }
  void ssetTagNum(std::int32_t tagNum) override { screen->player_->ssetTagNum(tagNum); }
  std::vector<fight::TeamMember*> providers() const override {
    std::vector<fight::TeamMember*> out = screen->player_->providers();
    if (screen->quest_) out.insert(out.end(), screen->quest_->allies.begin(), screen->quest_->allies.end());
    return out;
  }
  const TeamType& teamType() const override { return TeamType::QUEST_PLAYER; }
  DirectFight* screen;
};

void DirectFight::steerOwner(Owner& owner, std::int32_t slot, std::string_view personKey,
                             const fight::UserPerson* person) {
  if (control_ != FightControl::SCRIPTED) {
    if (control_ == FightControl::PLAYED && person != nullptr && person == human_) {
      static_cast<fight::Fighter&>(owner).ssetFightControllerType(input::FightControllerType::KEYJOY);
    }
    return;
  }
  // The script is the fighter's own controller, in place of the CPU brain.
  KeyScript script = scripts_ ? scripts_(personKey, slot) : KeyScript();
  if (!script) script = roundScript(slot, person != nullptr && person->isEnemyPerson());
  owner.keyState = std::make_unique<input::KeyState>(
      &owner, std::make_shared<ScriptedController>(std::move(script), &owner));
}

// Every fighter the mode's set-up made, the player side's teams first, then each course step's
// teams in step order: each is handed to its steering once, in that order (its slot).
void DirectFight::steerAll(fight::Fight& fight) {
  if (fight.worldState == nullptr) return;
  const auto steerTeam = [&](const TeamState* ts) {
    if (ts == nullptr) return;
    for (Owner* o : ts->all) {
      if (o == nullptr) continue;
      const auto* fighter = dynamic_cast<const fight::Fighter*>(o);
      const fight::UserPerson* user = fighter ? fighter->userPerson() : nullptr;
      const std::string_view key =
          user == nullptr ? std::string_view() : user->isEnemyPerson() ? user->enemyKey() : user->personKey();
      steerOwner(*o, nextSlot_++, key, user);
    }
  };
  for (const TeamState* ts : fight.worldState->playerTeamStates()) steerTeam(ts);
  auto* world = dynamic_cast<fight::CourseWorldState*>(fight.worldState.get());
  auto* course = world ? dynamic_cast<course::CourseState*>(world->courseState.get()) : nullptr;
  if (course == nullptr) return;
  for (const auto& step : course->stepStates) {
    for (const TeamState* ts : step->zakoTeamStates()) {
      steerTeam(ts);
      if (ts == nullptr) continue;
      // A queue keeps its team's size: one fighter out for each fresh one in.
      SeenQueue& seen = seenQueues_.emplace_back();
      seen.team = ts;
      seen.owners.reserve(2 * ts->all.size() + 8);
    }
    for (const TeamState* ts : step->bossTeamStates()) steerTeam(ts);
  }
}

// A challenge's minor enemy that is out comes round again as a fresh owner, waiting in its team:
// it follows a script too, the next slot's, before it comes on.
void DirectFight::steerNewcomers() {
  if (facilitator_->fight->worldState == nullptr) return;
  for (const TeamState* ts : facilitator_->fight->worldState->currentZakoTeamStates()) {
    auto seen = std::find_if(seenQueues_.begin(), seenQueues_.end(),
                             [ts](const SeenQueue& q) { return q.team == ts; });
    if (seen != seenQueues_.end()) {
      if (seen->owners == ts->remainings) continue;
      seen->owners = ts->remainings;
    }
    for (Owner* o : ts->remainings) {
      const auto* keys = dynamic_cast<const input::KeyState*>(o->keyState.get());
      if (keys && dynamic_cast<const ScriptedController*>(keys->controller.get())) continue;
      const auto* fighter = dynamic_cast<const fight::Fighter*>(o);
      const fight::UserPerson* user = fighter ? fighter->userPerson() : nullptr;
      steerOwner(*o, nextSlot_++, user ? user->enemyKey() : std::string_view(), user);
    }
  }
}

namespace {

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

}  // namespace

// ---------------------------------------------------------------- the direct fight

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
  members_.push_back(std::make_unique<Member>(Member{ups.get()}));
  return *members_.back();
}

DirectFight::DirectFight(const fight::FightMode& mode, std::uint64_t seed, ZorqSystem& zorq,
                         FightControl control, std::int32_t questSide, ScriptChoice scripts,
                         const Quest* quest)
    : mode_(&mode),
      zorq_(&zorq),
      control_(control),
      scripts_(std::move(scripts)),
      random_(seed),
      services_(player::PlayerServices::current()),
      playerSide_(services_),
      saves_(std::make_unique<net::SettlementSaveRequests>(zorq.saveManager, zorq.io,
                                                                 zorq.legacyCpuBrainLog)),
      ownRecord_(zorq.usr() ? nullptr : std::make_unique<player::User>()),
      player_(ownRecord_ ? ownRecord_.get() : zorq.usr()),
      quest_(quest),
      manager_(&zorq) {
  services_.currentUser = [this] { return player_; };
  settlement_ = std::make_unique<course::EndOfFightSettlement>(services_, saves_.get());
  music_.reserve(8);
  using K = player::PersonLibraryKey;
  Member& aria = ally(K::ARIA);
  ally(K::FLADE);
  human_ = aria.ups;
  const std::int32_t side = std::max<std::int32_t>(questSide, 1);
  // The player's parties, as the first-character and party screens would leave them.
  player_->partyBox = player::PartyBox::partyBox(
      {player::Party::party("PARTY 01", side, {player_->characterBox.shared(K::ARIA), player_->characterBox.shared(K::FLADE)})});
  party_ = std::make_unique<PartyOnStage>(this);
  friend_ = std::make_unique<Friend>(ally(K::RIONA).ups);
  ally(K::LILY);
  ally(K::EARTH);
  ally(K::AIR);
  // What the preparation screens hand the fight, as they would fill it: the free battle's two
  // units (Earth, the player's, and Air), the challenger Lily, the demo's Aria. What a screen has
  // filled already stays.
  Pages::ViewParam* handOver = zorq.viewParam;
  if (handOver == nullptr) throw core::IllegalStateException("the direct fight needs the screen hand-over state");
  if (mode.isFreeBattle() && handOver->freeBattleUpsUnits.empty()) {
    const input::FightControllerType& first =
        control == FightControl::PLAYED ? input::FightControllerType::KEYJOY : input::FightControllerType::AUTO;
    handOver->freeBattleUpsUnits = {
        std::make_shared<Pages::FreeBattleUpsUnit>(1, player_->characterBox.shared(K::EARTH), first, ""),
        std::make_shared<Pages::FreeBattleUpsUnit>(2, player_->characterBox.shared(K::AIR),
                                                   input::FightControllerType::AUTO, "")};
    filledFreeBattle_ = true;
  }
  if (&mode == &fight::FightMode::CHALLENGE_MODE && !handOver->challengeModeUpsUnit) {
    handOver->challengeModeUpsUnit = std::make_shared<Pages::ChallengeModeUpsUnit>(player_->characterBox.shared(K::LILY));
    filledChallenger_ = true;
  }
  if (mode.isTutorialDemo() && handOver->demoPersonKey == nullptr) {
    handOver->demoPersonKey = &K::ARIA;
    filledDemo_ = true;
  }
  if (mode.isFreeBattle()) {
    freeBattleUnits_ = handOver->freeBattleUpsUnits;
    for (const auto& unit : freeBattleUnits_) {
      freeBattleSlots_.push_back(unit.get());
      const auto* slot = dynamic_cast<const Pages::FreeBattleUpsUnit*>(unit.get());
      if (slot && slot->playerNumber == 1) human_ = slot->ups.get();
    }
  }
  if (&mode == &fight::FightMode::CHALLENGE_MODE) {
    challenger_ = handOver->challengeModeUpsUnit;
    if (const auto* unit = dynamic_cast<const Pages::ChallengeModeUpsUnit*>(challenger_.get()))
      human_ = unit->ups.get();
  }
  // A crowded quest's extra characters are the persons not cast yet, in the places its caller's
  // crowd leaves.
  const K* extras[] = {&K::FLARE, &K::NAVY, &K::LIGHTPEL, &K::LAIN, &K::LAINA};
  const auto crowd = quest ? static_cast<std::int32_t>(quest->allies.size()) : 0;
  for (std::int32_t i = 2; i < questSide - crowd && i - 2 < static_cast<std::int32_t>(std::size(extras)); ++i) {
    ally(*extras[i - 2]);
    player_->partyBox.selectedParty()->members.push_back(player_->characterBox.shared(*extras[i - 2]));
  }
  facilitator_ = manager_[manager_.registAndGetId(this)];
}

// What the fight filled in of the hand-over state goes with it, so that the next fight's
// preparation starts afresh.
DirectFight::~DirectFight() {
  Pages::ViewParam* handOver = zorq_->viewParam;
  if (handOver == nullptr) return;
  if (filledFreeBattle_ && handOver->freeBattleUpsUnits == freeBattleUnits_) handOver->freeBattleUpsUnits.clear();
  if (filledChallenger_ && handOver->challengeModeUpsUnit == challenger_) handOver->challengeModeUpsUnit.reset();
  if (filledDemo_) handOver->demoPersonKey = nullptr;
}

void DirectFight::step() {
  if (ended()) return;
  // As the fight page does when a fight starts: the selected course's music.
  if (!courseMusicStarted_) {
    courseMusicStarted_ = true;
    const course::Course* row = zorq_->courseOf(selectedCourseKey());
    if (row && row->bgmSoundKey) playBgm(*row->bgmSoundKey, 1.0, 0.9);
  }
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator_);
  // Before the newcomers' first frame.
  if (control_ == FightControl::SCRIPTED) steerNewcomers();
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
  if (facilitator.fight) steerAll(*facilitator.fight);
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
  if (quest_ && quest_->course && courseKey == kQuestCourse) return quest_->course;
  return zorq_->courseOf(std::string(courseKey));
}

std::string DirectFight::selectedCourseKey() {
  if (mode_->isFreeBattle()) return std::string(fight::FightMode::FREE_BATTLE_COURSE);
  if (mode_ == &fight::FightMode::CHALLENGE_MODE) return std::string(fight::FightMode::CHALLENGE_MODE_COURSE);
  if (mode_->isTutorialDemo()) return FightCast::demoCourseOf(demoPersonKey());
  return std::string(kQuestCourse);
}

const fight::FightFriend* DirectFight::selectedFriend() {
  return mode_->isQuest() ? friend_.get() : nullptr;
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
  if (!challenger_) throw core::IllegalStateException("a challenge needs its challenger's unit");
  return *challenger_;
}

std::string DirectFight::demoPersonKey() {
  const Pages::ViewParam* handOver = zorq_->viewParam;
  return handOver && handOver->demoPersonKey ? std::string(handOver->demoPersonKey->name()) : "ARIA";
}

std::unique_ptr<fight::TeamProvider> DirectFight::tutorialDemoUpsUnit(std::string_view personKey) {
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(personKey);
  if (key == nullptr) throw core::IllegalArgumentException("no demo person " + std::string(personKey));
  auto unit = std::make_unique<player::TutorialDemoUpsUnit>(services_, *key);
  // The demo's character: in a played demo, the fighter the keyboard steers.
  demoUps_ = unit->ups;
  if (mode_->isTutorialDemo()) human_ = demoUps_.get();
  return unit;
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
