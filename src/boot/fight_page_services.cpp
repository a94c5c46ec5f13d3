#include "boot/fight_page_services.h"

#include "actions/skills/skill_badge_auto_setter.h"
#include "body/body_size.h"
#include "body/body_type_library.h"
#include "boot/direct_fight.h"
#include "boot/zorq_system.h"
#include "core/exceptions.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/owner/fighter.h"
#include "fight/seams/user_person.h"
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
#include "ui/framework/view_param.h"

namespace sys {

GameFightPageServices::GameFightPageServices(ZorqSystem& zorq, std::uint64_t seed, bool loadBrain)
    : zorq_(zorq),
      seed_(seed),
      loadBrain_(loadBrain),
      saves_(zorq),
      settlement_(player::PlayerServices::current(), &saves_) {}

GameFightPageServices::~GameFightPageServices() = default;

void GameFightPageServices::start() const {
  if (started_ || !zorq_.iisLoaded()) return;
  started_ = true;
  castLoading_ = zorq_.io->startTask(DirectFight::loadCast(&zorq_));
  // The selected course's stages, as the loading page before a fight reads them.
  if (!courseToSelect.empty())
    courseLoading_ = zorq_.io->startTask(zorq_.fightSpecificDataLoad(courseToSelect));
  if (loadBrain_) brainLoading_ = zorq_.io->startTask(DirectFight::loadRecordedBrain(&zorq_));
  fallback_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &DirectFight::castBodySize());
  fallbackLoading_ =
      zorq_.io->startTask(fallback_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
}

bool GameFightPageServices::iisLoaded() const {
  start();
  if (!started_ || !castLoading_.done() || !fallbackLoading_.done()) return false;
  if (loadBrain_ && !brainLoading_.done()) return false;
  if (castLoading_.failed()) return false;
  if (!courseToSelect.empty() && !courseLoading_.done()) return false;
  givePartyIfNone();
  return partyGiven_;
}

std::string GameFightPageServices::failure() const {
  if (castLoading_.failed()) return "the fighters' actions could not be loaded";
  if (fallbackLoading_.failed()) return "the sample person could not be loaded";
  return {};
}

// A level-10 character of each person with its starting skills, as the first-character and
// party screens would leave a new player.
void GameFightPageServices::givePartyIfNone() const {
  if (partyGiven_) return;
  player::User* user = zorq_.usr();
  if (user == nullptr || zorq_.personLibrary == nullptr) return;
  partyGiven_ = true;
  if (playerControllerType) user->config.fightControllerType = playerControllerType;
  if (!courseToSelect.empty() && zorq_.viewParam) zorq_.viewParam->setSelectedCourse(courseToSelect);
  if (!giveStandInParty) return;
  if (const player::Party* party = user->partyBox.selectedParty(); party && !party->members.empty()) return;
  player::Party::Members members;
  for (const player::PersonLibraryKey* key :
       {&player::PersonLibraryKey::ARIA, &player::PersonLibraryKey::FLADE}) {
    std::shared_ptr<player::AllyPerson> ups = user->characterBox.shared(*key);
    if (!ups) {
      const player::Person* person = zorq_.personLibrary->get(key);
      if (person == nullptr) continue;
      ups = player::AllyPerson::allyPerson(user, person);
      ups->growth() = player::UpsGrowth(1000.0, ups->growth().levelOfExp(1000.0));
      player::PlayerServices& services = player::PlayerServices::current();
      ups->skillInit(services);
      if (services.handOver)
        player::SkillLearnDialogDatas::removePersonOf(services.handOver->skillLearnDialogDataQueue(),
                                                      *person);
      if (zorq_.skillBadgeAutoSetter) zorq_.skillBadgeAutoSetter->execAutoSet(*ups);
      user->characterBox.regist(ups);
    }
    members.push_back(ups);
  }
  user->partyBox = player::PartyBox::partyBox({player::Party::party("PARTY 01", 2, std::move(members))});
}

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

// The persons have no pin-up or icon pictures yet.
std::string GameFightPageServices::personPicture(std::string_view, bool) {
  return {};
}

body::PersonBody* GameFightPageServices::bodyOf(const fight::Fighter& fighter) {
  const fight::UserPerson* user = fighter.userPerson();
  const player::PersonLibraryKey* key = user ? player::PersonLibraryKey::valueOf(user->personKey()) : nullptr;
  player::Person* row = key && zorq_.personLibrary ? zorq_.personLibrary->get(key) : nullptr;
  if (row && row->body.ppiMap.Count() > 0 && row->body.bodySize == user->bodySize()) return &row->body;
  if (!fallbackLoading_.done() || fallbackLoading_.failed()) return nullptr;
  return &fallback_;
}

fight::TeamProvider& GameFightPageServices::challengeModeUpsUnit() {
  player::User* user = zorq_.usr();
  if (user == nullptr) throw core::IllegalStateException("a challenge needs the player's record");
  return *user;
}

std::unique_ptr<fight::TeamProvider> GameFightPageServices::tutorialDemoUpsUnit(std::string_view personKey) {
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(personKey);
  if (key == nullptr) throw core::IllegalArgumentException("no person is named " + std::string(personKey));
  auto unit = std::make_unique<player::TutorialDemoUpsUnit>(player::PlayerServices::current(), *key);
  // The fight's team holds its members by address and the unit goes once the team is made: the
  // demo character lives here until the next demo.
  demoUps_ = unit->ups;
  return unit;
}

}  // namespace sys
