#pragma once
// ChapterLibrary: the seven chapters, registered at boot after the courses (one registration
// task per row through the throttle), read-only afterwards.
//
//   ICEBERG "氷山" / "Iceberg" (WORLD_01, open), FOREST "森" / "Forest" (needs W_01_08),
//   LIGHTNINGROD_CASTLE "避雷針城" (W_02_08), VOLCANO "火山" (W_03_08), HOLY_DESERT "神秘砂漠"
//   (W_04_08), HELL_SWAMP "地獄沼" (W_05_08), SANCTUALY "神殿" (W_06_08); world n holds the
//   courses W_0n_01 to W_0n_08.
//
// as7() is the world-selection screen's row of buttons: the seven chapters in key order, the same
// array on every call once the chapters are there.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/chapter.h"
#include "platform/task.h"
#include "player/course_library_key.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace course {

class CourseLibrary;

class ChapterLibrary : public Library::MasterLibrary<ChapterLibrary, const ChapterLibraryKey*, Chapter> {
 public:
  using Key = ChapterLibraryKey;

  struct Row {
    const Key* key;
    sys::Lstring name;
    std::string_view pageKey;
    Story::StoryFlagSet requireFlags;
    std::vector<const player::CourseLibraryKey*> courses;
  };
  // The seven rows in key order.
  static std::vector<Row> table();

  // courses: loaded before this library; io: the host of the registration tasks (null: the
  // library itself).
  ChapterLibrary(const CourseLibrary* courses, sys::InOutManagerFP* io);

  plat::Task<> load() override;
  plat::Task<> regist(const Key* key, sys::Lstring name, std::string_view pageKey,
                      Story::StoryFlagSet requireFlags,
                      std::vector<const player::CourseLibraryKey*> courseKeys);

  // The seven chapters in key order, kept once all seven exist (an array asked for before the
  // load is not kept, so the screen never keeps a row of nulls).
  const std::array<const Chapter*, 7>& as7();

  const Chapter* get(const Key& key) const { return Base::get(&key); }
  std::string toString() const override { return "ChapterLibrary"; }

 private:
  using Base = Library::MasterLibrary<ChapterLibrary, const Key*, Chapter>;
  void registerRows() override;
  void store(const Key* key, sys::Lstring name, std::string_view pageKey, Story::StoryFlagSet requireFlags,
             const std::vector<const player::CourseLibraryKey*>& courseKeys);

  const CourseLibrary* courses_;
  sys::InOutManagerFP* io_;
  std::optional<std::array<const Chapter*, 7>> _as7;
  std::array<const Chapter*, 7> partial_{};
};

}  // namespace course
