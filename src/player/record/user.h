#pragma once
// User: the player's record, and the transaction record of one fight (fightTxUser: a fresh, empty
// record that collects what the fight earns until the settlement merges it into the player's).
//
// What it holds so far: the rank, the wallet, the owned badges, the owned characters, the item
// box, the inbox and the part of the history the characters and boxes read. Identity, parties,
// settings, story flags, saved selections and friends come with the saved user document. It owns
// its members outright; merge moves characters and item entries of the other record over, bound
// to this one.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "actions/skills/badge_box.h"
#include "core/class_answer.h"
#include "fight/seams/fight_context.h"
#include "player/items/inbox.h"
#include "player/items/item_box.h"
#include "player/record/asset.h"
#include "player/record/character_box.h"
#include "player/record/history.h"
#include "player/record/user_growth.h"
#include "player/record/user_holder.h"

namespace player {

class Item;

class User final : public fight::TransactionUser, public UserHolder {
 public:
  User() = default;
  ~User() override = default;
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  static std::unique_ptr<User> fightTxUser() { return std::make_unique<User>(); }

  User* ggetUser() override { return this; }
  bool tutorialEnded() const { return history.currentTutorialPhase == &TutorialPhase::PHASE_99_ALLDONE; }
  bool havePerson(const PersonLibraryKey& key) const { return characterBox.get(key) != nullptr; }
  // The item's use on the record; true when used.
  bool useItem(Item& item);
  // Itself for the user kind; the character and owner kinds are a misuse (IllegalStateException);
  // null for anything else.
  core::ClassAnswer asClassOf(const std::type_info& targetClass);

  // Adds the other record's gains, in this order: rank exp (summed without the cap, the rank
  // computed again), wallet (no tickets), owned badges not held yet, characters (an owned person
  // gains the other's star rank, any other character moves here), item entries (moved here, no
  // capacity test), ranking totals. Nothing else is merged.
  void merge(User& o);

  // ------------------------------------------------------------ a fight's grants
  // Story flags are kept with the saved user document; until then a flag granted is noted in
  // the log.
  void storyFlagsDone(std::span<const std::string> flags) override;
  // Uses the catalogue's capsule of the person on this record.
  void usePersonItem(std::string_view personKey) override;
  // Uses the sender of the skill's plate on this record: the plate goes into the item box.
  void useSkillItem(std::string_view skillKey) override;

  UserGrowth growth;
  Asset asset;
  actions::BadgeBox badgeBox;
  CharacterBox characterBox;
  ItemBox itemBox;
  Inbox inbox;
  History history;
};

}  // namespace player
