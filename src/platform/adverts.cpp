/*
 * Sends every advert and the review request through one coroutine, show(), which records a line,
 * raises the overlay, waits and lowers it again. Until answerTracking() stores an answer,
 * trackingAllowed() keeps raising the consent question.
 */
#include "platform/adverts.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"

namespace plat {

bool StandInAdverts::trackingAllowed() {
  if (!answer_ && consentQuestion_) consentQuestion_->setActive(true);
  return answer_.value_or(false);
}

void StandInAdverts::answerTracking(bool allowed) {
  answer_ = allowed;
  if (consentQuestion_) consentQuestion_->setActive(false);
}

Task<bool> StandInAdverts::showInterstitial(std::string name) {
  return show(this, "interstitial " + name, "広告 / Advert: " + name);
}

Task<bool> StandInAdverts::showRewarded(std::string name) {
  return show(this, "rewarded " + name, "動画広告 / Video advert: " + name);
}

Task<> StandInAdverts::requestReview() {
  auto shown = show(this, "review", "レビューのお願い / Please rate the game");
  co_await shown;
}

// The strings are taken by value because the coroutine's frame must own them across the wait;
// `self` is a bare pointer, so the object has to outlive the task.
Task<bool> StandInAdverts::show(StandInAdverts* self, std::string line, std::string text) {
  self->shown_.push_back(line);
  if (self->text_) self->text_->setText(text);
  if (self->overlay_) self->overlay_->setActive(true);
  co_await waitRealSeconds(kShowSeconds);
  if (self->overlay_) self->overlay_->setActive(false);
  co_return true;
}

}  // namespace plat
