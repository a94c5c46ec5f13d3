#pragma once
// EventBattleGroup: four event-battle courses shown together: the LV_5 to LV_11 courses of one
// strong person or of the boss rush, or four persons' LV_13 courses. Every group is open; the
// event-battle screen itself opens with W_05_07, and the schedule names the groups on offer by
// their key's member name.
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"
#include "course/abstract_world.h"

namespace course {

// clang-format off
#define VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_MEMBERS(X) \
  X(STRONG_FLADE) X(STRONG_FLARE) X(STRONG_AIR) X(STRONG_ARIA) X(STRONG_RIONA) X(STRONG_WYNTHIA) \
  X(STRONG_EARTH) X(STRONG_NAVY) X(STRONG_LIGHTPEL) X(STRONG_LILY) X(STRONG_LAIN) X(STRONG_LAINA) \
  X(HARDEST_01) X(HARDEST_02) X(HARDEST_03) X(BOSS_RUSH)
// clang-format on

class EventBattleGroupLibraryKey final : public core::KelvaneEnum<EventBattleGroupLibraryKey> {
  KELVANE_ENUM(EventBattleGroupLibraryKey, VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_MEMBERS)

 private:
  constexpr explicit EventBattleGroupLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(EventBattleGroupLibraryKey, NAME)
VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_MEMBERS(VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_DEFINE)
#undef VOP_EVENT_BATTLE_GROUP_LIBRARY_KEY_DEFINE

class EventBattleGroup final : public AbstractWorld {
 public:
  EventBattleGroup(const EventBattleGroupLibraryKey& key, sys::Lstring name, Story::StoryFlagSet requireFlags,
                   std::vector<const Course*> courses)
      : AbstractWorld(std::move(name), std::move(requireFlags), std::move(courses)), key(&key) {}

  const EventBattleGroupLibraryKey* key;
};

}  // namespace course
