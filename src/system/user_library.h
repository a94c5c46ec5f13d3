#pragma once
// UserLibrary: the one library whose row comes from the save data rather than from built-in
// tables: the player's user record under MAIN_USER, the live record the save manager saves.
//
// load() asks the save manager to load or create the user, stores what it calls back with,
// then binds that user to the system object. Neither service lives here: the system object
// connects them with setUserSource() before the start-up tree runs. A load without them, or
// one whose save manager ends without calling back, fails with a message saying so and leaves
// the library unloaded; no stand-in user is ever made.
#include <cstdint>
#include <functional>

#include "platform/task.h"
#include "system/master_library.h"

namespace player {
class User;
}

namespace sys {

enum class UserLibraryKey : std::int32_t { MAIN_USER = 0 };

class UserLibrary final : public Library::MasterLibrary<UserLibrary, UserLibraryKey, player::User> {
 public:
  using Key = UserLibraryKey;
  using UserCallback = std::function<void(Library::Row<player::User> user)>;

  struct UserSource {
    // The save manager's loadOrInitUser: a task that calls back once, with the locally saved
    // user or with a new initial one. The row is made with Library::makeRow.
    std::function<plat::Task<>(UserCallback callback)> loadOrInitUser;
    // The user's userZORQbind: binds its parties' members and owned persons to the game's data.
    std::function<void(player::User* user, ZorqSystem* zorq)> userZORQbind;
  };

  UserLibrary() = default;

  void setUserSource(UserSource source) { source_ = std::move(source); }

  plat::Task<> load() override;

 private:
  UserSource source_;
};

}  // namespace sys
