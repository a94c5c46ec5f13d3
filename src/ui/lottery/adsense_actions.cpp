/*
 * Runs an advert kind's action as a coroutine, with one Action object per kind built up front and
 * looked up through of(). Rewarded kinds show their advert and may pay out the owner's pending
 * reward. Interstitial kinds raise a count in the user's history, and decide() turns that count
 * and the remote settings into a review, a skip or a show.
 */
#include "ui/lottery/adsense_actions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "player/catalog/remote_property.h"
#include "player/record/user.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_manager.h"

namespace Pages {

// Holds references to its owner and kind, so both must outlive it and any task still running.
class AdsenseActions::Action final : public Pages::AdsenseType {
 public:
  Action(AdsenseActions& owner, const player::AdsenseType& kind) : owner_(owner), kind_(kind) {}
  std::string_view name() const override { return kind_.name(); }
  std::int32_t priority() const override { return kind_.priority; }
  plat::Task<> action(ViewManager& vm) const override { return run(&owner_, &kind_, &vm); }

 private:
  static plat::Task<> run(AdsenseActions* owner, const player::AdsenseType* kind, ViewManager* vm) {
    plat::Adverts* ads = owner->adverts();
    // Copied into the coroutine's frame, so the text stays valid while an advert is awaited.
    const std::string name(kind->name());
    if (kind == &player::AdsenseType::MOVIE_REWORD_ITEM ||
        kind == &player::AdsenseType::MOVIE_REWORD_CONTINUE) {
      if (!ads) co_return;
      auto shown = ads->showRewarded(name);
      const bool watched = co_await shown;
      if (kind == &player::AdsenseType::MOVIE_REWORD_ITEM) {
        // Taken out whether or not the advert was watched, so an unwatched advert's reward cannot
        // pay out on a later one. The slot is cleared before the call, so a reward that sets the
        // next one keeps it.
        std::function<void()> reward = std::exchange(owner->rewardOfNextItemAdvert, nullptr);
        if (watched && reward) reward();
      }
      co_return;
    }
    player::User* user = vm->ZORQ ? vm->ZORQ->usr() : nullptr;
    // Without a user nothing is counted or shown.
    if (!user) co_return;
    const bool positive = kind == &player::AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE;
    std::int32_t& count = positive ? user->history.positiveAdsCount : user->history.routineAdsCount;
    // Raised before the decision, so skips, reviews and runs without adverts count too.
    count += 1;
    const player::RemoteProperty& remote = player::RemoteProperty::current();
    switch (decide(*kind, count, remote.adSkipBumbo, remote.adSkipBunshi)) {
      case InterstitialDecision::REVIEW:
        if (ads) {
          auto review = ads->requestReview();
          co_await review;
        }
        break;
      case InterstitialDecision::SKIP:
        vm->engine().log().write("advert " + name + " " + std::to_string(count) + ": skipped");
        break;
      case InterstitialDecision::SHOW:
        if (ads) {
          auto shown = ads->showInterstitial(name);
          co_await shown;
        }
        break;
    }
  }

  AdsenseActions& owner_;
  const player::AdsenseType& kind_;
};

AdsenseActions::AdsenseActions(plat::Adverts* adverts) : adverts_(adverts) {
  for (const player::AdsenseType* kind : player::AdsenseType::values())
    actions_.push_back(std::make_unique<Action>(*this, *kind));
}
// Defined here because destroying the unique_ptrs needs the complete Action type.
AdsenseActions::~AdsenseActions() = default;

const Pages::AdsenseType* AdsenseActions::of(const player::AdsenseType& kind) const {
  // Relies on values() running in ordinal order, the order the constructor filled the list in. The
  // object returned stays owned by this one.
  return actions_.at(static_cast<std::size_t>(kind.ordinal())).get();
}

InterstitialDecision AdsenseActions::decide(const player::AdsenseType& kind, std::int32_t count,
                                            std::int32_t adSkipBumbo,
                                            const std::vector<std::int32_t>& adSkipBunshi) {
  // With a divisor of 5 and a list of {0}, count 5 would be skipped if this test came second.
  if (&kind == &player::AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE && count % 50 == 5)
    return InterstitialDecision::REVIEW;
  // Keeps the remainder below from dividing by zero. With a divisor of 1 the remainder is 0, so a
  // list holding 0 skips every advert that gets this far. With divisor 4 and {0, 2}, count 6
  // leaves 2 and skips, count 7 leaves 3 and shows.
  const std::int32_t divisor = std::max<std::int32_t>(1, adSkipBumbo);
  const std::int32_t remainder = count % divisor;
  if (std::find(adSkipBunshi.begin(), adSkipBunshi.end(), remainder) != adSkipBunshi.end())
    return InterstitialDecision::SKIP;
  return InterstitialDecision::SHOW;
}

}  // namespace Pages
