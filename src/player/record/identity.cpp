/*
 * Creates account identities and packs the account number and the system id into one 64-bit
 * number, drawing the id on demand when the record holds none in range.
 */
#include "player/record/identity.h"

#include "core/exceptions.h"
#include "player/catalog/rule_random.h"
#include "system/const.h"

namespace player {

Identity::Identity(std::int64_t userId, std::string name)
    : userId(userId), name(std::move(name)), appVersion(Const::Const::appVersion) {}

Identity Identity::newAccount(std::int64_t userId, std::string name, RuleRandom& random) {
  Identity made(userId, std::move(name));
  made.drawSystemId(random);
  return made;
}

void Identity::drawSystemId(RuleRandom& random) {
  systemId = random.index(SYSTEM_ID_COUNT);
}

std::int64_t Identity::accessPassBaseLong(RuleRandom* random) {
  if (systemId < 0 || systemId >= SYSTEM_ID_COUNT) {
    if (random == nullptr)
      throw core::IllegalStateException("Identity: no system id yet, and nothing to draw one with");
    drawSystemId(*random);
  }
  // With userId 7 and systemId 42 this gives 7000042. Unsigned arithmetic lets a large userId wrap
  // modulo 2^64, where signed overflow would be undefined.
  const std::uint64_t base = static_cast<std::uint64_t>(userId) * static_cast<std::uint64_t>(SYSTEM_ID_COUNT) +
                             static_cast<std::uint64_t>(systemId);
  return static_cast<std::int64_t>(base);
}

}  // namespace player
