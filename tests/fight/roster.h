#pragma once
// The game's own persons for the fight's tests: the person catalogue of the twelve characters with
// the skill and badge tables it reads (and, once asked for, the enemies' own definitions with
// their skill and badge table), loaded at once and bound into one boot's player services as the
// system object binds its own; and a player's record whose characters are grown only through what
// the game itself gives a character: levels from experience, skill levels from skill plates,
// badges the record owns worn by the badge screen's rule, plus values as the plus jewels add them.
// A fighter is then made of a character as every team makes one (TeamMember::createOwner).
//
// A character of a person the record already owns is another player's (a record of its own, as a
// friend's character is), so that a test may field the same person twice. What the game refuses
// (a skill the person cannot use, a badge over the cost budget) fails the test's set-up with an
// exception that says so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/skills/badge.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "core/exceptions.h"
#include "core/per_boot.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_person.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/remote_property.h"
#include "player/catalog/tutorial_phase.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "ui/character/badge_edit_page.h"

namespace fighttest {

class Roster {
 public:
  // Binds the tables into `boot`'s services: the boot the fighters' engine made current.
  explicit Roster(core::PerBoot& boot = core::PerBoot::current())
      : services_(&boot.get<player::PlayerServices>()),
        saved_(&boot.get<actions::SavedLibraries>()),
        remote_(&boot.get<player::RemoteProperty>()),
        previousServices_(*services_),
        previousSaved_(*saved_) {
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    saved_->badgeLibrary = &badges;
    saved_->skillLibrary = &skills;
    services_->skills = &skills;
    services_->badges = &badges;
    services_->persons = &persons;
    services_->currentUser = [this] { return &record; };
  }
  ~Roster() {
    *services_ = previousServices_;
    *saved_ = previousSaved_;
  }
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  // A new level-1 character of the person, without skills or badges: the record's own when it has
  // none of the person yet, else another player's.
  player::AllyPerson& character(const player::PersonLibraryKey& key) {
    const player::Person* person = persons.get(key);
    if (person == nullptr) refuse("no person " + key.toString());
    player::User* owner = &record;
    if (record.characterBox.get(key) != nullptr)
      owner = others_.emplace_back(std::make_unique<player::User>()).get();
    owner->characterBox.regist(player::AllyPerson::allyPerson(owner, person));
    return *owner->characterBox.get(key);
  }
  // The character gains the experience its level `level` needs (no more levels than that).
  void growTo(player::AllyPerson& ups, std::int32_t level) {
    const double needed = ups.growth().expOfLevel(level) - ups.growth().exp;
    if (needed > 0) ups.expGetAndLevelUp(*services_, needed, nullptr);
    if (ups.growth().level != level) refuse(std::string(ups.personKey()) + " did not reach its level");
  }
  // One skill plate of the skill per level, up to `level`.
  void learn(player::AllyPerson& ups, const actions::SkillLibraryKey& key, std::int32_t level) {
    const actions::Skill* skill = skills.get(key);
    if (skill == nullptr || !ups.canUse(skill))
      refuse(std::string(ups.personKey()) + " cannot use " + std::string(key.name()));
    while (ups.currentSkillLevelOf(&key) < level) ups.learnSkill(*services_, skill, true, nullptr);
  }
  // The record comes to own the badge and the character puts it on, as on the badge screen.
  void wear(player::AllyPerson& ups, const fight::BadgeLibraryKey& key) {
    const actions::Badge* badge = badges.get(key);
    if (badge == nullptr) refuse("no badge " + std::string(key.name()));
    player::User& owner = *ups.getUser();
    owner.badgeBox.regist(badges, key);
    if (Pages::BadgeEditPage::wear(owner.badgeBox, ups, badges, *badge) != Pages::BadgeEditPage::Result::DONE)
      refuse(std::string(ups.personKey()) + " cannot wear " + std::string(key.name()));
  }
  // `count` plus jewels of the status.
  static void plus(player::UserPerson& ups, const fight::Status& status, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) ups.plusManager.add(fight::Plus(&status, 1));
  }
  // The player's tutorial is over: level-ups draw skills and fallen enemies pass theirs on.
  void endTutorial() { record.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE; }
  player::RemoteProperty& remote() { return *remote_; }

  // The enemy of the key, as the enemy library defines it with its skill and badge table (without
  // its drop tables, which the fights of these tests do not draw from).
  enemies::EnemyPerson& enemy(const enemies::EnemyLibraryKey& key) {
    if (!enemies_) {
      enemies_ = std::make_unique<enemies::EnemyLibrary>(&persons, &skills, &badges, nullptr);
      enemies_->loadNow();
    }
    enemies::EnemyPerson* found = enemies_->get(key);
    if (found == nullptr) refuse("no enemy " + std::string(key.name()));
    return *found;
  }

  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  player::User record;

 private:
  [[noreturn]] static void refuse(const std::string& why) { throw core::IllegalStateException(why); }

  player::PlayerServices* services_;
  actions::SavedLibraries* saved_;
  player::RemoteProperty* remote_;
  player::PlayerServices previousServices_;
  actions::SavedLibraries previousSaved_;
  std::vector<std::unique_ptr<player::User>> others_;
  std::unique_ptr<enemies::EnemyLibrary> enemies_;
};

}  // namespace fighttest
