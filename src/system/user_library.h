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

#include "core/kelvane_enum.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace player {
class User;
}

namespace sys {

class UserLibraryKey;

class UserLibrary final : public Library::MasterLibrary<UserLibrary, const UserLibraryKey*, player::User> {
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

  // The user of a key, or nullptr before the load has stored one.
  player::User* get(const Key* key) { return Base::get(key); }
  player::User* get(const Key& key) { return get(&key); }
  const player::User* get(const Key* key) const { return Base::get(key); }
  const player::User* get(const Key& key) const { return get(&key); }

 private:
  using Base = Library::MasterLibrary<UserLibrary, const UserLibraryKey*, player::User>;
  UserSource source_;
};

#define VOP_USER_LIBRARY_KEY_MEMBERS(X) X(MAIN_USER)

class UserLibraryKey final : public core::KelvaneEnum<UserLibraryKey> {
  KELVANE_ENUM(UserLibraryKey, VOP_USER_LIBRARY_KEY_MEMBERS)
 private:
  constexpr explicit UserLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_USER_LIBRARY_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(UserLibraryKey, NAME)
VOP_USER_LIBRARY_KEY_MEMBERS(VOP_USER_LIBRARY_KEY_DEFINE)
#undef VOP_USER_LIBRARY_KEY_DEFINE

}  // namespace sys
