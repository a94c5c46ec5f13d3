#pragma once
// AdsenseActions: what each advert kind does when its reservation comes up (the page framework's
// AdsenseType, reward_seams.h), over the platform's adverts (platform/adverts.h):
//
//   MOVIE_REWORD_ITEM              100  a rewarded item advert; its reward is granted when watched
//   MOVIE_REWORD_CONTINUE           99  the rewarded advert a video continue owes
//   MOVIE_INTERSTITIALAD_POSITIVE   60  counted, then an interstitial, a skip or the review prompt
//   MOVIE_INTERSTITIALAD_ROUTINE    50  counted, then an interstitial or a skip
//
// An interstitial kind first adds 1 to its count in the user's history (positiveAdsCount,
// routineAdsCount). Then, in this order:
//   1. the positive kind asks for a store review instead when the count is 5 more than a multiple
//      of 50 (5, 55, 105 ...);
//   2. the advert is skipped when the count's remainder by the remote divisor adSkipBumbo is in the
//      remote list adSkipBunshi (4 and {0, 2} by default: every other advert is skipped);
//   3. otherwise the interstitial is shown.
// The review comes before the skip, so a review count is never lost to a skip. A divisor below 1
// from the remote settings counts as 1.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/catalog/hand_over.h"
#include "ui/framework/reward_seams.h"

namespace plat {
class Adverts;
}

namespace Pages {

enum class InterstitialDecision { SHOW, SKIP, REVIEW };

class AdsenseActions final : public AdsenseTypes {
 public:
  explicit AdsenseActions(plat::Adverts* adverts);
  ~AdsenseActions() override;

  const AdsenseType* of(const player::AdsenseType& kind) const override;

  // What an interstitial of the kind does at its count (already raised).
  static InterstitialDecision decide(const player::AdsenseType& kind, std::int32_t count,
                                     std::int32_t adSkipBumbo, const std::vector<std::int32_t>& adSkipBunshi);

  plat::Adverts* adverts() const { return adverts_; }
  // The reward of the next rewarded item advert watched to its end; taken by that advert.
  std::function<void()> rewardOfNextItemAdvert;

 private:
  class Action;
  plat::Adverts* adverts_;
  std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace Pages
