#pragma once
// TransactionParam: where a fight writes what it grants while it runs
// (experience, items, story flags): a fresh user record that the settlement
// merges into the player's. It always names the selected course, also in the
// modes that fight on a fixed course of their own.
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
  std::unique_ptr<TransactionUser> user;
};

}  // namespace fight
