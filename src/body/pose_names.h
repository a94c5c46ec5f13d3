#pragma once
// PoseNames: the texts a pose carries (its Name, its file path, its category),
// each kept once for the whole run and referred to by pointer.
//
// Poses are plain values that are copied and blended every frame; a name held
// as a string would make every copy, and every blend with a name longer than a
// few letters, allocate. The set of texts is small and fixed by the data (the
// pose files and the blends motions ask for), so each is made once, on first
// use, and kept. Main thread only, like every pose.
#include <string_view>

namespace body {

class Name;

class PoseNames {
 public:
  // The kept Name of that value.
  static const Name* intern(std::string_view value);
  static const Name* intern(const Name& name);
  // a.midOf(b, n, m), made on the first request for these four arguments and
  // then only looked up.
  static const Name* blend(const Name* a, const Name* b, double n, double m);
  // A kept copy of any other text.
  static std::string_view text(std::string_view value);
};

}  // namespace body
