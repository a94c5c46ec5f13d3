#include "player/record/asset.h"

#include <algorithm>
#include <limits>

namespace player {

namespace {
// Sums in 64 bits and keeps the count within its 32-bit field: a gain never wraps a count to a
// negative one.
std::int32_t clampedSum(std::int32_t a, std::int64_t b) {
  const std::int64_t s = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void Asset::useElement(std::int32_t elementNum) {
  if (elementNum < 1) return;
  // Fee elements go first, as far as they reach, the rest from the free ones; the result is the
  // same as taking one at a time.
  const std::int32_t fromFee = std::min(elementNum, std::max(feeElement, 0));
  feeElement -= fromFee;
  const std::int32_t fromFree = std::min(elementNum - fromFee, std::max(freeElement, 0));
  freeElement -= fromFree;
}

void Asset::useFriendPoint(std::int32_t friendPointNum) {
  friendPoint = std::max(clampedSum(friendPoint, -static_cast<std::int64_t>(friendPointNum)), 0);
}

void Asset::addMoney(std::int32_t acqMoney) {
  money = std::max(clampedSum(money, acqMoney), 0);
}

void Asset::merge(const Asset& o) {
  money = clampedSum(money, o.money);
  freeElement = clampedSum(freeElement, o.freeElement);
  feeElement = clampedSum(feeElement, o.feeElement);
  friendPoint = clampedSum(friendPoint, o.friendPoint);
}

bool Asset::tryUseElement(std::int32_t elementNum) {
  if (elementNum < 1) return true;
  if (static_cast<std::int64_t>(freeElement) + feeElement < elementNum) return false;
  useElement(elementNum);
  return true;
}

bool Asset::tryUseFriendPoint(std::int32_t friendPointNum) {
  if (friendPointNum < 1) return true;
  if (friendPoint < friendPointNum) return false;
  useFriendPoint(friendPointNum);
  return true;
}

bool Asset::tryPayMoney(std::int32_t cost) {
  if (cost < 1) return true;
  if (money < cost) return false;
  addMoney(-cost);
  return true;
}

}  // namespace player
