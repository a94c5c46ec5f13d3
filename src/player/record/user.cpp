/*
 * Builds a new player's record, gives it its first character, and later feeds it with what fights
 * earn. Characters are held by shared pointers, so the character box, the parties and the local
 * rankings refer to the same objects. Grants by name are resolved through the key tables and the
 * item catalogue and then take effect through useItem, the same path as any other item. Services
 * reached through ZORQ or PlayerServices::current() may be null, and the code tests each before
 * use. The friend and ranking views are gathered from the record on request and change nothing in
 * it.
 */
#include "player/record/user.h"

#include <algorithm>
#include <array>
#include <limits>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/owner/owner.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/rule_random.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/record/player_services.h"
#include "player/record/user_person.h"
#include "player/record/user_views.h"
#include "player/story_flag.h"

namespace player {

namespace {

using Alias = actions::FighterActionAlias;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;

// One action slot: the action map it belongs to, the input alias within that map, and the skill
// placed there.
struct StarterSlot {
  const fight::ActionType* actionType;
  const fight::ActionAlias* alias;
  const SK* skill;
};

// A first character's kit: the skills learnt in order, the slots set in order (PLANE first, the
// SPECIAL slot last), the badge worn.
struct StarterKit {
  // The person, skills and badge are held as addresses of the key constants, so a kit copies no
  // key.
  const PersonLibraryKey* person;
  std::array<const SK*, 4> skills;
  std::array<StarterSlot, 5> slots;
  const BK* badge;
};

// The table is built on the first call and lives until the program ends, which lets starterKitOf
// return pointers into it. In each kit the first skill fills two slots, which is how four skills
// cover five slots; every skill named in a slot is also in the kit's skill list, and a new kit
// should keep that.
const std::array<StarterKit, 6>& starterKits() {
  static const fight::ActionType* const P = &fight::ActionType::PLANE;
  static const fight::ActionType* const S = &fight::ActionType::SPECIAL;
  static const std::array<StarterKit, 6> kits{{
      {&PersonLibraryKey::FLADE,
       {&SK::PUNCH_RUSH, &SK::FLYING_SPIN, &SK::FIRE_BALL, &SK::MOONSAULT_KICK},
       {{{P, &Alias::A, &SK::PUNCH_RUSH},
         {P, &Alias::DASH_A, &SK::PUNCH_RUSH},
         {P, &Alias::LAND_A, &SK::FLYING_SPIN},
         {P, &Alias::DASH_B, &SK::MOONSAULT_KICK},
         {S, &Alias::FINISH_A, &SK::FIRE_BALL}}},
       &BK::PP_UP},
      {&PersonLibraryKey::FLARE,
       {&SK::MACH_SLAPPING, &SK::FLYING_SPIN, &SK::FIRE_BALL, &SK::EXPLOSION_TORNADO},
       {{{P, &Alias::A, &SK::MACH_SLAPPING},
         {P, &Alias::DASH_A, &SK::MACH_SLAPPING},
         {P, &Alias::LAND_A, &SK::FLYING_SPIN},
         {P, &Alias::DJ_B, &SK::EXPLOSION_TORNADO},
         {S, &Alias::FINISH_A, &SK::FIRE_BALL}}},
       &BK::KP_UP},
      {&PersonLibraryKey::AIR,
       {&SK::KICK_RUSH, &SK::FLYING_SPIN, &SK::WATER_BALL, &SK::ICE_BREAK_PUNCH},
       {{{P, &Alias::B, &SK::KICK_RUSH},
         {P, &Alias::DASH_B, &SK::KICK_RUSH},
         {P, &Alias::LAND_A, &SK::FLYING_SPIN},
         {P, &Alias::FINISH_A, &SK::ICE_BREAK_PUNCH},
         {S, &Alias::FINISH_B, &SK::WATER_BALL}}},
       &BK::KP_UP},
      {&PersonLibraryKey::ARIA,
       {&SK::MACH_SLAPPING, &SK::SPLASH_SPIN, &SK::WATER_BALL, &SK::AQUA_RING_STRIKE},
       {{{P, &Alias::A, &SK::MACH_SLAPPING},
         {P, &Alias::DASH_A, &SK::MACH_SLAPPING},
         {P, &Alias::LAND_A, &SK::SPLASH_SPIN},
         {P, &Alias::DJ_A, &SK::AQUA_RING_STRIKE},
         {S, &Alias::FINISH_B, &SK::WATER_BALL}}},
       &BK::EP_UP},
      {&PersonLibraryKey::RIONA,
       {&SK::KICK_RUSH, &SK::LAND_WHIP, &SK::TORNADO_TRAP, &SK::POWER_WHIP},
       {{{P, &Alias::B, &SK::KICK_RUSH},
         {P, &Alias::DASH_B, &SK::KICK_RUSH},
         {P, &Alias::LAND_A, &SK::LAND_WHIP},
         {P, &Alias::DJ_A, &SK::POWER_WHIP},
         {S, &Alias::FINISH_B, &SK::TORNADO_TRAP}}},
       &BK::EP_UP},
      {&PersonLibraryKey::WYNTHIA,
       {&SK::MACH_SLAPPING, &SK::FLYING_SPIN, &SK::TORNADO_TRAP, &SK::BALLERINA_SPIN},
       {{{P, &Alias::A, &SK::MACH_SLAPPING},
         {P, &Alias::DASH_A, &SK::MACH_SLAPPING},
         {P, &Alias::LAND_A, &SK::FLYING_SPIN},
         {P, &Alias::DASH_B, &SK::BALLERINA_SPIN},
         {S, &Alias::FINISH_B, &SK::TORNADO_TRAP}}},
       &BK::KP_UP},
  }};
  return kits;
}

// Keys are compared by address, not by content. The caller has to pass the PersonLibraryKey
// constant itself; a copy of it would find no kit.
const StarterKit* starterKitOf(const PersonLibraryKey& key) {
  for (const StarterKit& kit : starterKits())
    if (kit.person == &key) return &kit;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- making records

std::unique_ptr<User> User::initialUser(PlayerServices& ZORQ, std::int64_t userId, std::string name) {
  auto user = std::make_unique<User>();
  // The name is moved in exactly one of the two branches. Without a random source the account is
  // still made, only with its system id left undrawn.
  if (ZORQ.random) {
    user->identity = Identity::newAccount(userId, std::move(name), *ZORQ.random);
  } else {
    user->identity = Identity(userId, std::move(name));
    core::log::write("new player: no draws to make the account's system id with; it is drawn at its first use");
  }
  user->growth = UserGrowth::growth(1210.0);
  user->asset = Asset::asset(10000, 0, 0, 0);
  user->config.fightControllerType = &input::FightControllerType::VIRTUAL;
  return user;
}

// The character is completed before it enters the box and the parties. An unknown person returns
// before anything is changed, so the record is not left half filled.
void User::initialPersonAdd(PlayerServices& ZORQ, const PersonLibraryKey& initialPersonKey) {
  const Person* person = ZORQ.persons ? ZORQ.persons->get(initialPersonKey) : nullptr;
  if (person == nullptr) {
    core::log::write("first character: " + std::string(initialPersonKey.name()) + " is no person of the catalogue");
    return;
  }
  std::shared_ptr<AllyPerson> ups = AllyPerson::allyPerson(this, person);
  ups->badgeBoxInit();
  ups->growth().exp = 1000.0;
  // The level is not derived from exp by itself, so both are set. On the curve level 10 needs 992
  // and level 11 needs 1093.68, so 1000 gives level 10.
  ups->growth().level = ups->growth().levelOfExp(1000.0);

  if (const StarterKit* kit = starterKitOf(initialPersonKey)) {
    // Skills are learnt before the slots below refer to them. A skill that the library does not
    // know is passed over and the others are still learnt.
    for (const SK* key : kit->skills) {
      const actions::Skill* skill = ZORQ.skills ? ZORQ.skills->get(key) : nullptr;
      if (skill) ups->learnSkill(ZORQ, skill, true, nullptr);
    }
    if (ZORQ.skills)
      for (const StarterSlot& slot : kit->slots)
        ups->skillBox().setSkillMap.regist(*ZORQ.skills, slot.actionType, slot.alias, slot.skill);
    if (ZORQ.badges) {
      // The badge is entered twice: in the player's box as owned, then in the character's set
      // badges as worn. applyBadges comes last so that it runs with the badge already set.
      badgeBox.regist(*ZORQ.badges, *kit->badge);
      ups->badgeBox().setBadges.regist(*ZORQ.badges, *kit->badge);
      ups->applyBadges();
    }
  }
  // The starter skills are no news to the player.
  if (ZORQ.handOver) ZORQ.handOver->skillLearnDialogDataQueue().clear();

  // The box and all three parties receive the same pointer, so growth gained through one party
  // shows in the others.
  characterBox.regist(ups);
  for (const char* name : {"PARTY 01", "PARTY 02", "PARTY 03"})
    partyBox.parties.push_back(Party::party(name, 1, {ups}));
  // The address of the argument is kept, so the key must outlive this record, as the library's key
  // constants do.
  history.firstSelectedPersonKey = &initialPersonKey;
}

// The received mark is set only at the end. When the capsule is not found the method leaves
// earlier, without the mark, so a later call can still grant the reward.
bool User::reserveLainaAdd(PlayerServices& ZORQ) {
  if (history.reserveRecieved) {
    core::log::write("pre-registration reward: already received by this account; nothing added");
    return false;
  }
  Item* capsule = ZORQ.items ? ZORQ.items->get(ItemKey(PersonLibraryKey::LAINA)) : nullptr;
  if (capsule == nullptr) {
    core::log::write("pre-registration reward: no capsule of LAINA in the item catalogue; not received yet");
    return false;
  }
  useItem(*capsule);
  // useItem reports only true or false, so the character is fetched from the box by key. If she is
  // not there, the skills and the automatic setup are skipped.
  if (AllyPerson* laina = characterBox.get(PersonLibraryKey::LAINA)) {
    for (const SK* key : {&SK::MOONSAULT_KICK, &SK::MOON_EXPROSION}) {
      const actions::Skill* skill = ZORQ.skills ? ZORQ.skills->get(key) : nullptr;
      if (skill) laina->learnSkill(ZORQ, skill, true, nullptr);
    }
    if (ZORQ.autoSetter) ZORQ.autoSetter->execAutoSet(*laina);
  }
  history.reserveRecieved = true;
  return true;
}

void User::userZORQbind() {
  for (Party& party : partyBox.parties) party.memberZORQbind(*this);
  for (auto& [key, ups] : characterBox.userPersons)
    if (ups) ups->bindUser(this);
}

// ---------------------------------------------------------------- queries

bool User::badgeCompleted() const {
  for (const BK* key : BK::values())
    if (!badgeBox.containsKey(*key)) return false;
  return true;
}

// Null has two causes: no first person was noted yet, or the noted person is not in the character
// box.
AllyPerson* User::firstSelectedUps() const {
  return history.firstSelectedPersonKey ? characterBox.get(*history.firstSelectedPersonKey) : nullptr;
}

bool User::useItem(Item& item) {
  return item.useBy(this);
}

// The type is compared exactly, so asking for a base class of User, such as UserHolder, gets the
// empty answer and not this object.
core::ClassAnswer User::asClassOf(const std::type_info& c) {
  if (c == typeid(User)) return core::ClassAnswer::of<User>(this);
  if (c == typeid(UserPerson) || c == typeid(fight::Owner)) throw core::IllegalStateException();
  return {};
}

// ---------------------------------------------------------------- views for others

FriendData User::asFriendData() const {
  FriendData f;
  f.identity = FriendIdentity{identity.userId, identity.name};
  f.growth = growth;
  f.comment = config.comment;
  // The leader is the first member of the selected party. Each link can be absent (no party, no
  // members, an empty first place, no person), and then leaderPerson keeps its default.
  const Party* party = partyBox.selectedParty();
  if (party && !party->members.empty() && party->members.front() && party->members.front()->person)
    f.leaderPerson = std::string(party->members.front()->person->key->name());
  for (const auto& [key, ups] : characterBox.userPersons)
    if (ups) f.upses.push_back(ups);
  f.lastLogin = history.lastLoginDateTime;
  return f;
}

RankingDataForUser User::asRankingData() const {
  RankingDataForUser r;
  r.userId = identity.userId;
  r.totalCoinGet = wholePart(history.r_getCoin);
  r.totalGetExp = wholePart(history.r_getExp);
  r.userRank = growth.rank;
  // Damage is summed as a double and converted once after the loop, so fractions of several
  // characters add up: 0.6 and 0.6 enter the conversion as 1.2.
  double damage = 0.0;
  for (const auto& [key, ups] : characterBox.userPersons) {
    if (!ups) continue;
    damage += ups->rAddDamage;
    r.totalSkillLevel += learntSkillLevelSum(*ups);
    r.totalStarRank += ups->starRank;
    r.totalPlusNum += ups->currentPlusNumSum();
  }
  r.totalAddDamage = wholePart(damage);
  // Best times are looked up by the address of the course key. A course without an entry reports
  // NO_CLEAR_TIME, so it cannot be mistaken for a real time.
  auto timeOf = [this](const CourseLibraryKey& course) -> std::int64_t {
    const std::int32_t* t = history.clearedBestTimes.find(&course);
    return t ? *t : NO_CLEAR_TIME;
  };
  r.clearTimeW_07_08 = timeOf(CourseLibraryKey::W_07_08);
  r.clearTimeBossRushLv7 = timeOf(CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_7);
  r.clearTimeBossRushLv9 = timeOf(CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_9);
  r.clearTimeBossRushLv11 = timeOf(CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_11);
  r.clearTimeBossRushLv13 = timeOf(CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_13);
  return r;
}

// The order is a snapshot: it does not follow later changes to the characters, so call this again
// before showing a ranking. The lists share ownership and keep their characters alive until they
// are replaced. A type's comparison must be a strict ordering, false for equal figures, as
// std::stable_sort requires.
void User::calculateLocalRanking() {
  for (const LocalRankingType* type : LocalRankingType::values()) {
    std::vector<std::shared_ptr<AllyPerson>> list;
    for (const auto& [key, ups] : characterBox.userPersons)
      if (ups) list.push_back(ups);
    // Stable, so characters of equal figures keep their character-box order.
    std::stable_sort(list.begin(), list.end(), [type](const auto& a, const auto& b) { return type->comparison(*a, *b); });
    localRankingResult[type] = std::move(list);
  }
}

// ---------------------------------------------------------------- merge

void User::merge(PlayerServices& ZORQ, User& o) {
  // The other record is changed too, since characters and items move out of it; treat it as used
  // up afterwards. The character box also receives this record so that it can bind the newcomers
  // to it. Without screens the flag box gets null in place of a message list.
  growth.merge(o.growth);
  asset.merge(o.asset);
  badgeBox.merge(o.badgeBox);
  characterBox.merge(o.characterBox, this);
  itemBox.merge(o.itemBox);
  storyFlagBox.merge(o.storyFlagBox, ZORQ.handOver ? ZORQ.handOver->flagDoneMessageList() : nullptr);
  history.merge(o.history);
}

void User::merge(User& o) {
  merge(PlayerServices::current(), o);
}

// ---------------------------------------------------------------- a fight's grants

void User::storyFlagsDone(std::span<const std::string> flags) {
  // Names are parsed first and the recognised flags go to the box in one call, in the order given.
  // An unknown name is logged and dropped without stopping the rest.
  std::vector<Story::StoryFlag> parsed;
  for (const std::string& f : flags) {
    const Story::StoryFlag flag = Story::StoryFlagEx::parse(f);
    if (!flag) {
      core::log::write("fight grant: story flag \"" + f + "\" names no flag");
      continue;
    }
    parsed.push_back(flag);
  }
  PlayerHandOver* handOver = PlayerServices::current().handOver;
  storyFlagBox.done(parsed, handOver ? handOver->flagDoneMessageList() : nullptr);
}

void User::usePersonItem(std::string_view personKey) {
  const PersonLibraryKey* key = PersonLibraryKey::valueOf(personKey);
  ItemLibrary* items = PlayerServices::current().items;
  // The key is tested before it is dereferenced. An unknown name, an absent catalogue and a person
  // without a capsule all end in the same log line, and the record stays unchanged.
  Item* capsule = key && items ? items->get(ItemKey(*key)) : nullptr;
  if (capsule == nullptr) {
    core::log::write("fight grant: no capsule of " + std::string(personKey) + " in the item catalogue");
    return;
  }
  useItem(*capsule);
}

void User::useSkillItem(std::string_view skillKey) {
  const actions::SkillLibraryKey* key = actions::SkillLibraryKey::valueOf(skillKey);
  ItemLibrary* items = PlayerServices::current().items;
  // The plate's own key is turned into its sender's key before the lookup, because using the
  // sender is what delivers the plate. Failures are handled as in usePersonItem.
  Item* sender = key && items ? items->get(ItemLibrary::senderKey(ItemKey(*key))) : nullptr;
  if (sender == nullptr) {
    core::log::write("fight grant: no plate of " + std::string(skillKey) + " in the item catalogue");
    return;
  }
  useItem(*sender);
}

}  // namespace player
