#pragma once
// Asset: the player's wallet: coins, the premium currency (elements) in two counts, friend points
// and three kinds of lottery tickets. Every display and affordability test of elements uses the
// total, `element`.
//
// The raw spends keep the game's rules: useElement takes fee elements first, then free ones, and
// never below 0; addMoney and useFriendPoint floor at 0. So a raw spend larger than what is there
// takes everything and charges nothing further, and a caller that forgets to test first part-pays
// with the player's currency. Callers that spend take the try-spends instead: they charge nothing
// and answer false when the total is short.
//
// Saved in the user record as {"money":..,"freeElement":..,"feeElement":..,"friendPoint":..,
// "personLotTicket":..,"skillLotTicket":..,"badgeLotTicket":..}.
#include <cstdint>

namespace player {

class Asset {
 public:
  Asset() = default;
  Asset(std::int32_t money, std::int32_t freeElement, std::int32_t feeElement, std::int32_t friendPoint)
      : money(money), freeElement(freeElement), feeElement(feeElement), friendPoint(friendPoint) {}
  static Asset asset(std::int32_t money, std::int32_t freeElement, std::int32_t feeElement,
                     std::int32_t friendPoint) {
    return Asset(money, freeElement, feeElement, friendPoint);
  }

  // The element total.
  std::int32_t element() const { return freeElement + feeElement; }

  // One element at a time, fee elements first; nothing below 1.
  void useElement(std::int32_t elementNum);
  void useFriendPoint(std::int32_t friendPointNum);
  // A negative amount pays.
  void addMoney(std::int32_t acqMoney);
  // Coins, both element counts and friend points summed, no floor; tickets are not merged.
  void merge(const Asset& asset);

  // The spend when the total covers it (fee elements first, as useElement); otherwise nothing is
  // charged and the answer is false. A spend below 1 charges nothing and is true.
  bool tryUseElement(std::int32_t elementNum);
  bool tryUseFriendPoint(std::int32_t friendPointNum);
  // Pays `cost` coins when there are that many.
  bool tryPayMoney(std::int32_t cost);

  template <class F>
  void saveFields(F& f) {
    f("money", money);
    f("freeElement", freeElement);
    f("feeElement", feeElement);
    f("friendPoint", friendPoint);
    f("personLotTicket", personLotTicket);
    f("skillLotTicket", skillLotTicket);
    f("badgeLotTicket", badgeLotTicket);
  }

  std::int32_t money = 0;
  std::int32_t freeElement = 0;
  std::int32_t feeElement = 0;
  std::int32_t friendPoint = 0;
  std::int32_t personLotTicket = 0;
  std::int32_t skillLotTicket = 0;
  std::int32_t badgeLotTicket = 0;
};

}  // namespace player
