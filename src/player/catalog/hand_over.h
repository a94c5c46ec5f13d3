#pragma once
// What the player's data writes into the screen hand-over state (the screens' ViewParam, which
// lives with the page framework above): the notices of skills learnt, shown and emptied by the
// result and power-up screens, and the advert the next advert page shows. The hand-over state
// implements PlayerHandOver; a boot without screens may give none, and then nothing is noted.
//
// The end-of-fight settlement writes what the result pages show (FightResultHandOver): the
// outcome, the ranks before and after, the records and bonuses of the fight, the free-battle
// places, the challenge's new record and prizes, the characters gained, and the fight's own
// record of its gains (kept alive here until the next settlement replaces it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/loop/tutorial_demo_manager.h"

namespace actions {
class Skill;
}
namespace fight {
class TransactionUser;
class WinOrLose;
}  // namespace fight

namespace player {

class ChallengePrizeItem;
class ItemInstance;
class Person;
class PersonLibraryKey;
class UserPerson;

// The advert kinds by priority: a reservation is replaced only by a kind of higher priority.
#define VOP_ADSENSE_TYPE_MEMBERS(X)    \
  X(MOVIE_REWORD_ITEM, 100)            \
  X(MOVIE_REWORD_CONTINUE, 99)         \
  X(MOVIE_INTERSTITIALAD_POSITIVE, 60) \
  X(MOVIE_INTERSTITIALAD_ROUTINE, 50)

class AdsenseType final : public core::KelvaneEnum<AdsenseType> {
  KELVANE_ENUM(AdsenseType, VOP_ADSENSE_TYPE_MEMBERS)
 public:
  std::int32_t priority;

 private:
  constexpr AdsenseType(core::EnumSeed seed, std::int32_t priority) : KelvaneEnum(seed), priority(priority) {}
};
#define VOP_ADSENSE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AdsenseType, NAME, __VA_ARGS__)
VOP_ADSENSE_TYPE_MEMBERS(VOP_ADSENSE_TYPE_DEFINE)
#undef VOP_ADSENSE_TYPE_DEFINE

// One notice of the skill-learnt dialog: a person's skill went from one level to another.
struct SkillLearnDialogData {
  const Person* person = nullptr;
  const actions::Skill* skill = nullptr;
  std::int32_t fromSkillLv = 0;
  std::int32_t toSkillLv = 0;
};

using SkillLearnDialogDataQueue = std::vector<SkillLearnDialogData>;

struct SkillLearnDialogDatas {
  // The first notice of the person (by key) and skill (by key); null when none.
  static SkillLearnDialogData* getOf(SkillLearnDialogDataQueue& queue, const Person& person,
                                     const actions::Skill& skill);
  static bool containsPersonAndSkill(SkillLearnDialogDataQueue& queue, const Person& person,
                                     const actions::Skill& skill) {
    return getOf(queue, person, skill) != nullptr;
  }
  // Drops every notice of the person.
  static void removePersonOf(SkillLearnDialogDataQueue& queue, const Person& person);
};

// One free-battle slot as the result page ranks it: the slot's character and its final place
// (1 = winner; 0 until the settlement ranks it).
struct FreeBattleResultUnit {
  const UserPerson* ups = nullptr;
  // The slot's player number (1P, 2P, ...).
  std::int32_t playerNumber = 0;
  std::int32_t resultRanking = 0;
};

// What the settlement hands the result pages.
struct FightResultHandOver {
  // How the tutorial demo went, for the tutorial navigator.
  fight::NavyWinOrLoseType demoNavyWinOrLoseType = fight::NavyWinOrLoseType::EXIT;
  const fight::WinOrLose* winOrLose = nullptr;
  std::int32_t formerRank = 0;
  std::int32_t currentRank = 0;
  double formerExp = 0;
  double currentExp = 0;
  // The free elements of a first clear; left as it was by any other fight.
  std::int32_t elementGetNum = 0;
  // The steps the cleared course took (30 to the second).
  std::int32_t courseClearFrame = 0;
  std::int32_t continueNum = 0;
  std::vector<FreeBattleResultUnit> freeBattleResultRanking;
  std::int32_t challengeModeOvercomeCount = 0;
  bool challengeBestRecordFlag = false;
  std::vector<const ChallengePrizeItem*> newGetChallengePrizeList;
  // The fight's transaction user: what it gained.
  std::shared_ptr<fight::TransactionUser> selUserForFightResult;
  // The items this fight found, in the order they were picked up. The merge has moved them
  // out of the transaction user into the player's box, so the result page reads them here.
  std::vector<std::shared_ptr<ItemInstance>> gainedItemList;
  std::int32_t resultPageIndex = 0;
  // The characters gained, each once; added to by every settlement until a page empties it.
  std::vector<const PersonLibraryKey*> personGetList;
};

class PlayerHandOver {
 public:
  virtual ~PlayerHandOver() = default;
  virtual SkillLearnDialogDataQueue& skillLearnDialogDataQueue() = 0;
  // Reserves the kind for the next advert page unless the reserved one's priority is as high.
  virtual void adsenceRegist(const AdsenseType& adsenseType) = 0;
  // The notices of newly done story flags, which the main menu shows one by one; null where
  // nobody shows them.
  virtual std::vector<std::string>* flagDoneMessageList() { return nullptr; }
  // Where the settlement writes the fight's result; null where nobody shows it.
  virtual FightResultHandOver* fightResult() { return nullptr; }
};

}  // namespace player
