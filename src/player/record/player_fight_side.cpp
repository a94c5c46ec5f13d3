/*
 * Answers a fight's questions about the player by fetching the current user anew on each call, so
 * no user pointer is kept here.
 */
#include "player/record/player_fight_side.h"

#include <string>

#include "core/diag_log.h"
#include "player/course_library_key.h"
#include "player/record/player_services.h"

namespace player {

User* PlayerFightSide::user() const {
  return services_->usr();
}

bool PlayerFightSide::playerHoldsBadge(const fight::BadgeLibraryKey& badgeKey) const {
  const User* player = user();
  return player && player->badgeBox.containsKey(badgeKey);
}

void PlayerFightSide::countBossDefeat(std::string_view courseKey, std::string_view enemyKey) const {
  User* player = user();
  if (!player) return;
  // The course name is resolved before the history is touched, so an unknown name leaves no entry
  // behind and only a log line.
  const CourseLibraryKey* course = CourseLibraryKey::valueOf(courseKey);
  if (!course) {
    core::log::write("boss defeat on \"" + std::string(courseKey) + "\", which is no course: not counted");
    return;
  }
  player->history.overcomeEnemyCountUp(*course, std::string(enemyKey));
}

}  // namespace player
