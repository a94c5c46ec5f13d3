/*
 * Builds the transitions that lead out of an action and lists the candidates for an owner. The
 * builder calls end in state() for conditions on the owner or in putNextAct() for key commands;
 * both join the condition with the whole predicate in force at that moment. Conditions and
 * controls sit in deques and are referred to by pointer, so merge() can fill a scratch Trans
 * without copying them. Such a scratch goes through reset(), then merge() of each source, then
 * matchProcStreamAll().
 */
#include "fight/transitions/trans.h"

#include <utility>

#include "fight/seams/action_alias.h"
#include "fight/movement/move.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_conds.h"
#include "input/fight_key.h"

namespace fight {

using input::ControlCommand;
using input::FightKey;
using input::PressPushType;

// ------------------------------------------------------------ TransPredicateMap

std::string_view TransPredicateMap::keepName(std::string name) {
  // A deque does not move its elements when it grows at the end, so the view stays valid, even for
  // a short text stored inside the string object.
  return names_.emplace_back(std::move(name));
}

const OwnerPred* TransPredicateMap::keepPred(OwnerPred pred) {
  return &preds_.emplace_back(std::move(pred));
}

const OwnerPred* TransPredicateMap::get(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.pred;
  return nullptr;
}

void TransPredicateMap::set(std::string_view name, const OwnerPred* pred) {
  for (Entry& e : entries_) {
    if (e.name == name) {
      // The entry keeps its position, which is its priority: after LAND and AIR, setting LAND
      // again leaves it at 0.
      e.pred = pred;
      return;
    }
  }
  entries_.push_back(Entry{name, pred});
}

void TransPredicateMap::set(std::string name, OwnerPred pred) {
  // A condition that gets replaced stays in preds_, because one combined by put() or andPut() may
  // still point to it.
  const OwnerPred* p = keepPred(std::move(pred));
  for (Entry& e : entries_) {
    if (e.name == name) {
      e.pred = p;
      return;
    }
  }
  entries_.push_back(Entry{keepName(std::move(name)), p});
}

// The combined condition holds pointers to both parts, so whatever owns the earlier one must
// outlive this map. value is tested only when the earlier one fails.
void TransPredicateMap::put(std::string name, OwnerPred value) {
  const OwnerPred* before = get(name);
  if (before == nullptr) return set(std::move(name), std::move(value));
  const OwnerPred* after = keepPred(std::move(value));
  set(std::move(name), OwnerPred([before, after](Owner& o) { return (*before)(o) || (*after)(o); }));
}

// Repeated calls nest: A, then B, then C under one name gives (A && B) && C, tested from the left
// up to the first that fails.
void TransPredicateMap::andPut(std::string name, OwnerPred value) {
  const OwnerPred* before = get(name);
  if (before == nullptr) return set(std::move(name), std::move(value));
  const OwnerPred* after = keepPred(std::move(value));
  set(std::move(name), OwnerPred([before, after](Owner& o) { return (*before)(o) && (*after)(o); }));
}

void TransPredicateMap::matchProcStream(Owner& owner, std::vector<TransCandidate>& out) {
  priorityCount = 0;
  for (const Entry& e : entries_) {
    // With three entries of which only the second holds, the one candidate gets priority 1, not 0.
    const std::int32_t priority = priorityCount++;
    if (e.pred && (*e.pred)(owner)) out.push_back(TransCandidate{e.pred, priority, e.name});
  }
}

// ------------------------------------------------------------ Trans

std::unique_ptr<Trans> Trans::commonTrans() {
  auto t = trn();
  // The gate applies to what is registered on the builder until when() replaces it or endWhen()
  // lifts it.
  t->wholePred = &Owners::IS_AIR();
  return t;
}

const Trans& Trans::EMPTY() {
  static const Trans empty;
  return empty;
}

const OwnerPred* Trans::keepPred(OwnerPred pred) {
  return &ownedPreds_.emplace_back(std::move(pred));
}

// Both state transitions and their gate are fixed here: the current whole predicate is captured by
// pointer, so a later when() or endWhen() does not change transitions already registered.
Trans& Trans::state(const OwnerPred* transPred, std::string next) {
  OwnerPred stored;
  if (wholePred) {
    const OwnerPred* whole = wholePred;
    // Refers to transPred instead of copying it, so transPred must live as long as the map's
    // users; without a gate it is copied.
    stored = [transPred, whole](Owner& o) { return (*transPred)(o) && (*whole)(o); };
  } else {
    stored = *transPred;
  }
  // For land("X") followed by stopped("X"), and-mode requires both conditions, while otherwise the
  // second replaces the first.
  if (isAndPutMode) {
    transByStates.andPut(std::move(next), std::move(stored));
  } else {
    transByStates.set(std::move(next), std::move(stored));
  }
  return *this;
}

Trans& Trans::registTrans(OwnerPred transPred, std::string next) {
  // Kept first, since a gated condition points to it and the parameter is gone after the return.
  return state(keepPred(std::move(transPred)), std::move(next));
}
Trans& Trans::air(std::string next) {
  return state(&Owners::IS_AIR(), std::move(next));
}
Trans& Trans::land(std::string next) {
  return state(&Owners::IS_LAND(), std::move(next));
}
Trans& Trans::stopped(std::string next) {
  return state(&Owners::IS_STOPPED(), std::move(next));
}
Trans& Trans::actionIsKilled(std::string next) {
  return state(&Owners::IS_ACTION_KILLED(), std::move(next));
}
Trans& Trans::elapsed(std::int32_t frame, std::string next) {
  return registTrans(Owners::IS_ELAPSED(frame), std::move(next));
}
Trans& Trans::HPisUnder(double limit, std::string next) {
  return registTrans(Owners::IS_HP_UNDER(limit), std::move(next));
}
Trans& Trans::mentalIsUnder(double mentalLimit, std::string next) {
  return registTrans(Owners::IS_MENTAL_UNDER(mentalLimit), std::move(next));
}
Trans& Trans::rebagachaElapsed(float frame, std::string next) {
  return registTrans([frame](Owner& o) { return o.isActRebagachableSpFrameAfter(frame); }, std::move(next));
}
Trans& Trans::always(std::string next) {
  return registTrans([](Owner&) { return true; }, std::move(next));
}

Trans& Trans::when(OwnerPred pred) {
  // Replaces the gate in force rather than adding to it. The former one stays in ownedPreds_ for
  // the transitions that captured it.
  wholePred = keepPred(std::move(pred));
  return *this;
}
Trans& Trans::whenPoseOf(std::string poseName) {
  return when([poseName = std::move(poseName)](Owner& o) { return o.matchPose(poseName); });
}
Trans& Trans::whenElapsed(std::int32_t frame) {
  return when(Owners::IS_ELAPSED(frame));
}
Trans& Trans::whenRebagachaElapsed(float frame) {
  return when([frame](Owner& o) { return o.isActRebagachableSpFrameAfter(frame); });
}

Trans& Trans::putNextAct(const PressPushType& press, const ControlCommand& command, std::string next,
                         OwnerPred pred) {
  // The index makes the later of two otherwise equal controls stronger. On an empty builder, a()
  // gets 0 + 10000 + 1000 = 11000 and a following b() gets 11001.
  const std::int32_t index = controlRegistCount++;
  const OwnerPred* gate = wholePred;
  const OwnerPred* own = pred ? keepPred(std::move(pred)) : nullptr;
  const OwnerPred* combined = nullptr;
  if (gate && own) {
    combined = keepPred([gate, own](Owner& o) { return (*gate)(o) && (*own)(o); });
  } else {
    // Stays null when there is neither a gate nor an own condition, which
    // TransCandidate::holdsFor() takes as holding.
    combined = gate ? gate : own;
  }
  const Control& c = ownedControls_.emplace_back(
      Control{combined, index + press.priority + command.priority, std::move(next)});
  // The table is given the entry's address, which stays valid as the deque grows.
  controls.add(press, command, &c);
  return *this;
}

Trans& Trans::a(std::string next) {
  return putNextAct(PressPushType::PUSH, ControlCommand::A, std::move(next));
}
Trans& Trans::b(std::string next) {
  return putNextAct(PressPushType::PUSH, ControlCommand::B, std::move(next));
}
Trans& Trans::releaseA(std::string next) {
  return putNextAct(PressPushType::RELEASE, ControlCommand::A, std::move(next));
}
Trans& Trans::releaseB(std::string next) {
  return putNextAct(PressPushType::RELEASE, ControlCommand::B, std::move(next));
}

Trans& Trans::charging(const ControlCommand& command, std::int32_t frame, std::string next) {
  // Only the first key is asked for its charge, so the command must have at least one key.
  const FightKey* key = command.keys()[0];
  return putNextAct(PressPushType::PRESS, command, std::move(next),
                    [key, frame](Owner& o) { return key->charging(o, frame); });
}
Trans& Trans::chargingA(std::int32_t frame, std::string next) {
  return charging(ControlCommand::A, frame, std::move(next));
}
Trans& Trans::chargingB(std::int32_t frame, std::string next) {
  return charging(ControlCommand::B, frame, std::move(next));
}
Trans& Trans::chargingFront(std::int32_t frame, std::string next) {
  return charging(ControlCommand::FRONT, frame, std::move(next));
}
Trans& Trans::chargingBack(std::int32_t frame, std::string next) {
  return charging(ControlCommand::BACK, frame, std::move(next));
}
Trans& Trans::ff(std::string next) {
  return putNextAct(PressPushType::DOUBLE_PUSH, ControlCommand::FRONT, std::move(next));
}
Trans& Trans::bb(std::string next) {
  return putNextAct(PressPushType::DOUBLE_PUSH, ControlCommand::BACK, std::move(next));
}
Trans& Trans::uu(std::string next) {
  return putNextAct(PressPushType::DOUBLE_PUSH, ControlCommand::UP, std::move(next));
}
Trans& Trans::dd(std::string next) {
  return putNextAct(PressPushType::DOUBLE_PUSH, ControlCommand::DOWN, std::move(next));
}
Trans& Trans::jump(std::string next) {
  return putNextAct(PressPushType::PRESS, ControlCommand::A_B, std::move(next));
}
Trans& Trans::back(std::string next) {
  return putNextAct(PressPushType::PUSH, ControlCommand::BACK, std::move(next));
}
// On an empty builder the three pushes get priorities 10000, 10001 and 10002, so front wins when
// several of them hold. next is moved only in the last call, as the earlier ones still need it.
Trans& Trans::udf(std::string next) {
  putNextAct(PressPushType::PUSH, ControlCommand::UP, next);
  putNextAct(PressPushType::PUSH, ControlCommand::DOWN, next);
  return putNextAct(PressPushType::PUSH, ControlCommand::FRONT, std::move(next));
}
// With PRESS the priorities are the bare indices, 0 to 3 on an empty builder, which is the range
// that state positions use too.
Trans& Trans::commonUDFB(std::string next, const PressPushType& press) {
  putNextAct(press, ControlCommand::UP, next);
  putNextAct(press, ControlCommand::DOWN, next);
  putNextAct(press, ControlCommand::FRONT, next);
  return putNextAct(press, ControlCommand::BACK, std::move(next));
}

// A name already present keeps its position but takes o's condition. This one's and-mode and whole
// predicate play no part, as o's conditions were gated when they were registered.
Trans& Trans::merge(const Trans& o) {
  for (const TransPredicateMap::Entry& e : o.transByStates.entries()) transByStates.set(e.name, e.pred);
  controls.merge(o.controls);
  // Taken over, not added up: a count of 5 here and 3 in o gives 3.
  controlRegistCount = o.controlRegistCount;
  return *this;
}

// The deques of owned conditions and controls are left as they are. merge() puts nothing into
// them, so a scratch that is only merged into does not grow there.
void Trans::reset() {
  transByStates.clear();
  isAndPutMode = false;
  wholePred = nullptr;
  controls.clear();
  controlRegistCount = 0;
}

void Trans::matchProcStreamOfControl(Owner& owner, std::vector<TransCandidate>& out) const {
  controls.forEachMatched(owner, [&out](const Control& c) {
    // next is a view of the control's own text, so a candidate must not outlive the Trans that
    // registered it.
    out.push_back(TransCandidate{c.pred, c.priority, c.next});
  });
}

void Trans::matchProcStreamAll(Owner& owner, std::vector<TransCandidate>& out) {
  // Controls go first because the later candidate wins a tie: a state transition at 2 then beats a
  // direction press at 2.
  matchProcStreamOfControl(owner, out);
  matchProcStreamOfState(owner, out);
}

// The default: an alias without common functions has no transitions of its own.
void ActionAlias::matchTrans(Owner&, Trans& into) const {
  into.reset();
}

void ActionAlias::matchMove(Owner&, Move& into) const {
  into.reset();
}

namespace {
const OwnerPred& alwaysHolds() {
  static const OwnerPred always = [](Owner&) { return true; };
  return always;
}
}  // namespace

// The default condition holds for every owner. It is one shared static, so the returned reference
// stays valid.
const OwnerPred& ActionAlias::guardable() const {
  return alwaysHolds();
}

}  // namespace fight
