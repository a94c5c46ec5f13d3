/*
 * Engine is constructed first, so backend() already exists when headless_ is bound.
 */
#include "platform/headless/headless_engine.h"

#include <memory>

namespace plat::headless {

HeadlessEngine::HeadlessEngine(double step)
    : Engine(std::make_unique<HeadlessBackend>(step)), headless_(static_cast<HeadlessBackend&>(backend())) {}

}  // namespace plat::headless
