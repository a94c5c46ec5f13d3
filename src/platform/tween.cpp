#include "platform/tween.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "core/per_boot.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace plat {

namespace {

float bounceOut(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float ease(EaseType type, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (type) {
    case EaseType::LINEAR:
      return t;
    case EaseType::EASE_IN_QUAD:
      return t * t;
    case EaseType::EASE_OUT_QUAD:
      return -t * (t - 2);
    case EaseType::EASE_IN_OUT_QUAD:
      return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case EaseType::EASE_IN_EXPO:
      return std::pow(2.0f, 10 * (t - 1));
    case EaseType::EASE_OUT_EXPO:
      return 1 - std::pow(2.0f, -10 * t);
    case EaseType::EASE_IN_OUT_EXPO:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case EaseType::EASE_IN_BOUNCE:
      return 1 - bounceOut(1 - t);
    case EaseType::EASE_OUT_BOUNCE:
      return bounceOut(t);
  }
  return t;
}

struct Tweens::Tween {
  const SceneObject* owner;
  float from;
  float to;
  float time;
  double elapsed;
  bool stepped;  // has taken a step (a new tween's first step adds no time)
  bool ended;
  EaseType ease;
  LoopType loop;
  std::function<void(float)> onUpdate;
  TweenKey key;
};

// Put on every object that owns a tween: its removal ends them.
class Tweens::Host final : public Component {
 public:
  explicit Host(Tweens& tweens) : tweens_(tweens) {}

 protected:
  void onDestroy() override { tweens_.ownerGone(&object()); }

 private:
  Tweens& tweens_;
};

Tweens& Tweens::of(Engine& engine) {
  struct Slot {
    std::unique_ptr<Tweens> tweens;
  };
  Slot& slot = engine.perBoot().get<Slot>();
  if (!slot.tweens) slot.tweens = std::make_unique<Tweens>(engine);
  return *slot.tweens;
}

Tweens::Tweens(Engine& engine) : engine_(engine) {
  tweens_.reserve(64);
  hook_ = engine_.addFrameHook(FrameStage::Tweens, [this] { step(); });
}

// The boot's state goes last of the engine, after its frame hooks: nothing to remove then.
Tweens::~Tweens() = default;

void Tweens::valueTo(SceneObject& owner, float from, float to, float time,
                     std::function<void(float)> onUpdate, EaseType ease, LoopType loop, TweenKey key) {
  if (!owner.getComponent<Host>()) owner.addComponent<Host>(*this);
  if (!key.empty()) {
    for (auto& t : tweens_)
      if (t->owner == &owner && t->key == key) t->ended = true;
  }
  tweens_.push_back(std::make_unique<Tween>(
      Tween{&owner, from, to, time, 0.0, false, false, ease, loop, std::move(onUpdate), key}));
}

int Tweens::runningOn(const SceneObject& owner) const {
  int n = 0;
  for (const auto& t : tweens_) n += !t->ended && t->owner == &owner;
  return n;
}

int Tweens::running() const {
  int n = 0;
  for (const auto& t : tweens_) n += !t->ended;
  return n;
}

void Tweens::stopAll(const SceneObject& owner) {
  for (auto& t : tweens_)
    if (t->owner == &owner) t->ended = true;
}

void Tweens::ownerGone(const SceneObject* owner) {
  for (auto& t : tweens_)
    if (t->owner == owner) t->ended = true;
}

void Tweens::step() {
  const double dt = engine_.clock().deltaTime();
  // By index and up to the count at the start: a callback may start another tween.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Boxed: a callback that starts a tween moves the list, never the tween running.
    Tween& t = *tweens_[i];
    if (t.ended || !t.owner->active() || t.owner->destroyed()) continue;
    if (t.stepped) t.elapsed += dt;
    t.stepped = true;
    float p = 1;
    bool last = false;
    if (!(t.time > 0)) {
      last = t.loop == LoopType::ONCE;
    } else if (t.loop == LoopType::ONCE) {
      const double q = t.elapsed / t.time;
      // Within a millionth of the end counts as the end, so that summed steps land on it.
      if (q >= 1 - 1e-6) {
        last = true;
      } else {
        p = static_cast<float>(q);
      }
    } else {
      const double laps = t.elapsed / t.time;
      double lap = std::floor(laps + 1e-6);
      double frac = laps - lap;
      if (frac < 0) frac = 0;
      p = static_cast<float>(frac);
      if (t.loop == LoopType::PING_PONG && std::fmod(lap, 2.0) == 1.0) p = 1 - p;
      // An odd lap that has just begun stands at `to`.
      if (t.loop == LoopType::PING_PONG && frac == 0 && lap > 0 && std::fmod(lap, 2.0) == 1.0) p = 1;
    }
    const float value = last ? t.to : t.from + (t.to - t.from) * ease(t.ease, p);
    if (last) t.ended = true;
    try {
      t.onUpdate(value);
    } catch (const std::exception& e) {
      engine_.log().write(std::string("Exception in a tween: ") + e.what());
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->ended; });
}

}  // namespace plat
