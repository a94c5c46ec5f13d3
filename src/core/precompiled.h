#pragma once
// What nearly every file of the game reads first: the standard library and the steadiest
// headers of core/. The build compiles this once into a precompiled header for the game
// library (VOP_PCH); tests/precompiled.h adds GoogleTest and the engine's base to it for the
// test programs. Every file still includes what it uses, as a build without the precompiled
// header proves, so only what almost never changes belongs here: an edit of any of these
// headers rebuilds everything.
#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/class_answer.h"
#include "core/composite_format.h"
#include "core/diag_log.h"
#include "core/dim3.h"
#include "core/exceptions.h"
#include "core/kelvane_enum.h"
#include "core/map.h"
#include "core/object_pool.h"
#include "core/owned.h"
#include "core/per_boot.h"
