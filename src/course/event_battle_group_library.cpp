/*
 * Builds the event-battle groups from rows computed in code: table() derives them from the list of
 * strong persons and the course name pattern, and store() turns a row's course keys into courses
 * and adds the group to the library. load() spreads this over one task per row, while
 * registerRows() stores them all without waiting. Courses are looked up at the moment of storing,
 * so the course library must be filled by then.
 */
#include "course/event_battle_group_library.h"

#include <array>
#include <utility>

#include "core/composite_format.h"
#include "course/course_library.h"
#include "course/strong_persons.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace course {

namespace {
using CourseKey = player::CourseLibraryKey;


const CourseKey* course(const std::string& name) {
  return CourseKey::valueOf(name);
}
std::vector<const CourseKey*> grades(std::string_view family) {
  std::vector<const CourseKey*> list;
  // For "BOSS_RUSH" this looks up E_STRONG_BOSS_RUSH_LV_5, then _LV_7, _LV_9 and _LV_11, which is
  // also their order in the group.
  for (int level : {5, 7, 9, 11}) list.push_back(course(core::format("E_STRONG_{0}_LV_{1}", family, level)));
  return list;
}
std::vector<const CourseKey*> hardest(std::size_t first) {
  std::vector<const CourseKey*> list;
  // Takes four neighbours from the person list without a bounds check, so first + 4 must not
  // exceed its size; hardest(4) reads entries 4 to 7.
  for (std::size_t i = first; i < first + 4; ++i)
    list.push_back(course(core::format("E_STRONG_{0}_LV_13", kStrongPersons[i].key)));
  return list;
}
}  // namespace

std::vector<EventBattleGroupLibrary::Row> EventBattleGroupLibrary::table() {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < kStrongPersons.size(); ++i) {
    const StrongPerson& s = kStrongPersons[i];
    // Key and person are paired by position alone: reordering either list would give a group
    // another person's name and courses.
    rows.push_back({Key::values()[i],
                    sys::Lstring(core::format("強い{0}降臨", s.ja), core::format("Strong {0} Advent", s.en)),
                    grades(s.key)});
  }
  rows.push_back({&Key::BOSS_RUSH, sys::Lstring("ボスラッシュ", "Boss Rush"), grades("BOSS_RUSH")});
  rows.push_back({&Key::HARDEST_01, sys::Lstring("超地獄(火/水)", "Hardest Fire/Water"), hardest(0)});
  rows.push_back({&Key::HARDEST_02, sys::Lstring("超地獄(自然/雷)", "Hardest Nature/Thunder"), hardest(4)});
  rows.push_back({&Key::HARDEST_03, sys::Lstring("超地獄(光/闇)", "Hardest Shine/Dark"), hardest(8)});
  return rows;
}

EventBattleGroupLibrary::EventBattleGroupLibrary(const CourseLibrary* courses, sys::InOutManagerFP* io)
    : courses_(courses), io_(io) {}

void EventBattleGroupLibrary::store(const Key* key, sys::Lstring name, Story::StoryFlagSet requireFlags,
                                    const std::vector<const player::CourseLibraryKey*>& courseKeys) {
  std::vector<const Course*> list;
  // A course that cannot be found stays in the list as null, so the others keep their positions.
  for (const player::CourseLibraryKey* courseKey : courseKeys)
    list.push_back(courses_ && courseKey ? courses_->get(*courseKey) : nullptr);
  set(key,
      std::make_unique<EventBattleGroup>(*key, std::move(name), std::move(requireFlags), std::move(list)));
}

plat::Task<> EventBattleGroupLibrary::regist(const Key* key, sys::Lstring name,
                                             Story::StoryFlagSet requireFlags,
                                             std::vector<const player::CourseLibraryKey*> courseKeys) {
  store(key, std::move(name), std::move(requireFlags), courseKeys);
  co_await plat::nextFrame();
}

plat::Task<> EventBattleGroupLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (Row& row : table()) tasks.push_back(regist(row.key, std::move(row.name), {}, std::move(row.courses)));
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

void EventBattleGroupLibrary::registerRows() {
  for (Row& row : table()) store(row.key, std::move(row.name), {}, row.courses);
}

}  // namespace course
