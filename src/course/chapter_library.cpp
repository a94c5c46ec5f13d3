/*
 * Builds the seven chapters from constant tables and keeps them under their keys. table() makes a
 * fresh list of rows, and both load(), with one coroutine per row, and registerRows(), in a plain
 * loop, hand each row to store(). There the course keys become course pointers, so the courses
 * have to be in the course library by then. as7() reads the stored chapters back in key order.
 */
#include "course/chapter_library.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "course/course_library.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace course {

namespace {
using CourseKey = player::CourseLibraryKey;

struct ChapterName {
  std::string_view ja, en;
};
constexpr std::array<ChapterName, 7> kNames{{
    {"氷山", "Iceberg"},
    {"森", "Forest"},
    {"避雷針城", "Lightningrod Castle"},
    {"火山", "Volcano"},
    {"神秘砂漠", "Holy Desert"},
    {"地獄沼", "Hell Swamp"},
    {"神殿", "Sanctualy"},
}};
constexpr std::array<std::string_view, 7> kPages{"WORLD_01", "WORLD_02", "WORLD_03", "WORLD_04",
                                                 "WORLD_05", "WORLD_06", "WORLD_07"};
}  // namespace

std::vector<ChapterLibrary::Row> ChapterLibrary::table() {
  std::vector<Row> rows;
  for (int n = 1; n <= 7; ++n) {
    const ChapterName& name = kNames[static_cast<std::size_t>(n - 1)];
    // The index n - 1 ties three lists together: Key::values(), kNames and kPages must keep the
    // same order, or a chapter gets another one's name or page.
    Row row{Key::values()[static_cast<std::size_t>(n - 1)],
            sys::Lstring(std::string(name.ja), std::string(name.en)),
            kPages[static_cast<std::size_t>(n - 1)],
            {},
            {}};
    // A world opens with the last course of the world before it.
    if (n > 1) row.requireFlags.add(*CourseKey::valueOf(core::format("W_0{0}_08", n - 1)));
    // For n = 3 the row requires W_02_08 and lists W_03_01 to W_03_08.
    for (int s = 1; s <= 8; ++s) row.courses.push_back(CourseKey::valueOf(core::format("W_0{0}_0{1}", n, s)));
    rows.push_back(std::move(row));
  }
  return rows;
}

ChapterLibrary::ChapterLibrary(const CourseLibrary* courses, sys::InOutManagerFP* io)
    : courses_(courses), io_(io) {}

void ChapterLibrary::store(const Key* key, sys::Lstring name, std::string_view pageKey,
                           Story::StoryFlagSet requireFlags,
                           const std::vector<const player::CourseLibraryKey*>& courseKeys) {
  std::vector<const Course*> list;
  // A null key, or having no course library, adds a null entry instead of being skipped, so
  // position i in the list still stands for step i + 1.
  for (const player::CourseLibraryKey* courseKey : courseKeys)
    list.push_back(courses_ && courseKey ? courses_->get(*courseKey) : nullptr);
  set(key,
      std::make_unique<Chapter>(*key, std::move(name), pageKey, std::move(requireFlags), std::move(list)));
}

plat::Task<> ChapterLibrary::regist(const Key* key, sys::Lstring name, std::string_view pageKey,
                                    Story::StoryFlagSet requireFlags,
                                    std::vector<const player::CourseLibraryKey*> courseKeys) {
  store(key, std::move(name), pageKey, std::move(requireFlags), courseKeys);
  co_await plat::nextFrame();
}

plat::Task<> ChapterLibrary::load() {
  std::vector<plat::Task<>> tasks;
  // The rows die with this loop, so regist() takes its parameters by value and the coroutine owns
  // them. pageKey may stay a view because it points at the literals in kPages.
  for (Row& row : table())
    tasks.push_back(regist(row.key, std::move(row.name), row.pageKey, std::move(row.requireFlags),
                           std::move(row.courses)));
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

void ChapterLibrary::registerRows() {
  for (Row& row : table())
    store(row.key, std::move(row.name), row.pageKey, std::move(row.requireFlags), row.courses);
}

const std::array<const Chapter*, 7>& ChapterLibrary::as7() {
  if (_as7) return *_as7;
  for (std::size_t i = 0; i < partial_.size(); ++i) partial_[i] = get(*Key::values()[i]);
  // While a chapter is missing, the caller gets a reference to partial_, which the next call
  // refills.
  if (std::find(partial_.begin(), partial_.end(), nullptr) != partial_.end()) return partial_;
  _as7 = partial_;
  return *_as7;
}

}  // namespace course
