#pragma once
// A boot of its own with the skill, badge and person tables loaded and the player's services
// bound to them, a hand-over state, a scripted draw source and a clock that stands still: what the
// tests of the player's data start from.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_library.h"
#include "core/per_boot.h"
#include "core/save_context.h"
#include "plain_hand_over.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/person_library.h"
#include "player/catalog/remote_property.h"
#include "player/catalog/rule_random.h"
#include "player/items/item_library.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"

namespace player_test {

// Hands out the draws it was given, in order; 100 (no chance passes) and index 0 once they run out.
class ScriptedDraws final : public player::RuleRandom {
 public:
  float percent() override {
    ++percentCount;
    if (percents.empty()) return 100.0f;
    const float v = percents.front();
    percents.pop_front();
    return v;
  }
  std::int32_t index(std::int32_t n) override {
    ++indexCount;
    indexBounds.push_back(n);
    if (indices.empty()) return 0;
    const std::int32_t v = indices.front();
    indices.pop_front();
    return v;
  }
  std::deque<float> percents;
  std::deque<std::int32_t> indices;
  int percentCount = 0;
  int indexCount = 0;
  std::vector<std::int32_t> indexBounds;
};

class StillClock final : public player::LocalClock {
 public:
  core::DateTime nowLocal() const override { return now; }
  core::DateTime now{2024, 1, 31, 12, 0, 0};
};

class PlayerData : public ::testing::Test {
 protected:
  PlayerData() : previous_(core::PerBoot::makeCurrent(&boot_)) {
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    actions::SavedLibraries::current().badgeLibrary = &badges;
    actions::SavedLibraries::current().skillLibrary = &skills;
    player::PlayerServices& s = services();
    s.skills = &skills;
    s.badges = &badges;
    s.persons = &persons;
    s.items = &items;
    s.handOver = &handOver;
    s.currentUser = [this] { return currentUser; };
    s.random = &draws;
    s.clock = &clock;
  }
  ~PlayerData() override {
    saving_.reset();
    core::PerBoot::makeCurrent(previous_);
  }
  player::PlayerServices& services() { return player::PlayerServices::current(); }
  // As a document's writer and reader open the save context for as long as they run; here for
  // the rest of the test.
  void bindSaves() { saving_.emplace(boot_.get<core::SaveContext>()); }
  const player::Person* person(const player::PersonLibraryKey& key) const { return persons.get(key); }
  // A new character of the person owned by `user` (in its character box).
  player::AllyPerson& own(player::User& user, const player::PersonLibraryKey& key) {
    auto ups = player::AllyPerson::allyPerson(&user, person(key));
    player::AllyPerson& ref = *ups;
    user.characterBox.regist(std::move(ups));
    return ref;
  }
  // The player's record, with the tutorial over.
  player::User& playerAfterTutorial() {
    player_.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    currentUser = &player_;
    return player_;
  }

  core::PerBoot boot_;
  core::PerBoot* previous_;
  std::optional<core::SaveContext::Scope> saving_;

 public:
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  player::ItemLibrary items;
  player::PlainHandOver handOver;
  ScriptedDraws draws;
  StillClock clock;
  player::User player_;
  player::User* currentUser = nullptr;
};

}  // namespace player_test
