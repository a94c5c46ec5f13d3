#pragma once
// Identity: the account: its number (also the player's id on the game server), the player's
// name, the account's system id and the version of the build that last handled the record.
//
// The system id is half of what authenticates the account at the game server, and the other
// half, the account number, is public (friend lists carry it). So it is drawn once, when a new
// player's identity is made, and saved with the record; a record read from an old document
// without one draws it at its first use. What other players receive of an identity (the friend
// record) never carries it.
//
// Saved inside the user record as
//   "identity":{"userId":20240131120000123,"name":"noname","systemId":482913,"appVersion":2}
#include <cstdint>
#include <string>

namespace player {

class RuleRandom;

class Identity {
 public:
  static constexpr std::int32_t SYSTEM_ID_UNSET = -1;
  static constexpr std::int32_t SYSTEM_ID_COUNT = 1000000;

  Identity() = default;
  // The system id unset, the running build's version.
  Identity(std::int64_t userId, std::string name);
  static Identity identity(std::int64_t userId, std::string name) { return Identity(userId, std::move(name)); }
  // A new account's identity, its system id drawn at once (0 to 999999).
  static Identity newAccount(std::int64_t userId, std::string name, RuleRandom& random);

  // The account's access-pass base, the same for the identity on every run: userId and systemId
  // side by side, as userId x 1000000 + systemId in unsigned 64-bit arithmetic. It draws the
  // system id first when there is none yet (random may then not be null).
  std::int64_t accessPassBaseLong(RuleRandom* random);
  void drawSystemId(RuleRandom& random);

  template <class F>
  void saveFields(F& f) {
    f("userId", userId);
    f("name", name);
    f("systemId", systemId);
    f("appVersion", appVersion);
  }

  // ------------------------------------------------------------ fields, in declaration order
  std::int64_t userId = 0;
  std::string name = "no_name";
  std::int32_t systemId = SYSTEM_ID_UNSET;
  std::int32_t appVersion = 0;
};

}  // namespace player
