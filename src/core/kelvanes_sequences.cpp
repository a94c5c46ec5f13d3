#include "core/kelvanes_sequences.h"

#include <random>

#include "core/diag_log.h"

namespace core::detail {

void logNullSource() {
  log::write("ArgumentNull でるぞ〜");
}

std::uint64_t defaultRandomBits() {
  thread_local std::mt19937_64 engine{[] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }()};
  return engine();
}

}  // namespace core::detail
