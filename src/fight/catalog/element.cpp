/*
 * Answers an element's display name and impact sounds from its own table row.
 */
#include "fight/catalog/element.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fight {

const sys::Lstring& Element::lname() const {
  // Built once, on the first call, in the order of values(), which the lookup by ordinal() relies
  // on.
  static const std::vector<sys::Lstring> names = [] {
    std::vector<sys::Lstring> built;
    for (const Element* e : values()) built.emplace_back(std::string(e->ja), std::string(e->en));
    return built;
  }();
  return names[static_cast<std::size_t>(ordinal())];
}

std::string_view Element::aliasSoundKey(std::string_view aliasName) const {
  for (const AliasSoundKey& k : aliasSoundKeys())
    if (k.aliasName == aliasName) return k.soundKey;
  return {};
}

}  // namespace fight
