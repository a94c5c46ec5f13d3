#include "fight/stats/plus.h"

#include "core/exceptions.h"

namespace fight {

void Plus::add(const Plus& o) {
  // The message is kept word for word, placeholders included, as the game
  // has always shown it.
  if (o.status != status)
    throw core::InvalidOperationException(
        "加算させたい Plus 値の status が違います ${status} <- ${o.status}");
  num += o.num;
}

}  // namespace fight
