#pragma once
// Enemy and boss packs for the course tests: one provider per key, made on first ask and kept,
// each knowing its key's name; the enemies themselves as the enemy library defines them; and
// every lookup counted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../fight/roster.h"
#include "course/enemy_packs.h"
#include "fight/base/team_type.h"
#include "fight/loop/team.h"

namespace coursetest {

class TestPack final : public fight::FighterTeamProvider {
 public:
  TestPack(std::string name, bool boss) : name(std::move(name)), boss(boss) {}
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override { return {}; }
  const fight::TeamType& teamType() const override {
    return boss ? fight::TeamType::BOSS : fight::TeamType::ZAKO;
  }
  std::string name;
  bool boss;

 private:
  std::int32_t tagNum_ = 1;
};

class TestPacks final : public course::EnemyPacks {
 public:
  fight::FighterTeamProvider* enemyPack(enemies::EnemyPackLibraryKey key) override {
    return pack(std::string(enemies::EnemyPackLibraryKeys::nameOf(key)), false);
  }
  fight::FighterTeamProvider* bossPack(const enemies::BossPackLibraryKey& key) override {
    return pack(std::string(key.name()), true);
  }
  // The enemy library's person of the key (its tables loaded on the first ask).
  const fight::UserPerson* enemy(const enemies::EnemyLibraryKey& key) override {
    enemiesAsked.emplace_back(key.name());
    if (!roster) roster = std::make_unique<fighttest::Roster>();
    return &roster->enemy(key);
  }

  // The provider of a pack name (made if not asked for yet).
  TestPack* pack(const std::string& name, bool boss) {
    asked.push_back(name);
    auto& slot = packs[name];
    if (!slot) slot = std::make_unique<TestPack>(name, boss);
    return slot.get();
  }
  static std::string nameOf(const fight::FighterTeamProvider* provider) {
    return provider ? static_cast<const TestPack*>(provider)->name : std::string("none");
  }

  std::map<std::string, std::unique_ptr<TestPack>> packs;
  std::vector<std::string> asked;
  std::unique_ptr<fighttest::Roster> roster;
  std::vector<std::string> enemiesAsked;
};

}  // namespace coursetest
