/*
 * Turns the text of a friend document into a friend entry: it parses the record, finds the leader
 * among the characters carried in it, then ties both to the current user if there is one.
 */
#include "player/record/loaded_friend.h"

#include <cctype>
#include <string>

#include "core/save_context.h"
#include "core/save_pull.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"

namespace player {

std::unique_ptr<LoadedFriend> LoadedFriend::read(std::string_view text, User* current,
                                                 std::string_view source) {
  auto made = std::make_unique<LoadedFriend>();
  {
    core::SaveContext::Scope loading(core::SaveContext::current());
    if (!core::readJsonTextInto(text, made->data, source)) return nullptr;
  }
  std::string leader;
  // toupper is undefined for negative values, so each char passes through unsigned char first.
  for (const char c : made->data.leaderPerson)
    leader += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& ups : made->data.upses) {
    if (!ups) continue;
    // A character without a resolved person is still matched, by its saved key.
    const std::string name = ups->person ? std::string(ups->person->key->name()) : ups->personKeyForSave;
    if (name == leader) {
      made->ups_ = ups;
      break;
    }
  }
  if (current) {
    made->isFriend = current->friendBox.isFriend(made->data.identity.userId);
    if (made->ups_) made->ups_->bindUser(current);
  }
  return made;
}

}  // namespace player
