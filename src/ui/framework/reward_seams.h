#pragma once
// What the page framework holds of the lottery and advert screens (ui/lottery/) without knowing
// them:
//
//   AdsenseType    an advert kind: its priority (a reservation gives way only to a higher one)
//                  and its action, the task that requests and shows the advert
//   AdsenseTypes   the screens' advert for each of the player's advert kinds
//                  (player/catalog/hand_over.h), which the player's data reserves
//   LotteryTypeView  one lottery of the line-up (Pages::LotteryType of ui/lottery/)
#include <cstdint>
#include <string_view>

#include "platform/task.h"

namespace player {
class AdsenseType;
}

namespace Pages {

class ViewManager;

class AdsenseType {
 public:
  virtual ~AdsenseType() = default;
  virtual std::string_view name() const = 0;
  virtual std::int32_t priority() const = 0;
  // Requests and shows the advert (or does nothing); the reservation ends when it does.
  virtual plat::Task<> action(ViewManager& vm) const = 0;
};

class AdsenseTypes {
 public:
  virtual ~AdsenseTypes() = default;
  // Null for a kind the screens show nothing for.
  virtual const AdsenseType* of(const player::AdsenseType& kind) const = 0;
};

class LotteryTypeView {
 public:
  // The lottery's member name ("RARE_FIRE" ...).
  virtual std::string_view lotteryName() const = 0;

 protected:
  ~LotteryTypeView() = default;
};

}  // namespace Pages
