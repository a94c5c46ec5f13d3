/*
 * Loads a named graphic's sheet without passing it a section list.
 */
#include "media/graphic.h"

#include <optional>
#include <utility>

namespace sys {

// The member name is copied before the parameter is moved, because it is declared before scr.
Graphic::Graphic(std::string name) : name(name), scr(std::move(name), false, 1.0) {}

plat::Task<> Graphic::load(InOutManagerFP* io) {
  co_await scr.load(io, std::nullopt);
}

}  // namespace sys
