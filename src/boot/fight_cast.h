#pragma once
// FightCast: what every course fight needs loaded beyond the boot, for the fight page and the
// scripted harness alike: the bodies of the persons' three sizes with their fighter action
// libraries, the stages of the quest, challenge and demo courses, and the CPU brain's recorded log.
#include <string>
#include <string_view>

#include "platform/task.h"

namespace body {
class BodySize;
}

namespace sys {

class ZorqSystem;

struct FightCast {
  // The quest's course of the catalogue: three steps of world 1's minor enemies, the last with
  // the world-1 boss AIR_10, which a level-10 party clears (world 1's first course is the
  // tutorial's boss alone, which no party of the harness beats).
  static constexpr std::string_view kQuestCourse = "W_01_02";
  // The demo course of a starter, as the first-character screen picks it.
  static std::string demoCourseOf(std::string_view personKey);

  // Loads the cast's body (poses, motions and its fighter action library) on the system
  // object's file system, and ends once every action is in its library. zorq must outlive it.
  static plat::Task<> loadCast(ZorqSystem* zorq);
  static bool castLoaded(const ZorqSystem& zorq);
  // The brain the game ships is untrained: its fighters only stand. A fight played in the
  // window puts the CPU brain on the log recorded from the scripted fight instead
  // (kRecordedLogAsset): this reads it into the system object's log; an asset that cannot be
  // read leaves the log as it was and says so in the diagnostic log.
  static constexpr std::string_view kRecordedLogAsset = "logSave/recorded_log.txt";
  static plat::Task<> loadRecordedBrain(ZorqSystem* zorq);
  // The body of the action preview's Aria and of the drawing of a fighter without pictures of its own.
  static const body::BodySize& castBodySize();
};

}  // namespace sys
