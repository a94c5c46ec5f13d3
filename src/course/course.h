#pragma once
// Course: one of the 123 courses a fight can be played on: its ordered steps (one dungeon each),
// its name and music, the boss marking of the world map, the bosses it announces, the elements
// its first clear grants, and the story flags a user must hold to enter it. The course library
// owns the rows; the dungeons, keys and announced enemies are their libraries' and shared.
//
// A course is also the fight's course row (fight/loop/course_state.h): createState makes the
// progress through it for one fight (course_state.h), every step's enemy teams built at once.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/loop/course_state.h"
#include "player/course_library_key.h"
#include "player/story_flag.h"
#include "system/lstring.h"

namespace fight {
class UserPerson;
}
namespace player {
class UserHolder;
}
namespace render {
class BgmLibraryKey;
}

namespace course {

class CourseState;
class CourseStepState;
class Dungeon;
class Stage;

#define VOP_BOSS_FLAG_MEMBERS(X) \
  X(NONE)                        \
  X(HALF_BOSS)                   \
  X(BOSS)

// The world map's marking of a course icon: none, a half-boss effect or a boss effect.
class BossFlag final : public core::KelvaneEnum<BossFlag> {
  KELVANE_ENUM(BossFlag, VOP_BOSS_FLAG_MEMBERS)

 private:
  constexpr explicit BossFlag(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_BOSS_FLAG_DEFINE(NAME) KELVANE_ENUM_MEMBER(BossFlag, NAME)
VOP_BOSS_FLAG_MEMBERS(VOP_BOSS_FLAG_DEFINE)
#undef VOP_BOSS_FLAG_DEFINE

// A world and step number pair, the key of the world-and-step lookup.
struct CourseComplexKey {
  std::int32_t worldInt = 0;
  std::int32_t stepInt = 0;
  bool operator==(const CourseComplexKey&) const = default;
  // worldInt x 397 XOR stepInt, in 32-bit arithmetic.
  std::size_t hashCode() const {
    return static_cast<std::uint32_t>(static_cast<std::uint32_t>(worldInt) * 397u ^
                                      static_cast<std::uint32_t>(stepInt));
  }
};

class Course final : public fight::FightCourse {
 public:
  static constexpr std::int32_t BOSS_MAX_NUM = 5;

  class CourseStep {
   public:
    explicit CourseStep(Dungeon* dungeon) : dungeon(dungeon) {}
    Dungeon* dungeon;
    // This step's state under the course state.
    std::unique_ptr<CourseStepState> createState(CourseState& courseState) const;
  };

  // The first BOSS_MAX_NUM of expectedBosses fill the slots, null after them.
  Course(const player::CourseLibraryKey& key, sys::Lstring name, const render::BgmLibraryKey& bgmSoundKey,
         const BossFlag& bossFlag, std::int32_t bonusElementNum, Story::StoryFlagSet requireFlags,
         const std::vector<const fight::UserPerson*>& expectedBosses, const std::vector<Dungeon*>& dungeons);
  Course(const Course&) = delete;
  Course& operator=(const Course&) = delete;

  const player::CourseLibraryKey* key;
  sys::Lstring name;
  const render::BgmLibraryKey* bgmSoundKey;
  const BossFlag* bossFlag;
  // Filled by the course chain once every row exists.
  Story::StoryFlagSet requireFlags;
  std::vector<CourseStep> steps;
  std::int32_t bonusElementNum;
  std::array<const fight::UserPerson*, BOSS_MAX_NUM> expectedBosses{};

  // The stage of each step's dungeon, in step order, repeats kept (null for a step without one).
  std::vector<Stage*> stages() const;
  // Whether the user may enter: every required flag done (true when none is required).
  bool availableBy(const player::UserHolder& userHolder) const;

  std::unique_ptr<fight::CourseState> createState(fight::Fight* fight) const override;
};

}  // namespace course
