/*
 * Feeds the fight page from the system object and holds it back until the fight's data is there.
 * iisLoaded drives the preparation: start launches the loads once, givePartyIfNone completes the
 * player's record and the hand-over once, and courseStagesLoaded then fetches the stages of the
 * course that handOverCourseKey reads from that hand-over. These steps are const methods over
 * mutable members, so asking about readiness also moves the work on. Picture, graphic and sound
 * lookups tolerate an absent library, while the challenge and demo units throw.
 */
#include "boot/fight_page_services.h"

#include "platform/adverts.h"

#include "actions/skills/skill_badge_auto_setter.h"
#include "body/body_size.h"
#include "body/body_type_library.h"
#include "boot/fight_cast.h"
#include "boot/zorq_system.h"
#include "core/exceptions.h"
#include "course/course.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/fighter.h"
#include "fight/seams/user_person.h"
#include "input/fight_controller_type.h"
#include "media/graphic.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person_library.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/player_services.h"
#include "player/record/tutorial_demo_ups_unit.h"
#include "player/record/user.h"
#include "render/image_assets.h"
#include "render/se_assets.h"
#include "ui/fight/team_units.h"
#include "ui/framework/view_param.h"

namespace sys {

bool GameFightPageServices::checkIDFA() {
  return adverts && adverts->trackingAllowed();
}

// settlement_ is handed the address of saves_, so saves_ has to stay declared before it: members
// are built in declaration order and destroyed in reverse.
GameFightPageServices::GameFightPageServices(ZorqSystem& zorq, std::uint64_t seed, bool loadBrain)
    : zorq_(zorq),
      seed_(seed),
      loadBrain_(loadBrain),
      saves_(zorq.saveManager, zorq.io, zorq.legacyCpuBrainLog),
      settlement_(player::PlayerServices::current(), &saves_) {}

GameFightPageServices::~GameFightPageServices() = default;

// Does nothing until the system object itself is loaded, so iisLoaded calls it on each poll;
// started_ then keeps the tasks from being launched twice.
void GameFightPageServices::start() const {
  if (started_ || !zorq_.iisLoaded()) return;
  started_ = true;
  castLoading_ = zorq_.io->startTask(FightCast::loadCast(&zorq_));
  if (loadBrain_) brainLoading_ = zorq_.io->startTask(FightCast::loadRecordedBrain(&zorq_));
  // The member is assigned before its init task starts, because that task works on fallback_
  // itself; a later assignment would replace the body being loaded.
  fallback_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &FightCast::castBodySize());
  fallbackLoading_ =
      zorq_.io->startTask(fallback_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
}

bool GameFightPageServices::iisLoaded() const {
  start();
  if (!started_ || !castLoading_.done() || !fallbackLoading_.done()) return false;
  if (loadBrain_ && !brainLoading_.done()) return false;
  // The cast load is never restarted, so a failure keeps the page waiting, and failure() tells
  // this apart from a load still running. The fallback is not tested for failure here; bodyOf does
  // that.
  if (castLoading_.failed()) return false;
  // The party step comes before the course key is read, as it may select courseToSelect; in the
  // other order the first request would be for the earlier selection's stages.
  givePartyIfNone();
  return partyGiven_ && courseStagesLoaded(handOverCourseKey());
}

// Modes are compared by address. A mode with its own course wins over the selection: in
// CHALLENGE_MODE with another course selected, the result is still CHALLENGE_MODE_COURSE. The
// result is only a view, so courseStagesLoaded copies it before storing it.
std::string_view GameFightPageServices::handOverCourseKey() const {
  const Pages::ViewParam* vp = zorq_.viewParam;
  const fight::FightMode* mode = vp ? vp->fightMode : nullptr;
  if (mode == &fight::FightMode::FREE_BATTLE) return fight::FightMode::FREE_BATTLE_COURSE;
  if (mode == &fight::FightMode::CHALLENGE_MODE) return fight::FightMode::CHALLENGE_MODE_COURSE;
  const course::Course* c = vp ? vp->selectedCourse() : nullptr;
  return c && c->key ? c->key->name() : std::string_view("W_01_01");
}

// As the loading page before a fight reads them. Two loads of one stage at once would both build
// it, so a course waits for the load before it. Asked every frame: a course already asked for
// is found without a copy of its key.
bool GameFightPageServices::courseStagesLoaded(std::string_view courseKey) const {
  if (auto it = courseLoads_.find(courseKey); it != courseLoads_.end()) return it->second.done();
  // An unfinished load of another course postpones this one, and a later poll asks again. With
  // course A loading and B wanted, B is entered only once A is done.
  for (const auto& [key, load] : courseLoads_)
    if (!load.done()) return false;
  // The entry stays after its load is done, so a return to the course finds the finished handle
  // and loads nothing again.
  const auto [it, added] = courseLoads_.emplace(
      std::string(courseKey), zorq_.io->startTask(zorq_.fightSpecificDataLoad(std::string(courseKey))));
  return it->second.done();
}

// Reports the first failure in this fixed order; courses are checked in key order, since the map
// is sorted.
std::string GameFightPageServices::failure() const {
  if (castLoading_.failed()) return "the fighters' actions could not be loaded";
  if (fallbackLoading_.failed()) return "the sample person could not be loaded";
  for (const auto& [key, load] : courseLoads_)
    if (load.failed()) return "the stages of " + key + " could not be loaded";
  return {};
}

// Tries again on each poll until the player's record and the person library are there, then runs
// its remaining steps once. partyGiven_ means that this step is over, not that a party exists:
// with giveStandInParty off it is set for a player without one too.
void GameFightPageServices::givePartyIfNone() const {
  if (partyGiven_) return;
  if (giveStandInParty) {
    if (!giveStarterPartyIfNone(zorq_)) return;
  } else if (zorq_.usr() == nullptr || zorq_.personLibrary == nullptr) {
    return;
  }
  partyGiven_ = true;
  player::User* user = zorq_.usr();
  // The controller is set before the units are handed over, because the first free-battle slot
  // takes it from the user's config.
  if (playerControllerType) user->config.fightControllerType = playerControllerType;
  if (!courseToSelect.empty() && zorq_.viewParam) zorq_.viewParam->setSelectedCourse(courseToSelect);
  handOverPartyUnitsIfNone();
}

void GameFightPageServices::handOverPartyUnitsIfNone() const {
  Pages::ViewParam* vp = zorq_.viewParam;
  player::User* user = zorq_.usr();
  if (!handOverPartyUnits || vp == nullptr || user == nullptr) return;
  const player::Party* party = user->partyBox.selectedParty();
  if (party == nullptr || party->members.empty()) return;
  std::shared_ptr<player::UserPerson> first = party->members.front();
  // Units already stored are kept, and a party of one leaves the slots empty, since slot 2 needs a
  // second member. For Aria and Flade, slot 1 is Aria on the player's controller, or AUTO when
  // none is set, and slot 2 is Flade on AUTO.
  if (vp->fightMode == &fight::FightMode::FREE_BATTLE && vp->freeBattleUpsUnits.empty() &&
      party->members.size() > 1) {
    const input::FightControllerType* mine = user->config.fightControllerType;
    vp->freeBattleUpsUnits = {
        std::make_shared<Pages::FreeBattleUpsUnit>(1, first, mine ? *mine : input::FightControllerType::AUTO,
                                                   user->identity.name),
        std::make_shared<Pages::FreeBattleUpsUnit>(2, party->members[1], input::FightControllerType::AUTO,
                                                   user->identity.name)};
  }
  if (vp->fightMode == &fight::FightMode::CHALLENGE_MODE && !vp->challengeModeUpsUnit)
    vp->challengeModeUpsUnit = std::make_shared<Pages::ChallengeModeUpsUnit>(first);
}

// A level-10 character of each person with its starting skills, as the first-character and
// party screens would leave a new player.
bool giveStarterPartyIfNone(ZorqSystem& zorq) {
  player::User* user = zorq.usr();
  if (user == nullptr || zorq.personLibrary == nullptr) return false;
  // A selected party with at least one member is left as it is, so once it has members a further
  // call changes nothing.
  if (const player::Party* party = user->partyBox.selectedParty(); party && !party->members.empty())
    return true;
  player::Party::Members members;
  for (const player::PersonLibraryKey* key :
       {&player::PersonLibraryKey::ARIA, &player::PersonLibraryKey::FLADE}) {
    // A person the player already owns joins with its present growth and skills; only a missing
    // one is created below.
    std::shared_ptr<player::AllyPerson> ups = user->characterBox.shared(*key);
    if (!ups) {
      const player::Person* person = zorq.personLibrary->get(key);
      // A person without a library row is skipped, so the party can end up with fewer than two
      // members.
      if (person == nullptr) continue;
      ups = player::AllyPerson::allyPerson(user, person);
      // The level is derived from the same 1000 experience through the character's own growth,
      // which keeps the two values consistent.
      ups->growth() = player::UpsGrowth(1000.0, ups->growth().levelOfExp(1000.0));
      player::PlayerServices& services = player::PlayerServices::current();
      ups->skillInit(services);
      // Runs after skillInit, so that entries queued for this person by then are dropped as well.
      if (services.handOver)
        player::SkillLearnDialogDatas::removePersonOf(services.handOver->skillLearnDialogDataQueue(),
                                                      *person);
      if (zorq.skillBadgeAutoSetter) zorq.skillBadgeAutoSetter->execAutoSet(*ups);
      user->characterBox.regist(ups);
    }
    members.push_back(ups);
  }
  // Replaces the whole party box, not just the selected party.
  user->partyBox = player::PartyBox::partyBox({player::Party::party("PARTY 01", 2, std::move(members))});
  return true;
}

// Made on first request and kept on the system object, where InitScript::onUpdate looks for the
// same manager.
fight::FacilitatorManager& GameFightPageServices::facilitatorManager() {
  if (!zorq_.facilitatorManager)
    zorq_.facilitatorManager = std::make_unique<fight::FacilitatorManager>(&zorq_);
  return *zorq_.facilitatorManager;
}

fight::FighterServices* GameFightPageServices::fighterServices() {
  return &zorq_.fighterServices;
}

const input::ControllerServices* GameFightPageServices::controllerServices() const {
  return &zorq_.controllerServices();
}

fight::EventControllerSuppliers* GameFightPageServices::eventControllerSuppliers() {
  return &zorq_.eventControllerSuppliers();
}

const sys::Graphic* GameFightPageServices::graphicOf(std::string_view name) {
  return zorq_.graphicAssets ? zorq_.graphicAssets->get(std::string(name)) : nullptr;
}

void GameFightPageServices::playSe(std::string_view seKey) {
  if (const KelvaneSoundFP* se = zorq_.seAssets ? zorq_.seAssets->get(std::string(seKey)) : nullptr)
    se->playSE();
}

// The person's pin-up (a scene's speakers) or face (a friend's cell), as the other pages show them.
std::string GameFightPageServices::personPicture(std::string_view personKey, bool pinup) {
  // An unknown key, an absent library and a person without a row all end in an empty string.
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(personKey);
  const player::Person* person = key && zorq_.personLibrary ? zorq_.personLibrary->get(key) : nullptr;
  if (person == nullptr) return {};
  return pinup ? person->pinupSprite() : person->faceSprite();
}

body::PersonBody* GameFightPageServices::bodyOf(const fight::Fighter& fighter) {
  const fight::UserPerson* user = fighter.userPerson();
  const player::PersonLibraryKey* key = user ? player::PersonLibraryKey::valueOf(user->personKey()) : nullptr;
  player::Person* row = key && zorq_.personLibrary ? zorq_.personLibrary->get(key) : nullptr;
  // The person's own body serves only if its picture map is filled and its size is the fighter's;
  // otherwise the fallback stands in, or null while that is unavailable.
  if (row && row->body.ppiMap.Count() > 0 && row->body.bodySize == user->bodySize()) return &row->body;
  if (!fallbackLoading_.done() || fallbackLoading_.failed()) return nullptr;
  return &fallback_;
}

std::span<fight::FreeBattleUpsUnit* const> GameFightPageServices::freeBattleUpsUnits() {
  // The list is rebuilt on each call from raw pointers; the shared pointers in ViewParam keep
  // owning the units.
  units_.clear();
  if (const Pages::ViewParam* vp = zorq_.viewParam)
    for (const std::shared_ptr<fight::FreeBattleUpsUnit>& unit : vp->freeBattleUpsUnits)
      units_.push_back(unit.get());
  return units_;
}

fight::TeamProvider& GameFightPageServices::challengeModeUpsUnit() {
  const Pages::ViewParam* vp = zorq_.viewParam;
  if (vp == nullptr || !vp->challengeModeUpsUnit)
    throw core::IllegalStateException("a challenge needs its challenger, and none was handed over");
  return *vp->challengeModeUpsUnit;
}

std::unique_ptr<fight::TeamProvider> GameFightPageServices::tutorialDemoUpsUnit(std::string_view personKey) {
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(personKey);
  if (key == nullptr || zorq_.personLibrary == nullptr || zorq_.personLibrary->get(key) == nullptr)
    throw core::IllegalArgumentException("the tutorial demo has no person " + std::string(personKey));
  // The fight keeps it as long as its fighter stands on the unit's character.
  return std::make_unique<player::TutorialDemoUpsUnit>(player::PlayerServices::current(), *key);
}

}  // namespace sys
