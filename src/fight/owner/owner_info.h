#pragma once
// OwnerInfo: an owner's action maps by kind and its in-fight status pack.
// Abstract; the fighter's info builds the maps from its person. The pack and
// the maps are built by buildFightStatusPack() and createActionMap(), which
// the owner calls in that order right after it made the info (a constructor
// cannot reach the derived builders).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fight/base/action_type.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/seams/skill_level_map.h"

namespace fight {

class ActionAlias;
class ActionAliasLookup;
class ActionMap;
class Owner;
class OwnerProvider;

class OwnerInfo {
 public:
  OwnerInfo(OwnerProvider* provider, Owner* owner) : provider(provider), owner(owner) {}
  virtual ~OwnerInfo();
  OwnerInfo(const OwnerInfo&) = delete;
  OwnerInfo& operator=(const OwnerInfo&) = delete;

  virtual void createActionMap() = 0;
  virtual bool showHP() const = 0;
  // The learned skill levels of the person behind the owner; null when the
  // owner has none to give (then every skill counts as level 1).
  virtual const SkillLevelMap* skillLevelMap() const { return nullptr; }
  // The level that scales a skill's effect: the map's level (0 for a skill
  // not learned), or 1 without a map.
  std::int32_t skillLevelOf(std::string_view skillKeyName) const {
    const SkillLevelMap* map = skillLevelMap();
    return map ? map->levelOf(skillKeyName) : 1;
  }
  // The game's alias map, by which the status pack finds the alias each
  // command gauge stands for; null where the owner has none.
  virtual const ActionAliasLookup* aliases() const { return nullptr; }
  // The pack from the provider's statuses; an owner without a provider has
  // none.
  void buildFightStatusPack();

  // The map for the kind the owner currently uses for the alias (PLANE, or
  // SPECIAL while the alias's command gauge is full).
  const ActionMap* actionMap(const ActionAlias* alias) const;

  const ActionMap* actionMapOf(const ActionType& type) const { return actionMatrix[index(type)]; }
  void setActionMap(const ActionType& type, const ActionMap* map) { actionMatrix[index(type)] = map; }

  OwnerProvider* provider;
  Owner* owner;
  // ActionType -> ActionMap, by the kind's ordinal; null where none was made.
  std::array<const ActionMap*, ActionType::memberCount()> actionMatrix{};
  std::unique_ptr<Fights::FightStatusPack> fightStatusPack;

 private:
  static std::size_t index(const ActionType& type) { return static_cast<std::size_t>(type.ordinal()); }
};

}  // namespace fight
