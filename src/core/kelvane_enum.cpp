// The enumeration idiom is header-only but for copyNameTo's output line; this file keeps the
// header compiled on its own so that a broken include shows up here first.
#include "core/kelvane_enum.h"

#include <iostream>

namespace core::detail {

void echoLine(std::string_view text) {
  std::cout << text << '\n';
}

}  // namespace core::detail
