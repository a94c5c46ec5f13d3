/*
 * Chooses the action alias an owner goes to next and orders the change. Each run() brings the
 * transitions of the alias, the action and later merges together in one scratch Trans, picks the
 * strongest candidate that holds, lets outer reservations replace that choice, and orders the
 * first alias the owner can use. reflesh() binds the state to a new action and drops the choice,
 * the reservations and the merged additions.
 */
#include "fight/transitions/trans_state.h"

#include <utility>

#include "fight/base/action_type.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"

namespace fight {

namespace {
// Below every priority a candidate can have.
constexpr std::int32_t kNoPriority = -9999999;
}  // namespace

// ------------------------------------------------------------ AliasConsumerMap

AliasConsumerMap::Entry* AliasConsumerMap::find(std::string_view name) {
  // Slots from used_ on are spare ones, such as reserve() creates, so the search must stop there.
  for (std::size_t i = 0; i < used_; ++i)
    if (entries_[i].name == name) return &entries_[i];
  return nullptr;
}

const OwnerProc* AliasConsumerMap::get(std::string_view name) const {
  for (std::size_t i = 0; i < used_; ++i)
    if (entries_[i].name == name) return &entries_[i].proc;
  return nullptr;
}

void AliasConsumerMap::reserve(std::size_t n, std::size_t nameLength) {
  if (entries_.size() < n) entries_.resize(n);
  for (Entry& e : entries_) e.name.reserve(nameLength);
}

void AliasConsumerMap::append(std::string_view name, OwnerProc proc) {
  // A cleared entry is reused, so its text keeps its capacity.
  if (used_ == entries_.size()) entries_.emplace_back();
  Entry& e = entries_[used_++];
  e.name.assign(name);
  e.proc = std::move(proc);
}

void AliasConsumerMap::set(std::string_view name, OwnerProc proc) {
  if (Entry* e = find(name)) {
    e->proc = std::move(proc);
  } else {
    append(name, std::move(proc));
  }
}

// Unlike set(), this keeps an existing procedure and runs the new one after it. An empty new
// procedure changes nothing.
void AliasConsumerMap::put(std::string_view name, OwnerProc proc) {
  Entry* e = find(name);
  if (e == nullptr) return append(name, std::move(proc));
  if (!e->proc) {
    e->proc = std::move(proc);
  } else if (proc) {
    // The capture moves the old procedure out before the assignment writes over it.
    e->proc = [first = std::move(e->proc), then = std::move(proc)](Owner& o) {
      first(o);
      then(o);
    };
  }
}

// ------------------------------------------------------------ TransState

TransState::TransState(Owner* owner, const Trans* actionTrans, const ActionAliasLookup* aliases)
    : OwnerStateNode(owner), actionTrans(actionTrans), aliases_(aliases) {
  if (actionTrans) additionalTransPredicates.reflesh(actionTrans->transByStates);
  candidates_.reserve(16);
  // The per-frame scratch, sized for the usual merges once, when the owner is made.
  aliasTrans.reserveForMerges();
  merge_.reserve(8);
  additionalTransPredicates.reserve(16);
  nextAliasAndProc.reserve(4, 32);
  outerTransAndProcRsv.reserve(4, 32);
}

void TransState::reflesh(Owner* newOwner, const Trans* newActionTrans) {
  owner = newOwner;
  actionTrans = newActionTrans;
  if (actionTrans) {
    additionalTransPredicates.reflesh(actionTrans->transByStates);
  } else {
    additionalTransPredicates.clear();
  }
  // Without this, a scratch merged for the former action could be kept for the new one.
  merge_.forget();
  nextAliasAndProc.reflesh();
  outerTransAndProcRsv.reflesh();
}

void TransState::merge(const Trans& trans) {
  for (const TransPredicateMap::Entry& e : trans.transByStates.entries())
    additionalTransPredicates.set(e.name, e.pred);
  // The additional transitions are not among the pieces that mergeFrameTrans() lists, so a change
  // to them has to force a new merge here.
  merge_.forget();
}

const ActionAlias* TransState::actionAlias() const {
  return owner ? owner->actionAlias() : nullptr;
}

OwnerActionState* TransState::actionState() const {
  return owner ? owner->actionState.get() : nullptr;
}

// The order matters: the inner check reads what the merge prepared, and the outer check comes
// after it to override its choice. owner must be set, as the inner check dereferences it.
void TransState::run() {
  nextAliasAndProc.reflesh();
  mergeFrameTrans();
  innerTransCheck();
  outerTransCheck();
  goNextAliasIfExists();
}

void TransState::mergeFrameTrans() {
  mergedTrans = &aliasTrans;
  const ActionAlias* alias = actionAlias();
  std::vector<const Trans*>& pieces = merge_.listNow();
  if (alias && !alias->listTrans(*owner, pieces)) {
    // An alias that merges its own way: every frame.
    merge_.forget();
    // The scratch is handed over without a reset, so matchTrans() itself has to start it afresh,
    // as the default does.
    alias->matchTrans(*owner, aliasTrans);
    if (actionTrans) aliasTrans.merge(*actionTrans);
    addStateTransitions();
    return;
  }
  // The action's merged over the alias's in place.
  if (actionTrans) pieces.push_back(actionTrans);
  // When the last merge is kept, aliasTrans stands as it was, with the additional transitions
  // already in it.
  if (merge_.keeps()) return;
  aliasTrans.reset();
  // The action's piece comes last, so if both it and the alias name LAND, the action's condition
  // applies, at the position the alias gave it.
  for (const Trans* t : merge_.now()) aliasTrans.merge(*t);
  addStateTransitions();
  merge_.madeFromNow();
}

// Set after all merges, so an additional condition replaces one merged under the same name.
void TransState::addStateTransitions() {
  aliasTrans.orPutMode();
  for (const TransPredicateMap::Entry& e : additionalTransPredicates.entries())
    aliasTrans.transByStates.set(e.name, e.pred);
}

void TransState::innerTransCheck() {
  candidates_.clear();
  mergedTrans->matchProcStreamAll(*owner, candidates_);
  const TransCandidate* best = nullptr;
  std::int32_t bestValue = kNoPriority;
  for (const TransCandidate& c : candidates_) {
    if (!c.holdsFor(*owner)) continue;
    // With >= the later of two equals wins, and the list has state candidates after control
    // candidates.
    if (c.priority >= bestValue) {
      best = &c;
      bestValue = c.priority;
    }
  }
  if (best) nextAliasAndProc.put(best->next, OwnerProc());
}

void TransState::outerTransCheck() {
  if (outerTransAndProcRsv.empty()) return;
  // Reservations displace the inner choice entirely: if the owner can use none of them, no change
  // is ordered in this run.
  nextAliasAndProc.reflesh();
  for (std::size_t i = 0; i < outerTransAndProcRsv.size(); ++i) {
    const AliasConsumerMap::Entry& e = outerTransAndProcRsv.at(i);
    nextAliasAndProc.set(e.name, e.proc);
  }
  outerTransAndProcRsv.reflesh();
}

void TransState::goNextAliasIfExists() {
  if (aliases_ == nullptr) return;
  for (std::size_t i = 0; i < nextAliasAndProc.size(); ++i) {
    const ActionAlias* alias = aliases_->aliasOf(nextAliasAndProc.at(i).name);
    // An unknown alias, or one the owner has no action for, passes the turn to the next entry.
    if (alias == nullptr || !owner->hasAction(alias)) continue;
    TransState* self = this;
    owner->order([self, alias](Owner& o) {
      // The choice as it stands now: an action changed in between (by a
      // switcher) has emptied it, and then no procedure runs.
      if (const OwnerProc* proc = self->nextAliasAndProc.get(alias->nname()); proc && *proc) (*proc)(o);
      // Comes after the procedure, which thus still sees the owner before the reset, and happens
      // even when no procedure was found.
      o.actReset(o, alias);
      // Assigned either way, so an action of another type switches the mode off.
      o.otherState->specialSkillMode = &o.currentActionType(alias) == &ActionType::SPECIAL;
    });
    return;
  }
}

}  // namespace fight
