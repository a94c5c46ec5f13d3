#pragma once
// EventBattleGroupLibrary: the sixteen event-battle groups, registered at boot after the
// chapters (one registration task per row through the throttle, in table order: the twelve
// strong persons, BOSS_RUSH, then HARDEST_01 to HARDEST_03), read-only afterwards. None
// requires a flag. E_STRONG_BOSS_RUSH_LV_13 belongs to no group.
#include <string>
#include <vector>

#include "course/event_battle_group.h"
#include "platform/task.h"
#include "player/course_library_key.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace course {

class CourseLibrary;

class EventBattleGroupLibrary
    : public Library::MasterLibrary<EventBattleGroupLibrary, const EventBattleGroupLibraryKey*,
                                    EventBattleGroup> {
 public:
  using Key = EventBattleGroupLibraryKey;

  struct Row {
    const Key* key;
    sys::Lstring name;
    std::vector<const player::CourseLibraryKey*> courses;
  };
  // The sixteen rows in registration order.
  static std::vector<Row> table();

  EventBattleGroupLibrary(const CourseLibrary* courses, sys::InOutManagerFP* io);

  plat::Task<> load() override;
  plat::Task<> regist(const Key* key, sys::Lstring name, Story::StoryFlagSet requireFlags,
                      std::vector<const player::CourseLibraryKey*> courseKeys);

  const EventBattleGroup* get(const Key& key) const { return Base::get(&key); }
  std::string toString() const override { return "EventBattleGroupLibrary"; }

 private:
  using Base = Library::MasterLibrary<EventBattleGroupLibrary, const Key*, EventBattleGroup>;
  void registerRows() override;
  void store(const Key* key, sys::Lstring name, Story::StoryFlagSet requireFlags,
             const std::vector<const player::CourseLibraryKey*>& courseKeys);

  const CourseLibrary* courses_;
  sys::InOutManagerFP* io_;
};

}  // namespace course
