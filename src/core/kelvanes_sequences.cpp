/*
 * Writes the diagnostic log line that lazySource requests before it throws.
 */
#include "core/kelvanes_sequences.h"

#include "core/diag_log.h"

namespace core::detail {

void logNullSource() {
  log::write("ArgumentNull でるぞ〜");
}

}  // namespace core::detail
