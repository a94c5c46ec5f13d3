#pragma once
// Locale and Locales live beside Lstring, whose versions they pick.
#include "system/lstring.h"
