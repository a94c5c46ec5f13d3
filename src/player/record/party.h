#pragma once
// Party, PartyBox, Parties: the player's parties. A party is a named, ordered list of owned
// characters with its tag count (how many of them stand on stage at once), and the team a quest
// fight builds the player's side from (QUEST_PLAYER). Parties refer to the character box's own
// character objects, never copies; a character may be in several parties.
//
// Saved inside the user record's "partyBox" as
//   {"parties":[{"name":"PARTY 01","tagNumForSave":"1","membersForSave":["ARIA"]}],"selectedIndex":0}
// Reading back keeps the member keys only (memberKeysForsave); the user record binds them to its
// loaded characters afterwards (memberZORQbind). A tag count that is not a decimal number reads as
// 0; a member name that names no person, or no character the user owns, is left out.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fight/loop/team.h"

namespace player {

class AllyPerson;
class PersonLibraryKey;
class User;

class Party final : public fight::FighterTeamProvider {
 public:
  using Members = std::vector<std::shared_ptr<AllyPerson>>;

  Party() = default;
  Party(std::string name, std::int32_t tagNum, Members members)
      : name(std::move(name)), members(std::move(members)), tagNum_(tagNum) {}
  static Party party(std::string name, std::int32_t tagNum, Members members) {
    return Party(std::move(name), tagNum, std::move(members));
  }

  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override { return fight::TeamType::QUEST_PLAYER; }

  // Binds a party read from a document to the user's characters: nothing when it has members
  // already; otherwise the user's character of each saved key, in order.
  void memberZORQbind(const User& user);

  // The cost rule: the user's rank x 100 against tag count x the members' costs. With a tag count
  // of at least 1 a party always fits (it is limited neither by rank nor by size).
  static std::int32_t maxCost(const User& user);
  static std::int64_t calcUsedCost(std::span<const std::shared_ptr<AllyPerson>> members, std::int32_t tagNum);
  std::int64_t calcUsedCost() const { return calcUsedCost(members, tagNum_); }
  static std::int64_t calcRestCost(const User& user, std::span<const std::shared_ptr<AllyPerson>> members,
                                   std::int32_t tagNum) {
    return maxCost(user) - calcUsedCost(members, tagNum);
  }
  std::int64_t calcRestCost(const User& user) const { return calcRestCost(user, members, tagNum_); }
  static bool costOk(const User& user, std::span<const std::shared_ptr<AllyPerson>> members,
                     std::int32_t tagNum) {
    return calcRestCost(user, members, tagNum) <= maxCost(user);
  }
  bool costOk(const User& user) const { return costOk(user, members, tagNum_); }

  template <class F>
  void saveFields(F& f) {
    f("name", name);
    f("tagNumForSave", tagNumForSave);
    f("membersForSave", membersForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  std::string name;
  Members members;
  std::string tagNumForSave;
  // The members' keys as read, waiting to be bound; an entry is null for a name that named no person.
  std::vector<const PersonLibraryKey*> memberKeysForsave;
  std::vector<std::string> membersForSave;

 private:
  std::int32_t tagNum_ = 1;
};

struct Parties {
  // A copy of the list with every occurrence of `from` replaced by `to`; unchanged when `from` is null.
  static Party::Members swappedMembers(const Party::Members& members, const AllyPerson* from,
                                       std::shared_ptr<AllyPerson> to);
};

class PartyBox final : public fight::FighterTeamProvider {
 public:
  PartyBox() = default;
  explicit PartyBox(std::vector<Party> parties) : parties(std::move(parties)) {}
  static PartyBox partyBox(std::vector<Party> parties) { return PartyBox(std::move(parties)); }

  // The selected party, selectedIndex first kept within the list (and stored back); null when the
  // box holds no party.
  Party* selectedParty();
  const Party* selectedParty() const;

  // The selected party's; a box without parties has no members and tag count 0.
  std::int32_t tagNum() const override;
  void ssetTagNum(std::int32_t tagNum) override;
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override { return fight::TeamType::QUEST_PLAYER; }

  template <class F>
  void saveFields(F& f) {
    f("parties", parties);
    f("selectedIndex", selectedIndex);
  }

  std::vector<Party> parties;
  std::int32_t selectedIndex = 0;
};

}  // namespace player
