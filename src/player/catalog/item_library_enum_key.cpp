/*
 * Lower-cases a key's member name, so COIN_1000 gives "coin_1000".
 */
#include "player/catalog/item_library_enum_key.h"

#include "core/kelvanes_text.h"

namespace player {

std::string ItemLibraryEnumKey::itemUniqueName() const {
  return core::toLowerCase(name());
}

}  // namespace player
