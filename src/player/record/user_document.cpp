/*
 * Turns a user record, or its public friend view, into JSON text, and such text back into a
 * record. Each conversion holds a save-context scope until it returns.
 */
#include "player/record/user_document.h"

#include "core/diag_log.h"
#include "core/save_context.h"
#include "core/save_form.h"
#include "core/save_pull.h"
#include "player/record/user.h"
#include "player/record/user_views.h"

namespace player {

bool isNoUserDocument(std::string_view text) {
  return text.empty() || text == "KX0009";
}

std::string writeUserDocument(User& user) {
  core::SaveContext::Scope saving(core::SaveContext::current());
  return core::toJsonText(user);
}

std::unique_ptr<User> readUserDocument(std::string_view text, std::string_view source) {
  // Tested before anything is built, so these texts never reach the JSON reader.
  if (isNoUserDocument(text)) return nullptr;
  core::SaveContext::Scope loading(core::SaveContext::current());
  auto user = std::make_unique<User>();
  if (!core::readJsonTextInto(text, *user, source)) return nullptr;
  // Binding needs the filled record, so it follows the read.
  user->userZORQbind();
  return user;
}

std::string writeFriendDocument(const User& user) {
  core::SaveContext::Scope saving(core::SaveContext::current());
  FriendData friendData = user.asFriendData();
  return core::toJsonText(friendData);
}

}  // namespace player
