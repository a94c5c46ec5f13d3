#pragma once
// Story flags: what the player has achieved. A flag is a value that names either a course key
// (every course is a flag, done once the course is first won) or one of the two special flags
// of StoryFlagEnum. Two flags are equal when they name the same member.
//
//   Story::StoryFlag cleared = player::CourseLibraryKey::W_01_08;
//   Story::StoryFlag early = Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED;
//   cleared.uniqueName();                      // "W_01_08", the name saves use
//   Story::StoryFlagEx::parse("W_01_08");      // course keys first, then the special flags
//
// StoryFlagSet: the flags a course or a world requires, each once, in the order they were
// added.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "player/course_library_key.h"
#include "system/lstring.h"

namespace Story {

#define VOP_STORY_FLAG_ENUM_MEMBERS(X) \
  X(TUTORIALSTAGE_NOTCLEARED)          \
  X(ARIA_OVERCOME)

// The flags that are not courses. TUTORIALSTAGE_NOTCLEARED is done while the tutorial is in its
// early phases (the first course requires it); ARIA_OVERCOME is declared and never used. Neither
// has a notice.
class StoryFlagEnum final : public core::KelvaneEnum<StoryFlagEnum> {
  KELVANE_ENUM(StoryFlagEnum, VOP_STORY_FLAG_ENUM_MEMBERS)
 public:
  sys::Lstring newGetMessage() const { return {}; }

 private:
  constexpr explicit StoryFlagEnum(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_STORY_FLAG_ENUM_DEFINE(NAME) KELVANE_ENUM_MEMBER(StoryFlagEnum, NAME)
VOP_STORY_FLAG_ENUM_MEMBERS(VOP_STORY_FLAG_ENUM_DEFINE)
#undef VOP_STORY_FLAG_ENUM_DEFINE

class StoryFlag {
 public:
  // No flag (what a name that names none parses to).
  constexpr StoryFlag() = default;
  constexpr StoryFlag(const player::CourseLibraryKey& course) : course_(&course) {}
  constexpr StoryFlag(const StoryFlagEnum& special) : special_(&special) {}

  explicit operator bool() const { return course_ || special_; }
  // The course key or the special flag it names; null for the other kind.
  const player::CourseLibraryKey* course() const { return course_; }
  const StoryFlagEnum* special() const { return special_; }

  // The member's declared name; "" for no flag.
  std::string_view uniqueName() const;
  // The text queued when the flag becomes done: a pair of empty texts when it has none.
  sys::Lstring newGetMessage() const;

  bool operator==(const StoryFlag&) const = default;

 private:
  const player::CourseLibraryKey* course_ = nullptr;
  const StoryFlagEnum* special_ = nullptr;
};

struct StoryFlagHash {
  std::size_t operator()(const StoryFlag& flag) const {
    return std::hash<const void*>()(flag.course() ? static_cast<const void*>(flag.course())
                                                  : static_cast<const void*>(flag.special()));
  }
};

class StoryFlagSet {
 public:
  StoryFlagSet() = default;
  StoryFlagSet(std::initializer_list<StoryFlag> flags) {
    for (const StoryFlag& f : flags) add(f);
  }
  // Adds the flag unless it is there already; no flag is never added.
  void add(const StoryFlag& flag);
  bool contains(const StoryFlag& flag) const;
  bool empty() const { return flags_.empty(); }
  std::size_t size() const { return flags_.size(); }
  auto begin() const { return flags_.begin(); }
  auto end() const { return flags_.end(); }

 private:
  std::vector<StoryFlag> flags_;
};

struct StoryFlagEx {
  static StoryFlagSet flags(std::initializer_list<StoryFlag> storyFlags) { return StoryFlagSet(storyFlags); }
  // The course key of that name if there is one, else the special flag of that name, else no
  // flag: a name both kinds had would read as the course.
  static StoryFlag parse(std::string_view uniqueName);
};

}  // namespace Story
