#pragma once
// Hands completions of asynchronous work (asset loads, HTTP replies) back to the game at a
// fixed point of a later frame: the input stage, where engine.h says deliveries come. Nothing
// is ever delivered from inside the call that asked for it, so a caller never sees its
// completion handler run before it has finished setting up.
//
// The queue must not outlive its engine.
#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

class Engine;

class DeliveryQueue {
 public:
  explicit DeliveryQueue(Engine& engine);
  ~DeliveryQueue();
  DeliveryQueue(const DeliveryQueue&) = delete;
  DeliveryQueue& operator=(const DeliveryQueue&) = delete;

  // Runs `deliver` in the input stage of the frame `framesLater` frames after the next one:
  // 0 is the next frame. Deliveries due in the same frame run in the order they were posted;
  // one posted by a delivery is due in a later frame at the soonest.
  void post(int framesLater, std::function<void()> deliver);

  std::int64_t currentFrame() const;
  std::size_t pending() const { return items_.size(); }

 private:
  struct Item {
    std::int64_t dueFrame;
    std::function<void()> deliver;
  };

  void deliverDue();

  Engine& engine_;
  int hook_;
  std::vector<Item> items_;  // in posting order
  std::vector<Item> due_;    // the batch being delivered, reused
};

}  // namespace plat
