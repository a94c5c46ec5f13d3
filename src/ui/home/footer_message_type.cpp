/*
 * Each lottery condition compares the name of today's rare lottery with one fixed name, so at most
 * one of the six holds at a time, and an empty name matches none.
 */
#include "ui/home/footer_message_type.h"

namespace Pages::footer_detail {

bool lotteryFire(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_FIRE";
}
bool lotteryWater(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_WATER";
}
bool lotteryNature(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_NATURE";
}
bool lotteryThunder(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_THUNDER";
}
bool lotteryShine(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_SHINE";
}
bool lotteryDark(const FooterSources& s) {
  return s.todaysRareLottery() == "RARE_DARK";
}

}  // namespace Pages::footer_detail
