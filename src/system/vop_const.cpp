/*
 * Picks the message text pace by comparing the current locale's address.
 */
#include "system/vop_const.h"

#include "system/const.h"

namespace Const {

double VopConst::DEFAULT_FRAME_PER_CHAR() {
  return Const::locale() == &sys::Locale::EN ? 1.5 : 3.0;
}

}  // namespace Const
