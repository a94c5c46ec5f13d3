#pragma once
// AliasMap: the aliases by member name, as transitions and saved settings name
// them. The system object owns one for the run; the boot's alias step fills
// it (ActionAliases::prepare), and the fight looks names up through the
// lookup interface. A name that is no alias gives null.
#include <string>
#include <string_view>

#include "core/map.h"
#include "fight/seams/action_alias.h"

namespace actions {

class AliasMap final : public fight::ActionAliasLookup {
 public:
  const fight::ActionAlias* aliasOf(std::string_view name) const override {
    const auto* entry = map.findEntryLike(name);
    return entry ? entry->second : nullptr;
  }
  void put(std::string name, const fight::ActionAlias* alias) { map.set(std::move(name), alias); }
  int count() const { return map.Count(); }

  core::Map<std::string, const fight::ActionAlias*> map;
};

}  // namespace actions
