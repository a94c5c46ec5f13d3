/*
 * Runs the user load as one coroutine: check the source, await the fetch, then bind the row its
 * callback stored.
 */
#include "system/user_library.h"

#include "core/exceptions.h"

namespace sys {

plat::Task<> UserLibrary::load() {
  if (!source_.loadOrInitUser || !source_.userZORQbind) {
    throw core::IllegalStateException(
        "UserLibrary: no save manager is connected (setUserSource); the user cannot be loaded");
  }
  // The callback captures this, so the library must outlive the fetch.
  plat::Task<> fetch = source_.loadOrInitUser(
      [this](Library::Row<player::User> user) { set(&Key::MAIN_USER, std::move(user)); });
  co_await fetch;
  player::User* user = get(Key::MAIN_USER);
  if (!user) throw core::IllegalStateException("UserLibrary: the save manager gave no user");
  source_.userZORQbind(user, ZORQ);
}

}  // namespace sys
