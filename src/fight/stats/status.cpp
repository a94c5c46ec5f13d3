/*
 * Builds the lists that go with the statuses (display names, power groups, primary ones) on first
 * use, hands out references to them afterwards, and formats a status as text.
 */
#include "fight/stats/status.h"

#include <cstddef>

#include "core/composite_format.h"
#include "core/kelvanes_text.h"
#include "fight/stats/status_pack.h"

namespace fight {

const sys::Lstring& Status::nname() const {
  // Names are stored in the order of values(), so the lookup by ordinal() holds only while both
  // follow the same member order.
  static const std::vector<sys::Lstring> names = [] {
    std::vector<sys::Lstring> built;
    for (const Status* s : values()) built.emplace_back(std::string(s->ja), std::string(s->en));
    return built;
  }();
  return names[static_cast<std::size_t>(ordinal())];
}

std::string Status::ggetUnitString(const StatusPack& pack) const {
  return core::format("{0} : {1}", nname(), pack.get(this));
}

std::string Status::itemUniqueName() const {
  return core::toLowerCase(name());
}

const std::vector<const Status*>& Status::physicalPowers() {
  static const std::vector<const Status*> list{&PP, &KP};
  return list;
}

const std::vector<const Status*>& Status::magicalPowers() {
  static const std::vector<const Status*> list{&EP};
  return list;
}

const std::vector<const Status*>& Status::primary10s() {
  static const std::vector<const Status*> list = [] {
    std::vector<const Status*> all;
    for (const Status* s : values())
      if (s->isPrimary10) all.push_back(s);
    return all;
  }();
  return list;
}

}  // namespace fight
