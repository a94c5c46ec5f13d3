/*
 * Parks callbacks with the frame they are due in and runs them from an Input frame hook of the
 * engine. post appends to the waiting list; once a frame deliverDue moves the due items into a
 * separate batch, closes the gaps they leave and calls the batch.
 */
#include "platform/delivery_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace plat {

DeliveryQueue::DeliveryQueue(Engine& engine)
    : engine_(engine), hook_(engine.addFrameHook(FrameStage::Input, [this] { deliverDue(); })) {}

DeliveryQueue::~DeliveryQueue() {
  engine_.removeFrameHook(hook_);
}

std::int64_t DeliveryQueue::currentFrame() const {
  return engine_.clock().frameCount();
}

void DeliveryQueue::post(int framesLater, std::function<void()> deliver) {
  const std::int64_t later = framesLater > 0 ? framesLater : 0;
  // Posted in frame 10, a count of 0 or less is due in frame 11 and a count of 2 in frame 13.
  items_.push_back({currentFrame() + 1 + later, std::move(deliver)});
}

void DeliveryQueue::deliverDue() {
  const std::int64_t now = currentFrame();
  // Take the due items out first: a delivery may post again, which grows items_.
  due_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].dueFrame <= now) {
      due_.push_back(std::move(items_[i]));
    } else {
      // An item is not moved onto itself, which could leave its function empty.
      if (kept != i) items_[kept] = std::move(items_[i]);
      ++kept;
    }
  }
  items_.resize(kept);
  for (Item& item : due_) {
    std::function<void()> deliver = std::move(item.deliver);
    // One failing handler must not swallow the deliveries behind it.
    try {
      deliver();
    } catch (const std::exception& e) {
      engine_.log().write(std::string("delivery failed: ") + e.what());
    } catch (...) {
      engine_.log().write("delivery failed");
    }
  }
  due_.clear();
}

}  // namespace plat
