/*
 * Translates the saved selections between run-time keys and names, doing nothing in either
 * direction unless core::Savables::prepared() holds.
 */
#include "player/record/saved_view_param.h"

#include "core/save_context.h"

namespace player {

void SavedViewParam::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  selectedUpsPersonKeyStr = selectedUpsPersonKey ? std::string(selectedUpsPersonKey->name()) : std::string();
  selectedWorldKeyStr = selectedWorldKey;
  selectedCourseKeyStr = selectedCourseKey ? std::string(selectedCourseKey->name()) : std::string();
}

void SavedViewParam::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  selectedUpsPersonKey = PersonLibraryKey::valueOf(selectedUpsPersonKeyStr);
  // Copied without a lookup, so an unknown world name survives loading here.
  selectedWorldKey = selectedWorldKeyStr;
  selectedCourseKey = CourseLibraryKey::valueOf(selectedCourseKeyStr);
}

}  // namespace player
