#pragma once
// TransState: once per frame, whether the owner leaves its action and for
// which alias. It is the first thing its owner's action state runs, so it sees
// this frame's keys, movement, flags and hit spots.
//
// run(), in this order:
//   1 clear this frame's choice (nextAliasAndProc)
//   2 the alias's common functions' transitions that apply now (aliasTrans)
//   3 the action's own merged over them (mergedTrans)
//   4 what landed hits added to this action, set in place or appended
//   5 the best candidate (control candidates, then state ones; highest
//     priority, ties to the later) records its next alias
//   6 reservations from outside (knockbacks, after-hit windows, events), if
//     any, replace that choice
//   7 the first chosen alias the owner has an action for is taken through an
//     owner order, at the start of the owner's next frame: the chosen
//     procedure runs, then the action changes, then the special-skill mode is
//     set. With none, nothing happens: no lower candidate is tried.
//
// The merged transitions and the candidate list are scratch objects kept from
// frame to frame, so a steady frame allocates nothing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fight/base/kept_merge.h"
#include "fight/base/owner_pred.h"
#include "fight/base/owner_state_node.h"
#include "fight/transitions/trans.h"

namespace fight {

class ActionAlias;
class ActionAliasLookup;
class OwnerActionState;

// Action alias names, each with a procedure, in insertion order. Entries are
// only added, or all cleared (their storage is kept for the next frame).
class AliasConsumerMap {
 public:
  struct Entry {
    std::string name;
    OwnerProc proc;  // empty: does nothing
  };

  // The procedure of a name, or null when the name is absent.
  const OwnerProc* get(std::string_view name) const;
  // Replaces or appends.
  void set(std::string_view name, OwnerProc proc);
  // Appends a new name; a present name's procedure becomes one that runs the
  // earlier procedure and then proc.
  void put(std::string_view name, OwnerProc proc);
  void reflesh() { used_ = 0; }
  // Room for n names of up to `nameLength` characters, made ahead so that a reservation in a
  // steady fight finds its entry ready.
  void reserve(std::size_t n, std::size_t nameLength);
  bool empty() const { return used_ == 0; }
  std::size_t size() const { return used_; }
  const Entry& at(std::size_t i) const { return entries_[i]; }

 private:
  Entry* find(std::string_view name);
  void append(std::string_view name, OwnerProc proc);
  std::vector<Entry> entries_;
  std::size_t used_ = 0;
};

class TransState final : public OwnerStateNode {
 public:
  // aliases: the game's alias map, by which chosen names are looked up.
  TransState(Owner* owner, const Trans* actionTrans, const ActionAliasLookup* aliases);

  // At every action change: the new action's transitions, a fresh copy of its
  // state transitions, an empty choice, and the reservations dropped.
  void reflesh(Owner* owner, const Trans* actionTrans);
  // Adds trans's state transitions to this action (a landed hit's after-hit
  // transitions); dropped at the next action change.
  void merge(const Trans& trans);

  void run() override;
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  // Room for n transitions listed by an alias in a frame (the longest list of the game's aliases),
  // so that no frame grows the lists the merge is checked by.
  void reserveSources(std::size_t n) { merge_.reserve(n); }

  const ActionAlias* actionAlias() const;
  OwnerActionState* actionState() const;

  const Trans* actionTrans;
  Trans aliasTrans;
  // This frame's merged transitions: aliasTrans after merging.
  Trans* mergedTrans = &aliasTrans;
  TransPredicateMap additionalTransPredicates;
  AliasConsumerMap nextAliasAndProc;
  AliasConsumerMap outerTransAndProcRsv;

 private:
  // aliasTrans made this frame's merged transitions: the alias's that count now, the action's, then
  // the added state transitions.
  void mergeFrameTrans();
  void addStateTransitions();
  void innerTransCheck();
  void outerTransCheck();
  void goNextAliasIfExists();

  const ActionAliasLookup* aliases_;
  std::vector<TransCandidate> candidates_;
  // What aliasTrans was merged from (the alias's transitions that count, then the action's);
  // forgotten whenever the added state transitions change.
  KeptMerge<Trans> merge_;
};

}  // namespace fight
