// The enumeration idiom is header-only; this file keeps the header compiled on
// its own so that a broken include shows up here first.
#include "core/kelvane_enum.h"
