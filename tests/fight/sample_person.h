#pragma once
// SamplePerson: a character made of plain values, for the tests' fights that need no player data
// behind them. A level needs expPerLevel x the level in experience, so that a defeat can level it
// up.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/map.h"
#include "fight/owner/owner.h"
#include "fight/seams/user_person.h"
#include "render/fight_material_type.h"

namespace fight {

class SamplePerson : public UserPerson {
 public:
  SamplePerson(std::string key, const body::BodyType* bodyType, const body::BodySize* bodySize);

  std::string_view personKey() const override { return key; }
  const body::BodyType* bodyType() const override { return bodyType_; }
  const body::BodySize* bodySize() const override { return bodySize_; }
  const render::FightMaterialType* matType() const override;
  bool isBoyAction() const override { return boy; }
  std::int32_t levelOf(std::string_view skillKeyName) const override;
  bool hasBadge(const BadgeLibraryKey& badge) const override { return badges.count(&badge) > 0; }
  void applyBadges() override { ++badgeApplications; }
  const DropItemPack* ggetDownDropItemPack() const override { return nullptr; }
  const DropItemPack* ggetDeadDropItemPack() const override { return nullptr; }
  bool isEnemyPerson() const override { return enemy; }
  std::int32_t cpuLevel() const override { return cpu; }
  std::string_view enemyKey() const override { return enemyKeyName; }
  void propagateSkill(Owner& from, Owner& to) override;

  const StatusPack& ggetBaseStatus() const override { return base; }
  std::int32_t growthLevel() const override { return level; }
  std::optional<std::int32_t> userPersonStarRank() const override { return starRank; }
  StatusPack additionalStatusPack() const override;
  StatusPack additionalStatusPackOfPlusMapOf(const PlusMap& plusMap) const override;
  std::int32_t expGetAndLevelUp(double exp, Owner* owner) override;
  bool allyPersonWearsBadge(const BadgeLibraryKey& badge) const override { return !enemy && hasBadge(badge); }

  std::string key;
  // Null: DEFAULT.
  const render::FightMaterialType* material = nullptr;
  bool boy = false;
  bool enemy = false;
  std::string enemyKeyName;
  std::int32_t cpu = 1;
  std::set<const BadgeLibraryKey*> badges;
  // Learned skills by key name.
  std::vector<std::pair<std::string, std::int32_t>> skills;
  StatusPack base{1000, 100, 100, 100, 100, 100, 100, 100};
  std::int32_t level = 1;
  std::optional<std::int32_t> starRank = 1;
  double exp = 0;
  // Experience a level needs, times the level.
  double expPerLevel = 100.0;
  std::int32_t badgeApplications = 0;
  // (from, to) of every skill passed on, by owner name.
  std::vector<std::pair<std::string, std::string>> propagated;

 private:
  const body::BodyType* bodyType_;
  const body::BodySize* bodySize_;
};

inline SamplePerson::SamplePerson(std::string key, const body::BodyType* bodyType,
                                  const body::BodySize* bodySize)
    : key(std::move(key)), bodyType_(bodyType), bodySize_(bodySize) {
  // Room for the falls of many fights: a fall records one, and should not grow the record then.
  propagated.reserve(64);
}

inline const render::FightMaterialType* SamplePerson::matType() const {
  return material ? material : &render::FightMaterialType::DEFAULT;
}

inline std::int32_t SamplePerson::levelOf(std::string_view skillKey) const {
  for (const auto& [name, lv] : skills)
    if (name == skillKey) return lv;
  return 0;
}

inline void SamplePerson::propagateSkill(Owner& from, Owner& to) {
  propagated.emplace_back(from.name, to.name);
}

inline StatusPack SamplePerson::additionalStatusPack() const {
  return StatusPack(StatusPack::StatusInitType::BLANK10);
}

inline StatusPack SamplePerson::additionalStatusPackOfPlusMapOf(const PlusMap&) const {
  return StatusPack(StatusPack::StatusInitType::BLANK10);
}

inline std::int32_t SamplePerson::expGetAndLevelUp(double gained, Owner*) {
  // An enemy never gains.
  if (enemy) return 0;
  exp += gained;
  std::int32_t levels = 0;
  while (exp >= expPerLevel * level) {
    exp -= expPerLevel * level;
    ++level;
    ++levels;
  }
  return levels;
}

}  // namespace fight
