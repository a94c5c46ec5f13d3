/*
 * Converts parties between saved names, person keys and shared character objects, and answers for
 * the selected party when a fight asks the box. Loading goes from names to keys, and
 * memberZORQbind then turns keys into members; saving goes straight from members back to names. A
 * party read from a document therefore has to be bound before it can supply fighters or be saved
 * with its members.
 */
#include "player/record/party.h"

#include <algorithm>

#include "core/diag_log.h"
#include "core/kelvanes_numbers.h"
#include "core/save_context.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"

namespace player {

std::vector<fight::TeamMember*> Party::providers() const {
  std::vector<fight::TeamMember*> out;
  out.reserve(members.size());
  for (const auto& m : members)
    if (m) out.push_back(m.get());
  return out;
}

void Party::memberZORQbind(const User& user) {
  // A second call cannot append the same members twice.
  if (!members.empty()) return;
  for (const PersonLibraryKey* key : memberKeysForsave) {
    std::shared_ptr<AllyPerson> ups = key ? user.characterBox.shared(*key) : nullptr;
    if (!ups) {
      core::log::write("party \"" + name +
                       "\": " + (key ? std::string(key->name()) : std::string("a member")) +
                       " is no owned character; left out");
      continue;
    }
    members.push_back(std::move(ups));
  }
}

std::int32_t Party::maxCost(const User& user) {
  return user.growth.rank * 100;
}

std::int64_t Party::calcUsedCost(std::span<const std::shared_ptr<AllyPerson>> members, std::int32_t tagNum) {
  std::int64_t sum = 0;
  for (const auto& m : members)
    if (m) sum += UserPerson::cost;
  // Every non-null member adds the same cost, so three members with tag count 2 use six times
  // UserPerson::cost.
  return static_cast<std::int64_t>(tagNum) * sum;
}

void Party::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  tagNumForSave = std::to_string(tagNum_);
  membersForSave.clear();
  for (const auto& m : members)
    if (m && m->person) membersForSave.emplace_back(m->person->key->name());
}

void Party::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  tagNum_ = core::toInt(std::string_view(tagNumForSave));
  memberKeysForsave.clear();
  for (const std::string& n : membersForSave) memberKeysForsave.push_back(PersonLibraryKey::valueOf(n));
}

Party::Members Parties::swappedMembers(const Party::Members& members, const AllyPerson* from,
                                       std::shared_ptr<AllyPerson> to) {
  Party::Members out = members;
  if (from == nullptr) return out;
  // The pointer is copied into each match, not moved, because `from` may occur more than once.
  for (auto& m : out)
    if (m.get() == from) m = to;
  return out;
}

Party* PartyBox::selectedParty() {
  if (parties.empty()) return nullptr;
  // With three parties, an index of 7 becomes 2 and -1 becomes 0. The empty case must return
  // first, as clamp needs an upper bound not below the lower.
  selectedIndex = std::clamp(selectedIndex, 0, static_cast<std::int32_t>(parties.size()) - 1);
  return &parties[static_cast<std::size_t>(selectedIndex)];
}

const Party* PartyBox::selectedParty() const {
  if (parties.empty()) return nullptr;
  // Same clamping, but selectedIndex itself stays as it was.
  const std::int32_t i = std::clamp(selectedIndex, 0, static_cast<std::int32_t>(parties.size()) - 1);
  return &parties[static_cast<std::size_t>(i)];
}

std::int32_t PartyBox::tagNum() const {
  const Party* p = selectedParty();
  return p ? p->tagNum() : 0;
}

void PartyBox::ssetTagNum(std::int32_t tagNum) {
  if (Party* p = selectedParty()) p->ssetTagNum(tagNum);
}

std::vector<fight::TeamMember*> PartyBox::providers() const {
  const Party* p = selectedParty();
  return p ? p->providers() : std::vector<fight::TeamMember*>{};
}

}  // namespace player
