#pragma once
// The body tables own poses and motions through core::Owned (core/owned.h), under the names
// they have always used here.
#include "core/owned.h"

namespace body {

using core::makeOwned;
using core::Owned;
using core::OwnedDeleter;

}  // namespace body
