#pragma once
// TransactionParam: where a fight writes what it grants while it runs
// (experience, items, story flags): a fresh user record that the settlement
// merges into the player's. It always names the selected course, also in the
// modes that fight on a fixed course of their own.
//
// The user is shared: the result pages keep it after the fight is gone (the
// settlement hands it over), while items picked up in the fight end's last
// frames still reach it.
#include <memory>
#include <string>

#include "fight/seams/fight_context.h"

namespace sys {
class ZorqSystem;
}

namespace fight {

class TransactionParam {
 public:
  TransactionParam() = default;
  TransactionParam(sys::ZorqSystem* ZORQ, FightContext& context, std::string courseKey)
      : ZORQ(ZORQ),
        courseKey(std::move(courseKey)),
        course(context.courseOf(this->courseKey)),
        user(context.fightTxUser()) {}

  sys::ZorqSystem* ZORQ = nullptr;
  std::string courseKey;
  // The course row of the key; null when the key has no row.
  const FightCourse* course = nullptr;
  std::shared_ptr<TransactionUser> user;
  // Set by the settlement, which settles a fight only once however many fight
  // ends it sees (a win and an exit in one fight).
  bool settled = false;
};

}  // namespace fight
