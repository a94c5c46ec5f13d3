#pragma once
// User: the player's record, and the transaction record of one fight (fightTxUser: a fresh, empty
// record that collects what the fight earns until the settlement merges it into the player's).
// It is also the player's side of a quest fight: its selected party's members fight as
// QUEST_PLAYER, that party's tag count at a time.
//
// It owns its members outright; merge moves characters and item entries of the other record over,
// bound to this one. The whole record is saved as one document (user_document.h): its members
// below, in this order, each a record of its own.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "actions/skills/badge_box.h"
#include "core/class_answer.h"
#include "fight/loop/team.h"
#include "fight/seams/fight_context.h"
#include "player/items/inbox.h"
#include "player/items/item_box.h"
#include "player/record/asset.h"
#include "player/record/character_box.h"
#include "player/record/config.h"
#include "player/record/friend_box.h"
#include "player/record/history.h"
#include "player/record/identity.h"
#include "player/record/local_ranking_type.h"
#include "player/record/party.h"
#include "player/record/saved_view_param.h"
#include "player/record/user_growth.h"
#include "player/story_flag_box.h"
#include "player/user_holder.h"

namespace player {

class Item;
class PersonLibraryKey;
struct FriendData;
struct PlayerServices;
struct RankingDataForUser;

class User final : public fight::FighterTeamProvider, public fight::TransactionUser, public UserHolder {
 public:
  User() = default;
  ~User() override = default;
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  // ------------------------------------------------------------ making records
  static std::unique_ptr<User> fightTxUser() { return std::make_unique<User>(); }
  // A new player: rank 1 (1210 exp), 10000 coins, no character and no party until
  // initialPersonAdd, the on-screen buttons as controller. The account's system id is drawn here
  // (from ZORQ's draws), so it is fixed before the first save.
  static std::unique_ptr<User> initialUser(PlayerServices& ZORQ, std::int64_t userId, std::string name);
  // The first character: a level-10 character of the person with its starter kit (four skills
  // set in their slots and a badge worn, for the six persons that have one), three parties of it
  // alone, and the person noted as the first chosen. Nothing for a person the catalogue lacks.
  void initialPersonAdd(PlayerServices& ZORQ, const PersonLibraryKey& initialPersonKey);
  // The pre-registration reward, once per account: LAINA joins through her capsule, learns her two
  // skills and is set up automatically; then the reward counts as received. A second call (the
  // reward already received) changes nothing; false then, or when the catalogue has no capsule.
  bool reserveLainaAdd(PlayerServices& ZORQ);
  // After a record has been read: each party takes its characters from the saved keys, then every
  // owned character is bound to this record.
  void userZORQbind();

  // ------------------------------------------------------------ queries
  User* ggetUser() override { return this; }
  const Story::StoryFlagBox& ggetStoryFlagBox() const override { return storyFlagBox; }
  bool cleared(const CourseLibraryKey& courseKey) const { return storyFlagBox.contains(courseKey); }
  bool havePerson(const PersonLibraryKey& key) const { return characterBox.get(key) != nullptr; }
  bool tutorialEnded() const { return history.currentTutorialPhase == &TutorialPhase::PHASE_99_ALLDONE; }
  // Every badge key held, tried in declaration order.
  bool badgeCompleted() const;
  // The character of the first chosen person; null when there is none.
  AllyPerson* firstSelectedUps() const;
  // The item's use on the record; true when used.
  bool useItem(Item& item);
  // Itself for the user kind; the character and owner kinds are a misuse (IllegalStateException);
  // null for anything else.
  core::ClassAnswer asClassOf(const std::type_info& targetClass);

  // ------------------------------------------------------------ the player's side of a fight
  std::int32_t tagNum() const override { return partyBox.tagNum(); }
  void ssetTagNum(std::int32_t tagNum) override { partyBox.ssetTagNum(tagNum); }
  std::vector<fight::TeamMember*> providers() const override { return partyBox.providers(); }
  const fight::TeamType& teamType() const override { return fight::TeamType::QUEST_PLAYER; }

  // ------------------------------------------------------------ views for others
  // What other players see (see user_views.h); a record without a character has no leader.
  FriendData asFriendData() const;
  RankingDataForUser asRankingData() const;
  // Every local ranking type's list of the owned characters, in character-box order sorted by the
  // type's comparison, into localRankingResult (replacing what was there). Not saved.
  void calculateLocalRanking();
  std::map<const LocalRankingType*, std::vector<std::shared_ptr<AllyPerson>>> localRankingResult;

  // ------------------------------------------------------------ merge
  // Adds the other record's gains, in this order: rank exp (summed without the cap, the rank
  // computed again), wallet (no tickets), owned badges not held yet, characters (an owned person
  // gains the other's star rank, any other character moves here, bound to this record), item
  // entries (moved here, no capacity test), story flags (their notices queued where ZORQ's screens
  // take them), ranking totals. Nothing else is merged.
  void merge(PlayerServices& ZORQ, User& o);
  void merge(User& o);

  // ------------------------------------------------------------ a fight's grants
  void storyFlagsDone(std::span<const std::string> flags) override;
  // Uses the catalogue's capsule of the person on this record.
  void usePersonItem(std::string_view personKey) override;
  // Uses the sender of the skill's plate on this record: the plate goes into the item box.
  void useSkillItem(std::string_view skillKey) override;

  template <class F>
  void saveFields(F& f) {
    f("identity", identity);
    f("growth", growth);
    f("asset", asset);
    f("badgeBox", badgeBox);
    f("characterBox", characterBox);
    f("itemBox", itemBox);
    f("inbox", inbox);
    f("partyBox", partyBox);
    f("config", config);
    f("storyFlagBox", storyFlagBox);
    f("savedViewParam", savedViewParam);
    f("history", history);
    f("friendBox", friendBox);
  }

  // ------------------------------------------------------------ fields, in declaration order
  Identity identity{0, "no_name"};
  UserGrowth growth;
  Asset asset;
  actions::BadgeBox badgeBox;
  CharacterBox characterBox;
  ItemBox itemBox;
  Inbox inbox;
  PartyBox partyBox;
  Config config;
  Story::StoryFlagBox storyFlagBox;
  SavedViewParam savedViewParam;
  History history;
  FriendBox friendBox;
};

}  // namespace player
