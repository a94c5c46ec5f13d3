#pragma once
// The value tweening facility: a float moved from one value to another over some seconds along
// an ease curve, once, again and again, or back and forth, handing every step's value to a
// callback. A tween belongs to a scene object: it steps only while that object is active (a
// page's animation waits while the page is hidden) and ends when the object is destroyed.
//
// Tweens step in the Tweens stage of every frame (engine.h), on the scene clock's delta, in the
// order they were started. A tween started during a frame takes its first step in that frame's
// Tweens stage when started before it, else in the next frame's. A step with elapsed time e:
//
//   ONCE       p = min(e / time, 1); the tween ends after the step that reaches 1 (the callback
//              then gets exactly `to`)
//   RESTART    p = (e mod time) / time
//   PING_PONG  p as RESTART on even laps, 1 - p on odd ones
//
// and the callback gets from + (to - from) * ease(p). A time of 0 or less (or NaN) is a tween
// that has reached its end at its first step (for the looping modes: that stays at `to`).
// Stepping allocates nothing: the list of tweens is reused; a finished tween is freed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"

namespace plat {

class Engine;
class SceneObject;

enum class EaseType {
  LINEAR,
  EASE_IN_QUAD,
  EASE_OUT_QUAD,
  EASE_IN_OUT_QUAD,
  EASE_IN_EXPO,
  EASE_OUT_EXPO,
  EASE_IN_OUT_EXPO,
  EASE_IN_BOUNCE,
  EASE_OUT_BOUNCE,
};

enum class LoopType { ONCE, RESTART, PING_PONG };

// The curve at t in [0, 1]: 0 at 0 and 1 at 1 for every curve.
float ease(EaseType type, float t);

// What a tween animates, for replacing: starting a tween with the key of one still running on
// the same object ends that one first (a refresh restarts a pulse instead of stacking a second).
// The empty key replaces nothing.
struct TweenKey {
  const void* target = nullptr;
  const void* kind = nullptr;
  bool empty() const { return !target && !kind; }
  bool operator==(const TweenKey&) const = default;
};

class Tweens {
 public:
  // The facility of the engine, made on first use; it steps in the engine's Tweens stage.
  static Tweens& of(Engine& engine);

  explicit Tweens(Engine& engine);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Starts a tween owned by `owner`; returns at once.
  void valueTo(SceneObject& owner, float from, float to, float time, std::function<void(float)> onUpdate,
               EaseType ease, LoopType loop, TweenKey key = {});

  // Tweens not yet ended, of one object or of all.
  int runningOn(const SceneObject& owner) const;
  int running() const;
  // Ends every tween of the object (its callbacks are not called again).
  void stopAll(const SceneObject& owner);

 private:
  struct Tween;
  class Host;
  void step();
  void ownerGone(const SceneObject* owner);

  Engine& engine_;
  int hook_ = 0;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace plat
