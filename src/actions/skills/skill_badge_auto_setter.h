#pragma once
// The automatic setter: fills all of a person's skill and badge slots at once.
// For every slot (SkillBadgeAutoSetGroup, in order) it takes the best
// candidate the person may have; then, while the summed cost exceeds the
// person's budget (at most 1000 passes), it gives up the least needed choice
// and tries that slot's next candidate.
//
//   candidates of a slot  skill slots: every skill with a branch for the
//                         slot's alias, in key order; a badge slot: its badge
//   chain of a slot       the candidates by descending priority, built once
//                         per setter (the tables never change) and kept
//   per person            the chain filtered by what the person may have,
//                         anew on every call
//
// A candidate (SkillBadgeAutoSettable) is a skill key or a badge key. Cost,
// priority, setting and "may have" read the skill and badge tables and the
// player's owned badges through the setter's context. The sorts are stable, so
// equal priorities and points keep their earlier order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/skills/skill_badge_auto_set_group.h"

namespace actions {

class BadgeBox;
class BadgeLibrary;
class SkillLibrary;
class SkillLibraryKey;
class UserPersonIF;

// What the candidates read: the tables, and the current player's owned badges
// (null: no player yet, so no badge is owned).
struct AutoSetContext {
  const SkillLibrary* skillLibrary = nullptr;
  const BadgeLibrary* badgeLibrary = nullptr;
  std::function<const BadgeBox*()> userBadgeBox;
};

class SkillBadgeAutoSettable {
 public:
  static SkillBadgeAutoSettable of(const SkillLibraryKey* key) {
    return SkillBadgeAutoSettable(key, nullptr);
  }
  static SkillBadgeAutoSettable of(const fight::BadgeLibraryKey* key) {
    return SkillBadgeAutoSettable(nullptr, key);
  }

  // The cost it adds in the slot (0 without a table row).
  std::int32_t costSupplier(const AutoSetContext& ctx, const SkillBadgeAutoSetGroup& group) const;
  // How much it is wanted in the slot (0 without a table row).
  std::int32_t prioritySupplier(const AutoSetContext& ctx, const SkillBadgeAutoSetGroup& group) const;
  // Puts it into the slot of the person.
  void autoSetAction(const AutoSetContext& ctx, const SkillBadgeAutoSetGroup& group, UserPersonIF& ups) const;
  // Whether the person may have it in the slot, cost aside.
  bool personalSettableByUps(const AutoSetContext& ctx, const SkillBadgeAutoSetGroup& group,
                             UserPersonIF& ups) const;
  std::string_view nameString() const;

  bool operator==(const SkillBadgeAutoSettable&) const = default;

  const SkillLibraryKey* skillKey;
  const fight::BadgeLibraryKey* badgeKey;

 private:
  SkillBadgeAutoSettable(const SkillLibraryKey* s, const fight::BadgeLibraryKey* b)
      : skillKey(s), badgeKey(b) {}
};

class SkillBadgeAutoSettableWithGroup {
 public:
  SkillBadgeAutoSettableWithGroup(const AutoSetContext* ctx, SkillBadgeAutoSettable unit,
                                  const SkillBadgeAutoSetGroup* autoGroup)
      : ZORQ(ctx), unit(unit), autoGroup(autoGroup) {}

  std::int32_t cost() const { return unit.costSupplier(*ZORQ, *autoGroup); }
  std::int32_t priority() const { return unit.prioritySupplier(*ZORQ, *autoGroup); }
  bool personalSettableByUps(UserPersonIF& ups) const {
    return unit.personalSettableByUps(*ZORQ, *autoGroup, ups);
  }
  // The next entry of the slot's chain the person may have; null when none.
  const SkillBadgeAutoSettableWithGroup* nextOfUpsOf(UserPersonIF& ups) const;
  void autoSetTo(UserPersonIF& ups) const { unit.autoSetAction(*ZORQ, *autoGroup, ups); }
  // How readily this choice is given up, against the whole current choice.
  double unnecessityPoint(const std::vector<const SkillBadgeAutoSettableWithGroup*>& currentExpected) const;
  // "{slot}: {candidate}".
  std::string ToString() const;

  const AutoSetContext* ZORQ;
  SkillBadgeAutoSettable unit;
  const SkillBadgeAutoSetGroup* autoGroup;
  const SkillBadgeAutoSettableWithGroup* nextUnitWithGroup = nullptr;
};

using AutoSetList = std::vector<const SkillBadgeAutoSettableWithGroup*>;

struct SkillBadgeAutoSettableWithGroups {
  static AutoSetList& prioritySort(AutoSetList& list);
  static AutoSetList& costSortt(AutoSetList& list);
  static AutoSetList& unnecessitySort(AutoSetList& list);
  static std::int32_t costSum(const AutoSetList& list);
  static bool isCostOkTo(const AutoSetList& list, UserPersonIF& ups);
  // Lists the choice to the diagnostic log (nothing in the game calls it).
  static void showLog(AutoSetList& list, UserPersonIF& ups);
};

class SkillBadgeAutoSetter {
 public:
  static constexpr int MAX_PASSES = 1000;

  explicit SkillBadgeAutoSetter(AutoSetContext ctx);
  ~SkillBadgeAutoSetter();
  SkillBadgeAutoSetter(const SkillBadgeAutoSetter&) = delete;
  SkillBadgeAutoSetter& operator=(const SkillBadgeAutoSetter&) = delete;

  // Replaces the person's set skills and worn badges by the automatic choice,
  // then rebuilds the person's badge effect from the new worn badges.
  void execAutoSet(UserPersonIF& ups);
  // The choice, not applied, in its final order.
  AutoSetList autoSetCheck(UserPersonIF& ups);

  // The slot's candidates in table order, and its chain (built on first use).
  std::vector<SkillBadgeAutoSettable> unitsSupplier(const SkillBadgeAutoSetGroup& group) const;
  const std::vector<std::unique_ptr<SkillBadgeAutoSettableWithGroup>>& unitsWithGroup(
      const SkillBadgeAutoSetGroup& group);
  AutoSetList unitsWithGroupOfUps(const SkillBadgeAutoSetGroup& group, UserPersonIF& ups);

  const AutoSetContext& context() const { return ctx_; }

 private:
  AutoSetContext ctx_;
  // One chain per slot, by the slot's ordinal; empty until its first use.
  std::vector<std::vector<std::unique_ptr<SkillBadgeAutoSettableWithGroup>>> chains_;
  std::vector<bool> chainMade_;
};

}  // namespace actions
