/*
 * Finds the name of the held kind from the variant's active type.
 */
#include "render/calculatable.h"

namespace render {

std::string_view Calculatable::kindName() const {
  return std::visit([](const auto& v) { return kindNameOf<std::decay_t<decltype(v)>>(); }, value_);
}

}  // namespace render
