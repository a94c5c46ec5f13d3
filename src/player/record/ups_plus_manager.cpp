/*
 * Keeps plus counts in a map from status to Plus and turns such maps, or a selection of jewels,
 * into status packs. Other methods work on map alone; mapForSave is its text form, rebuilt from
 * map before saving and read back into map after loading. A change made only to mapForSave is
 * therefore lost at the next prepared save. The pack functions share one pattern: collect status
 * and value pairs in a vector, then build the StatusPack from it.
 */
#include "player/record/ups_plus_manager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/diag_log.h"
#include "core/kelvanes_numbers.h"
#include "player/items/plus_up_jewel.h"

namespace player {

using fight::Plus;
using fight::Status;
using fight::StatusPack;

Plus UpsPlusManager::get(const Status* status) const {
  if (const Plus* stored = map.find(status)) return *stored;
  return Plus::empty(status);
}

// The entry at 0 has to exist first, because the result of the following find is used without a
// null test.
void UpsPlusManager::add(const Plus& plus) {
  if (!map.ContainsKey(plus.status)) map.set(plus.status, Plus(plus.status, 0));
  map.find(plus.status)->add(plus);
}

StatusPack UpsPlusManager::toStatusPack() const {
  return PlusManagers::toStatusPack(map);
}

// The counts are added in 64 bits and narrowed once at the end.
std::int32_t UpsPlusManager::sum() const {
  std::int64_t s = 0;
  for (const auto& [status, plus] : map) s += plus.num;
  return static_cast<std::int32_t>(s);
}

// Counts decide, not entries: a map whose entries all hold 0 is still empty.
bool UpsPlusManager::isEmpty() const {
  for (const auto& [status, plus] : map)
    if (plus.num >= 1) return false;
  return true;
}

// While Savables is not prepared, both hooks return at once and leave map and mapForSave as they
// are.
void UpsPlusManager::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  mapForSave.Clear();
  for (const auto& [status, plus] : map)
    mapForSave.set(std::string(status->name()), std::to_string(plus.num));
}

// The map is emptied first, so reading replaces the counts held before instead of adding to them.
void UpsPlusManager::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  map.Clear();
  for (const auto& [name, count] : mapForSave) {
    const Status* status = Status::valueOf(name);
    if (status == nullptr) {
      core::log::write("saved plus counts: \"" + name + "\" is no status; its count is dropped");
      continue;
    }
    map.set(status, Plus(status, core::toInt(count)));
  }
}

StatusPack PlusManagers::toStatusPack(const fight::PlusMap& map) {
  std::vector<fight::StatusAndValue> savs;
  for (const auto& [status, plus] : map) savs.push_back(plus.toSav());
  return StatusPack(std::span<const fight::StatusAndValue>(savs));
}

StatusPack PlusManagers::toPlusNumPack(const fight::PlusMap& map) {
  std::vector<fight::StatusAndValue> savs;
  for (const auto& [status, plus] : map) savs.push_back(plus.toStatusAndPlusNum());
  return StatusPack(std::span<const fight::StatusAndValue>(savs));
}

core::Map<const Status*, std::int32_t> PlusManagers::toNumMap(const fight::PlusMap& map) {
  core::Map<const Status*, std::int32_t> out;
  for (const auto& [status, plus] : map) out.set(status, plus.num);
  return out;
}

// The subtraction runs in 64 bits so that counts of opposite sign cannot overflow it. HP 3 in a
// and 12 in b gives -9, stored as 9.
core::Map<const Status*, std::int32_t> PlusManagers::absDiff(const fight::PlusMap& a,
                                                             const fight::PlusMap& b) {
  core::Map<const Status*, std::int32_t> out;
  for (const auto& [status, plus] : a) {
    const std::int64_t d = static_cast<std::int64_t>(plus.num) - b.get(status).num;
    out.set(status, static_cast<std::int32_t>(d < 0 ? -d : d));
  }
  return out;
}

// Null pointers in the selection are skipped. Two jewels of the same status give two pairs, both
// handed to StatusPack.
StatusPack PlusCapsules::summary(std::span<const PlusUpJewel* const> jewels) {
  std::vector<fight::StatusAndValue> savs;
  for (const PlusUpJewel* j : jewels)
    if (j) savs.push_back(j->plus.toSav());
  return StatusPack(std::span<const fight::StatusAndValue>(savs));
}

StatusPack PlusCapsules::summaryNum(std::span<const PlusUpJewel* const> jewels) {
  std::vector<fight::StatusAndValue> savs;
  for (const PlusUpJewel* j : jewels)
    if (j) savs.push_back(j->plus.toStatusAndPlusNum());
  return StatusPack(std::span<const fight::StatusAndValue>(savs));
}

}  // namespace player
