#pragma once
// EnemyPackLibraryKey: the 34 minor-enemy (zako) packs, a plain numbered enumeration (values 0 to
// 33 in declaration order): the 33 graded packs ZAKO_{X}{a}[{Y}{b}] of the shade ranks A to I,
// then the challenge mode's pack. Dungeons name their minor enemies by these keys.
//
// Only the names exist so far: the packs come with the enemy-pack library.
#include <cstdint>
#include <optional>
#include <string_view>

namespace enemies {

// clang-format off
#define VOP_ENEMY_PACK_LIBRARY_KEY_MEMBERS(X) \
  X(ZAKO_A12) X(ZAKO_A9B3) X(ZAKO_A6B6) X(ZAKO_A3B9) \
  X(ZAKO_B12) X(ZAKO_B9C3) X(ZAKO_B6C6) X(ZAKO_B3C9) \
  X(ZAKO_C12) X(ZAKO_C9D3) X(ZAKO_C6D6) X(ZAKO_C3D9) \
  X(ZAKO_D12) X(ZAKO_D9E3) X(ZAKO_D6E6) X(ZAKO_D3E9) \
  X(ZAKO_E12) X(ZAKO_E9F3) X(ZAKO_E6F6) X(ZAKO_E3F9) \
  X(ZAKO_F12) X(ZAKO_F9G3) X(ZAKO_F6G6) X(ZAKO_F3G9) \
  X(ZAKO_G12) X(ZAKO_G9H3) X(ZAKO_G6H6) X(ZAKO_G3H9) \
  X(ZAKO_H12) X(ZAKO_H9I3) X(ZAKO_H6I6) X(ZAKO_H3I9) \
  X(ZAKO_I12) X(CHALLENGE_MODE_ZAKO)
// clang-format on

#define VOP_ENEMY_PACK_LIBRARY_KEY_ENUMERATOR(NAME) NAME,
enum class EnemyPackLibraryKey : std::int32_t {
  VOP_ENEMY_PACK_LIBRARY_KEY_MEMBERS(VOP_ENEMY_PACK_LIBRARY_KEY_ENUMERATOR)
};
#undef VOP_ENEMY_PACK_LIBRARY_KEY_ENUMERATOR

struct EnemyPackLibraryKeys {
  static constexpr std::int32_t kCount = 34;
  // The member's name; "" for a value outside the enumeration.
  static std::string_view nameOf(EnemyPackLibraryKey key);
  // The member of that exact name, or none.
  static std::optional<EnemyPackLibraryKey> valueOf(std::string_view name);
};

}  // namespace enemies
