#pragma once
// GameFighterServices: what the game's fighters read their actions through. The action of a
// key comes from the fighter action library that the fighter's body type loaded for its size
// (a size not loaded, or a row whose registration has not finished, has none); aliases are
// looked up in the system object's alias map; every fighter builds its general action map in a
// fresh action map of the action tables, and plays its actions in an action state of theirs. One per boot,
// owned by the system object, which a fight context hands on to its fights.
#include <memory>
#include <string_view>

#include "fight/seams/fighter_services.h"

namespace actions {
class AliasMap;
}

namespace sys {

class GameFighterServices final : public fight::FighterServices {
 public:
  // aliases must outlive the services.
  explicit GameFighterServices(const actions::AliasMap* aliases) : aliases_(aliases) {}

  const fight::FightAction* act(const body::BodyType* bodyType, const body::BodySize* bodySize,
                                std::string_view key) const override;
  std::unique_ptr<fight::FighterActionMap> newActionMap() const override;
  const fight::ActionAlias* aliasOf(std::string_view name) const override;
  std::unique_ptr<fight::OwnerActionState> newActionState(
      fight::Owner& owner, const fight::ActionAlias* alias,
      const fight::ActionWithAas& candidate) const override;

 private:
  const actions::AliasMap* aliases_;
};

}  // namespace sys
