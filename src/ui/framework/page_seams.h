#pragma once
// What the page framework reads of the layers above it:
//
//   PageSystem   the system object (boot/), found by pages on the object tagged "ZorqSystem":
//                the current user, whether the start-up load and the frame-rate set-up are
//                done, the course structure, and the user's saved selections
//   PageAudio    the audio manager's music (PageMusic, page_music.h): a page change plays its
//                page's piece, a refresh sets the base volume by its page's factor
#include "player/record/saved_view_param.h"
#include <optional>
#include <string>

namespace course {
class Chapter;
class Course;
}  // namespace course
namespace fight {
class FacilitatorManager;
}
namespace player {
class User;
}
namespace render {
class BgmLibraryKey;
}

namespace Pages {

// The selections the screens keep in the user record (the world, course and character last
// chosen): the record's own, saved with it.
using SavedViewParam = player::SavedViewParam;

class PageSystem {
 public:
  virtual ~PageSystem() = default;
  // Null before the user is loaded.
  virtual player::User* usr() = 0;
  virtual bool menuDataLoadComplete() const = 0;
  virtual bool frameRateInitialized() const = 0;
  // The user's saved selections; null while there is no user.
  virtual SavedViewParam* savedViewParam() = 0;
  // Null for a key of no row (or before the libraries are loaded).
  virtual const course::Chapter* chapterOf(const std::string& key) const = 0;
  virtual const course::Course* courseOf(const std::string& key) const = 0;
  // Asked when the game crawls (under 3 frames a second): give back what nothing holds. There
  // is no collector to run; a system without caches to drop does nothing.
  virtual void releaseUnusedAssets() {}
  // The fights' facilitators by id; null where there are none (no fight has been made).
  virtual fight::FacilitatorManager* facilitators() { return nullptr; }
};

class PageAudio {
 public:
  virtual ~PageAudio() = default;
  // Switches to the piece (the old one fading out at `fadeSpeedRate` volume a second) or, for
  // the piece playing, only changes its volume factor.
  virtual void PlayBGM(const render::BgmLibraryKey& key, float volumeRate, float fadeSpeedRate) = 0;
  virtual void ChangeBaseVolume(float volumeRate) = 0;
};

}  // namespace Pages
