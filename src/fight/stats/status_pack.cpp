/*
 * Keeps status values in a small array in storing order, searched linearly by status pointer.
 * Operations on a single status go through put(), which overwrites the entry or appends a new one,
 * while those on a whole pack change only entries already there. The storing order shows outside:
 * keySet(), the save text and equality all follow it.
 */
#include "fight/stats/status_pack.h"

#include "core/composite_format.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace fight {

void StatusValues::set(const Status* status, double value) {
  for (std::size_t i = 0; i < count_; ++i) {
    if (entries_[i].first == status) {
      entries_[i].second = value;
      return;
    }
  }
  // Each status is stored at most once, so the statuses there are always fit.
  if (count_ == CAPACITY)
    throw core::IllegalStateException("a status pack holds more statuses than there are");
  entries_[count_++] = Entry(status, value);
}

StatusPack::StatusPack(StatusInitType initType) {
  const auto& members = initType == StatusInitType::BLANK10 ? Status::primary10s() : Status::values();
  for (const Status* s : members) valueMap.set(s, 0.0);
}

StatusPack::StatusPack(const Status* status, double value) {
  put(status, value);
}

// A pair without a status is skipped. Repeated ones sum up: HP 10 then HP 5 stores HP once, with
// 15.
StatusPack::StatusPack(std::span<const StatusAndValue> savs) {
  for (const StatusAndValue& p : savs) {
    if (!p.status) continue;
    if (!valueMap.ContainsKey(p.status)) valueMap.set(p.status, 0.0);
    valueMap.set(p.status, valueMap.get(p.status) + p.value);
  }
}

StatusPack::StatusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp) {
  put(&Status::HP, hp).put(&Status::MP, mp).put(&Status::PP, pp).put(&Status::KP, kp);
  put(&Status::EP, ep).put(&Status::DP, dp).put(&Status::EDP, edp).put(&Status::SP, sp);
}

StatusPack::StatusPack(std::string_view saveString) {
  for (const std::string& piece : core::split(saveString, ";")) {
    const std::vector<std::string> parts = core::split(core::trim(piece), ":");
    if (parts.size() != 2) continue;
    const Status* status = Status::valueOf(core::trim(parts[0]));
    if (!status) continue;
    try {
      // The number is parsed before put() runs, so a bad later piece leaves the earlier value in
      // place: "HP:5;HP:x" keeps 5.
      put(status, core::toDouble(core::trim(parts[1])));
    } catch (const core::KelvaneError&) {
      // Not a number: the piece is left out like any other malformed one.
    }
  }
}

StatusPack& StatusPack::put(const Status* status, double value) {
  if (status) valueMap.set(status, value);
  return *this;
}

std::vector<const Status*> StatusPack::keySet() const {
  std::vector<const Status*> keys;
  keys.reserve(static_cast<std::size_t>(valueMap.Count()));
  for (const auto& e : valueMap) keys.push_back(e.first);
  return keys;
}

StatusPack& StatusPack::add(const StatusPack& o) {
  for (const Status* s : Status::values()) {
    if (valueMap.ContainsKey(s) && o.valueMap.ContainsKey(s)) valueMap.set(s, get(s) + o.get(s));
  }
  return *this;
}

// Unlike add(o), this can widen the pack: a status it lacks counts as 0 and is then stored.
StatusPack& StatusPack::add(const Status* status, const StatusPack& o) {
  return put(status, get(status) + o.get(status));
}

StatusPack& StatusPack::add(double addValue) {
  for (auto& e : valueMap) e.second += addValue;
  return *this;
}

StatusPack& StatusPack::add(const Status* status, double addValue) {
  return put(status, get(status) + addValue);
}

StatusPack& StatusPack::mul(double rate) {
  for (auto& e : valueMap) e.second *= rate;
  return *this;
}

// For a status the pack lacks, a finite rate stores a new entry of 0, which then appears in
// keySet() and the save text.
StatusPack& StatusPack::mul(const Status* status, double rate) {
  return put(status, get(status) * rate);
}

StatusPack& StatusPack::copy(const StatusPack& o) {
  for (auto& e : valueMap) {
    if (o.valueMap.ContainsKey(e.first)) e.second = o.get(e.first);
  }
  return *this;
}

// A status missing from o is written as 0 here, replacing the value held, whereas copy(o) leaves
// such an entry alone.
StatusPack& StatusPack::copy(const Status* status, const StatusPack& o) {
  return put(status, o.get(status));
}

std::string StatusPack::ggetSaveString() const {
  std::string text;
  bool first = true;
  for (const auto& e : valueMap) {
    if (!first) text += ';';
    first = false;
    text += core::format("{0}:{1}", e.first->name(), e.second);
  }
  return text;
}

bool StatusPack::operator==(const StatusPack& o) const {
  if (valueMap.Count() != o.valueMap.Count()) return false;
  auto a = valueMap.begin();
  auto b = o.valueMap.begin();
  // Equal counts let one end test serve both iterators. HP then MP differs from MP then HP, even
  // with the same values.
  for (; a != valueMap.end(); ++a, ++b) {
    if (a->first != b->first || a->second != b->second) return false;
  }
  return true;
}

}  // namespace fight
