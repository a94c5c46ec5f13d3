#pragma once
// UpsPlusManager: an owned character's plus counts, per status. Each count adds ten HP or MP, or
// one of any other status, in fights. A character holds at most 200 counts in all and 50 per
// status; the power-up screen keeps to that by mixing only the jewels PlusUpJewel::usableBy
// allows, and adding a count here tests nothing.
//
// PlusManagers holds the functions on a plus map, PlusCapsules those on a selection of jewels.
//
// Saved as "plusManager": {"mapForSave": {"keys": ["HP", "DP"], "vals": ["3", "12"]}}; reading
// back, a count that is no whole number reads as 0, and a name that is no status is dropped with
// a log line naming it (a name given twice: the later count).
#include <cstdint>
#include <span>

#include "core/map.h"
#include "core/savable_map.h"
#include "fight/stats/owner_provider.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "fight/stats/status_pack.h"

namespace player {

class PlusUpJewel;

class UpsPlusManager {
 public:
  // The stored plus of the status, or a count of 0 that is not stored.
  fight::Plus get(const fight::Status* status) const;
  fight::Plus operator[](const fight::Status* status) const { return get(status); }
  // Enters the status at 0 when absent, then adds.
  void add(const fight::Plus& plus);
  fight::StatusPack toStatusPack() const;
  std::int32_t sum() const;
  // No entry holds a count of 1 or more.
  bool isEmpty() const;
  bool isNotEmpty() const { return !isEmpty(); }

  template <class F>
  void saveFields(F& f) {
    f("mapForSave", mapForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  fight::PlusMap map;
  core::SavableMap mapForSave;
};

struct PlusManagers {
  // Each entry's status with the value its count adds.
  static fight::StatusPack toStatusPack(const fight::PlusMap& map);
  // Each entry's status with its raw count.
  static fight::StatusPack toPlusNumPack(const fight::PlusMap& map);
  static core::Map<const fight::Status*, std::int32_t> toNumMap(const fight::PlusMap& map);
  // For every status of a: |a - b| (a status missing from b counts 0; statuses only in b are
  // left out).
  static core::Map<const fight::Status*, std::int32_t> absDiff(const fight::PlusMap& a,
                                                               const fight::PlusMap& b);
};

struct PlusCapsules {
  // What the jewels would add, one count each.
  static fight::StatusPack summary(std::span<const PlusUpJewel* const> jewels);
  static fight::StatusPack summaryNum(std::span<const PlusUpJewel* const> jewels);
};

}  // namespace player
