#pragma once
// RandomBits: a source of uniformly random 64-bit words, which a shuffle or a random choice
// draws from; named by interfaces that need no sequences.
#include <cstdint>
#include <functional>

namespace core {

using RandomBits = std::function<std::uint64_t()>;

}  // namespace core
