#pragma once
// StoryFlagBox: the done flags of one user, in the order they were done, each once. Every user
// record has one, and so has the fresh transaction user of each fight, whose box the settlement
// merges into the player's.
//
// A flag newly done with a notice in the current locale queues that text on the list of flag
// notices the main menu shows one by one (the screens' flagDoneMessages); a flag already done
// queues nothing. So a first clear queues its notice twice: once when the transaction user's box
// takes the flag, once when the player's box takes it from the merge.
//
// Saved as the list of flag names:  "storyFlagBox": {"storyFlagsForSave": ["W_01_01", ...]}
// Reading back, a name that names no flag is dropped (a course key wins over a special flag of
// the same name, StoryFlagEx::parse) and a name given twice is kept once; the hooks act only
// while core::Savables is bound.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "player/story_flag.h"

namespace Story {

// The texts waiting to be shown after new flags; null where nobody shows them.
using FlagDoneMessages = std::vector<std::string>;

class StoryFlagBox {
 public:
  // Appends each flag that is not done yet, in order, and queues its notice (see the top).
  void done(std::span<const StoryFlag> flags, FlagDoneMessages* flagDoneMessages);
  void done(std::initializer_list<StoryFlag> flags, FlagDoneMessages* flagDoneMessages) {
    done(std::span<const StoryFlag>(flags.begin(), flags.size()), flagDoneMessages);
  }
  // Removes each given flag that is done; the others are ignored.
  void undone(std::span<const StoryFlag> flags);
  void undone(std::initializer_list<StoryFlag> flags) {
    undone(std::span<const StoryFlag>(flags.begin(), flags.size()));
  }
  bool contains(const StoryFlag& flag) const;
  // done() of the other box's flags, in its order.
  void merge(const StoryFlagBox& other, FlagDoneMessages* flagDoneMessages);

  // The plus rearrangement opens with W_07_08, the event battles with W_05_07.
  bool plusEditAvailable() const { return contains(player::CourseLibraryKey::W_07_08); }
  bool eventBattleAvailable() const { return contains(player::CourseLibraryKey::W_05_07); }

  template <class F>
  void saveFields(F& f) {
    f("storyFlagsForSave", storyFlagsForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  std::vector<StoryFlag> storyFlags;
  std::vector<std::string> storyFlagsForSave;
};

}  // namespace Story
