#pragma once
// ChainableOperator: a chain of units under construction and, once built, a
// read-only script that any number of schedulers play at once. A motion and an
// effect particle are chains:
//
//   class Motion : public ChainableOperator<Motion, MotionSnap> { ... };
//
// Building reads as a sequence of calls on the chain: create a unit, chain it
// (with or without gradation), label it, jump back to a label, and so on. The
// chain owns every unit made for it (create), so a unit lives exactly as long
// as the chain that plays it; nothing is allocated once the chain is built.
//
// Labels: every unit is registered under its own label when it is created, so
// "" always names the unit created last; the first unit chained is also
// "root", where every playing starts; l() adds further names.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/map.h"
#include "motion/chainable_unit.h"
#include "motion/grad_frame.h"

namespace Chainable {

template <class Op, class Unit>
class ChainableOperator {
 public:
  static constexpr std::string_view ROOT_LABEL = "root";

  // The chain's name: a motion's full path, an effect particle's name.
  std::string name;

  ChainableOperator(const ChainableOperator&) = delete;
  ChainableOperator& operator=(const ChainableOperator&) = delete;

  // A new unit of this chain: Unit(seed, args...), owned by the chain and
  // registered under its label. It is not linked yet (see chain).
  template <class... Args>
  Unit& create(Args&&... args) {
    auto unit = std::unique_ptr<Unit>(new Unit(UnitSeed<Op>(self()), std::forward<Args>(args)...));
    Unit* u = unit.get();
    owned_.push_back(std::move(unit));
    u->rootUnit = u;
    regist(u->label, u);
    return *u;
  }

  // labeledSnapMap[label] = unit (adds or replaces).
  void regist(const std::string& label, Unit* unit) { labeledSnapMap_.set(label, unit); }
  // Appends unit, then next, to allSnaps unless already there.
  void regist(Unit* unit, Unit* next) {
    link(unit);
    link(next);
  }

  bool contains(std::string_view label) const { return labeledSnapMap_.ContainsKey(std::string(label)); }

  // The unit of a label; an absent label fails, naming the chain (a motion's
  // file) after the message.
  Unit* get(std::string_view label) {
    if (Unit* const* u = labeledSnapMap_.find(std::string(label))) return *u;
    throw core::IllegalStateException("含まれてない targetLabel = " + std::string(label) +
                                      "。Amexの場合、Webサーバー立ち上げてる？" +
                                      (name.empty() ? std::string() : " (" + name + ")"));
  }
  const Unit* get(std::string_view label) const { return const_cast<ChainableOperator*>(this)->get(label); }
  Unit* operator[](std::string_view label) { return get(label); }
  const Unit* operator[](std::string_view label) const { return get(label); }

  // Appends next after the unit chained last (the first becomes "root").
  Op& chain(Unit* next, const GradFrame& gradFrame) {
    if (next == nullptr) throw core::IllegalArgumentException("nextがnull");
    if (snapCursor_ == nullptr) {
      snapCursor_ = next;
      regist(std::string(ROOT_LABEL), next);
      // allSnaps holds every unit of the chain, so a chain of one unit is not
      // taken for an empty one (by concat and the label suffixes).
      link(next);
    } else {
      snapCursor_ = snapCursor_->chain(next, gradFrame);
    }
    return self();
  }
  // A jump back: links the labelled unit after the unit chained last. The
  // cursor then stands on the labelled unit.
  Op& chain(std::string_view label, const GradFrame& gradFrame) { return chain(get(label), gradFrame); }

  // Names the unit chained last; "" changes nothing.
  Op& l(std::string_view label) {
    if (label.empty()) return self();
    if (snapCursor_ == nullptr) throw core::IllegalStateException("no unit to label: the chain is empty");
    snapCursor_->label = std::string(label);
    regist(snapCursor_->label, snapCursor_);
    return self();
  }

  // Joins other after this chain's last unit through one quadric gradation
  // unit. The k-th join (from 0) renames other's labels with "_k" first; other's
  // labels then join this chain's, replacing equal ones. The cursor stays.
  //
  // This chain takes over other's units (ownership and operatorr): other is
  // spent, its lists still name units that now live as long as this chain.
  // Nothing happens when either chain holds no unit.
  Op& concat(Op& other) {
    if (allSnaps_.empty() || other.allSnaps_.empty()) return self();
    const std::int32_t k = index_;
    index_ = k + 1;
    other.addSuffixToLabel("_" + std::to_string(k));
    if (&other != this) {
      for (auto& unit : other.owned_) {
        unit->operatorr = &self();
        owned_.push_back(std::move(unit));
      }
      other.owned_.clear();
    }
    allSnaps_.back()->chain(other.allSnaps_.front(), GradFrame::quadric(1));
    for (Unit* u : other.allSnaps_) link(u);
    // Copied first: other may be this chain.
    const core::Map<std::string, Unit*> labels = other.labeledSnapMap_;
    for (const auto& [key, unit] : labels) labeledSnapMap_.set(key, unit);
    return self();
  }

  // Appends suffix to every label that is not "", and to every key of the
  // label map ("root" becomes "root" + suffix, "" becomes suffix).
  void addSuffixToLabel(std::string_view suffix) {
    for (Unit* u : allSnaps_) {
      if (!u->label.empty()) u->label += suffix;
    }
    core::Map<std::string, Unit*> renamed;
    for (const auto& [key, unit] : labeledSnapMap_) renamed.set(key + std::string(suffix), unit);
    labeledSnapMap_ = std::move(renamed);
  }

  Op& thisOpe() { return self(); }

  // The unit chained last (null until the first); l() names it, chain() links from it.
  Unit* snapCursor() const { return snapCursor_; }
  // Every unit linked into the chain, gradation units included, in link order.
  const std::vector<Unit*>& allSnaps() const { return allSnaps_; }
  const core::Map<std::string, Unit*>& labeledSnapMap() const { return labeledSnapMap_; }
  // The number of joins made so far.
  std::int32_t index() const { return index_; }

 protected:
  ChainableOperator() = default;
  explicit ChainableOperator(std::string name) : name(std::move(name)) {}
  ~ChainableOperator() = default;

 private:
  Op& self() { return static_cast<Op&>(*this); }

  void link(Unit* unit) {
    if (linked_.insert(unit).second) allSnaps_.push_back(unit);
  }

  Unit* snapCursor_ = nullptr;
  std::vector<Unit*> allSnaps_;
  std::unordered_set<const Unit*> linked_;  // the members of allSnaps_
  core::Map<std::string, Unit*> labeledSnapMap_;
  std::int32_t index_ = 0;
  std::vector<std::unique_ptr<Unit>> owned_;
};

}  // namespace Chainable
