#pragma once
// SavedViewParam: the player's last selected character, world and course, kept across runs for
// the shared screen state, which fills in what is missing after each load (the first party's
// leader, the first world, W_01_01).
//
// Saved inside the user record as "savedViewParam", the three selections by name in their "...Str"
// companions ("" for none). A name that matches nothing reads back as no selection. The world is
// kept by its chapter key's name: the chapters are the course catalogue's, which reads this
// record from above and resolves the name itself.
#include <string>

#include "player/catalog/person_library_key.h"
#include "player/course_library_key.h"

namespace player {

class SavedViewParam {
 public:
  template <class F>
  void saveFields(F& f) {
    f("selectedUpsPersonKeyStr", selectedUpsPersonKeyStr);
    f("selectedWorldKeyStr", selectedWorldKeyStr);
    f("selectedCourseKeyStr", selectedCourseKeyStr);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  std::string selectedUpsPersonKeyStr;
  std::string selectedWorldKeyStr;
  std::string selectedCourseKeyStr;
  const PersonLibraryKey* selectedUpsPersonKey = nullptr;
  // The chapter key's name; empty for none.
  std::string selectedWorldKey;
  const CourseLibraryKey* selectedCourseKey = nullptr;
};

}  // namespace player
