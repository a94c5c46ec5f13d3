#pragma once
// A minimal chain kind for the engine's tests: each unit carries one number,
// and a gradation unit holds the number interpolated between the two units it
// joins, so a chain's numbers show where its gradation units came from.
#include <string>
#include <utility>
#include <vector>

#include "core/grads.h"
#include "motion/chain_scheduler.h"
#include "motion/chainable_operator.h"
#include "motion/chainable_unit.h"
#include "system/frame_proceeder.h"

namespace chaintest {

class Strip;

class Cel : public Chainable::ChainableUnit<Strip, Cel> {
 public:
  Cel(Chainable::UnitSeed<Strip> seed, std::int32_t frameNum, double value)
      : ChainableUnit(seed, frameNum), value(value) {}
  Cel(Chainable::UnitSeed<Strip> seed, std::string label, std::int32_t frameNum, double value)
      : ChainableUnit(seed, std::move(label), frameNum), value(value) {}

  Cel* midOf(const Cel& other, double n, double m) const;

  double value;
};

class Strip : public Chainable::ChainableOperator<Strip, Cel> {
 public:
  explicit Strip(std::string name = "strip") : ChainableOperator(std::move(name)) {}

  // Creates a unit and chains it in one step.
  Strip& add(double value, std::int32_t frames, Chainable::GradFrame grad = Chainable::GradFrame::linear(0)) {
    return chain(&create(frames, value), grad);
  }
};

inline Cel* Cel::midOf(const Cel& other, double n, double m) const {
  return &operatorr->create(1, Chainable::Grads::mid(value, other.value, n, m));
}

class Proceeder : public Tree::FrameProceeder {
 public:
  void sweep() { Tree::FrameProceederEx::proceed(*this); }
};

class Player : public Chainable::ChainScheduler<Strip, Cel> {
 public:
  Player(const Strip& strip, Tree::FrameProceeder* proceeder) : proceeder_(proceeder) {
    setOp(&strip);
    Chainable::ChainSchedulerEx::reset(*this);
  }
  void run() override { ++runs; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder_; }

  int runs = 0;

 private:
  Tree::FrameProceeder* proceeder_;
};

// What a player shows in each of `frames` frames: the unit's number, or -1
// once the chain has ended.
inline std::vector<double> play(Player& player, int frames) {
  std::vector<double> shown;
  for (int i = 0; i < frames; ++i) {
    shown.push_back(player.snap() ? player.snap()->value : -1);
    player.frameIncrement();
  }
  return shown;
}

inline std::vector<double> values(const std::vector<Cel*>& cels) {
  std::vector<double> v;
  for (const Cel* c : cels) v.push_back(c->value);
  return v;
}

}  // namespace chaintest
