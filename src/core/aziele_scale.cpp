/*
 * Keeps one process-wide scale that minimize multiplies by and maximize divides by, so setRate
 * changes later conversions only.
 */
#include "core/aziele_scale.h"

#include "core/truncate.h"

namespace core {

namespace {
double& currentRate() {
  static double rate = AzieleScale::kNormalRate;
  return rate;
}
}  // namespace

double AzieleScale::rate() {
  return currentRate();
}

void AzieleScale::setRate(double rate) {
  currentRate() = rate;
}

// At 0.125, 100 gives 12, which maximize turns into 96.
std::int32_t AzieleScale::minimize(double from) {
  return truncToInt(rate() * from);
}

std::int32_t AzieleScale::maximize(double from) {
  return truncToInt(from / rate());
}

}  // namespace core
