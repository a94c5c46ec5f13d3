#pragma once
// What the page framework reads of the layers above it:
//
//   PageSystem   the system object (boot/), found by pages on the object tagged "ZorqSystem":
//                the current user, whether the start-up load and the frame-rate set-up are
//                done, the course structure, and the user's saved selections
//   PageAudio    the audio manager's music (PageMusic, page_music.h): a page change plays its
//                page's piece, a refresh sets the base volume by its page's factor
#include <functional>
#include <optional>
#include <string>
#include "platform/task.h"
#include "player/record/saved_view_param.h"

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
  // The download of the server's newer copy of the player's record that the version dialog
  // offers: the copy becomes the main user, bound to the game, and the version dialogs say how it
  // went. A system without a server has nothing to download.
  virtual plat::Task<> userDataUpdateTask() { co_return; }
  // The administrator's ranking batch (net/ranking_manager.h), in administrator builds only
  // (VOP_ADMIN_BUILD): a players' build, or a system without a server, does nothing.
  virtual plat::Task<> rankingBatchTask() { co_return; }
  // The account transfer. extendSaveTask leaves the current user's record on the server under a
  // fresh transfer code and the player's `password`, and calls back with the code ("" when none
  // came). extendLoadTask fetches the record of a code and its password and, when one came, makes
  // it the main user bound to the game; it calls back whether it did. A system without a server
  // calls back the failure.
  virtual plat::Task<> extendSaveTask(std::string /*password*/, std::function<void(std::string)> done) {
    if (done) done("");
    co_return;
  }
  virtual plat::Task<> extendLoadTask(std::string /*code*/, std::string /*password*/,
                                      std::function<void(bool)> done) {
    if (done) done(false);
    co_return;
  }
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
