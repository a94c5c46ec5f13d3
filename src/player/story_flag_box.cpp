/*
 * Keeps the done flags as a duplicate-free vector and converts it to and from names around a save.
 * Merging goes through done(), so it follows the same duplicate and notice rules. The name list is
 * rebuilt from the flags before writing, and the flags are rebuilt from it after reading.
 */
#include "player/story_flag_box.h"

#include <algorithm>

#include "core/savable_map.h"

namespace Story {

void StoryFlagBox::done(std::span<const StoryFlag> flags, FlagDoneMessages* flagDoneMessages) {
  // A copy first: the flags may be this box's own (a merge into itself adds nothing, but must
  // not read a list it grows).
  const std::vector<StoryFlag> given(flags.begin(), flags.end());
  for (const StoryFlag& flag : given) {
    if (!flag || contains(flag)) continue;
    // Stored before its notice is looked at, so a flag with no text, or a call with a null list,
    // still counts. Given A twice, the second A stops at contains().
    storyFlags.push_back(flag);
    const sys::Lstring notice = flag.newGetMessage();
    const std::string& message = notice.loc();
    if (flagDoneMessages && !message.empty()) flagDoneMessages->push_back(message);
  }
}

void StoryFlagBox::undone(std::span<const StoryFlag> flags) {
  for (const StoryFlag& flag : flags) std::erase(storyFlags, flag);
}

bool StoryFlagBox::contains(const StoryFlag& flag) const {
  return std::find(storyFlags.begin(), storyFlags.end(), flag) != storyFlags.end();
}

void StoryFlagBox::merge(const StoryFlagBox& other, FlagDoneMessages* flagDoneMessages) {
  done(std::span<const StoryFlag>(other.storyFlags), flagDoneMessages);
}

void StoryFlagBox::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  storyFlagsForSave.clear();
  for (const StoryFlag& flag : storyFlags) storyFlagsForSave.emplace_back(flag.uniqueName());
}

void StoryFlagBox::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  storyFlags.clear();
  for (const std::string& name : storyFlagsForSave) {
    const StoryFlag flag = StoryFlagEx::parse(name);
    // Appends directly instead of calling done(), so loading queues no notices.
    if (flag && !contains(flag)) storyFlags.push_back(flag);
  }
}

}  // namespace Story
