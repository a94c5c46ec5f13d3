#pragma once
// StatusPack: a bundle of status values, the form in which base statuses,
// level packs, plus values and badge effects travel.
//
// A lookup of a status the pack does not hold gives 0 and never adds it; the
// pack enumerates in the order the statuses were first stored and never drops
// one. Operations that change a pack change it in place and return it, so
// calls chain. add(o) touches only the statuses both packs hold: adding into a
// pack of one status never widens it.
//
// Text form: "HP:1200;MP:300", each entry "{name}:{value}" in storing order.
// The reader is lenient, because the text may come from a save: empty pieces,
// pieces without ":", unknown names and values that are not numbers are
// skipped; a later piece for a status replaces an earlier one.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fight/stats/status.h"

namespace fight {

// The values of a pack, in storing order, held inside the pack: there are only so many
// statuses, and a pack made in a fight (a level-up's recomputed statuses) then makes nothing on
// the heap. Lookups of a missing status give 0 and never add it.
class StatusValues {
 public:
  using Entry = std::pair<const Status*, double>;
  static constexpr std::size_t CAPACITY = Status::memberCount();

  double get(const Status* status) const {
    const Entry* e = find(status);
    return e ? e->second : 0.0;
  }
  bool ContainsKey(const Status* status) const { return find(status) != nullptr; }
  int Count() const { return static_cast<int>(count_); }
  // Replaces the value, or stores the status after the others.
  void set(const Status* status, double value);

  Entry* begin() { return entries_.data(); }
  Entry* end() { return entries_.data() + count_; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + count_; }

 private:
  const Entry* find(const Status* status) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (entries_[i].first == status) return &entries_[i];
    return nullptr;
  }
  std::array<Entry, CAPACITY> entries_{};
  std::size_t count_ = 0;
};

class StatusPack {
 public:
  enum class StatusInitType : int { BLANK10 = 0, BLANK_ALL = 1 };

  struct StatusAndValue {
    const Status* status = nullptr;
    double value = 0.0;
    static StatusAndValue sav(const Status* status, double value) { return StatusAndValue{status, value}; }
  };

  // An empty pack (what the text reader gives for an empty text).
  StatusPack() = default;
  // All eight statuses at 0, in declaration order (both kinds).
  explicit StatusPack(StatusInitType initType);
  StatusPack(const Status* status, double value);
  // Sums the pairs, each status stored at its first appearance.
  explicit StatusPack(std::span<const StatusAndValue> savs);
  StatusPack(std::initializer_list<StatusAndValue> savs)
      : StatusPack(std::span<const StatusAndValue>(savs.begin(), savs.size())) {}
  StatusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp);
  explicit StatusPack(std::string_view saveString);

  static StatusPack statusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp) {
    return StatusPack(hp, mp, pp, kp, ep, dp, edp, sp);
  }
  static StatusPack pack(std::span<const StatusAndValue> savs) { return StatusPack(savs); }
  static StatusPack pack(std::initializer_list<StatusAndValue> savs) { return StatusPack(savs); }
  static StatusPack statusPackA(std::span<const StatusAndValue> savs) { return StatusPack(savs); }

  double get(const Status* status) const { return valueMap.get(status); }
  double operator[](const Status* status) const { return get(status); }
  StatusPack& put(const Status* status, double value);
  bool contains(const Status* status) const { return valueMap.ContainsKey(status); }
  std::vector<const Status*> keySet() const;

  StatusPack& add(const StatusPack& o);
  StatusPack& add(const Status* status, const StatusPack& o);
  StatusPack& add(double addValue);
  StatusPack& add(const Status* status, double addValue);
  StatusPack& mul(double rate);
  StatusPack& mul(const Status* status, double rate);
  StatusPack& copy(const StatusPack& o);
  StatusPack& copy(const Status* status, const StatusPack& o);

  std::string ggetSaveString() const;

  // Same statuses in the same order with the same values.
  bool operator==(const StatusPack& o) const;

  StatusValues valueMap;
};

using StatusAndValue = StatusPack::StatusAndValue;
inline StatusAndValue sav(const Status* status, double value) {
  return StatusAndValue::sav(status, value);
}

}  // namespace fight
