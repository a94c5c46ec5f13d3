#pragma once
// What the previewers read of the booted game, through this small view so that they need
// nothing above them. The boot implements it (boot/preview_boot_services.h); tests hand in
// their own.
#include <memory>

#include "motion/motion_load_context.h"
#include "platform/task.h"

namespace Aura {
struct AuraContext;
}
namespace body {
class PersonBody;
}
namespace plat {
class Component;
}
namespace render {
class Renders;
}
namespace sys {
class InOutManagerFP;
}

namespace Pages {

class PreviewServices {
 public:
  virtual ~PreviewServices() = default;
  virtual bool iisLoaded() const = 0;
  virtual sys::InOutManagerFP& io() = 0;
  // The previewed person's prepared body (the developer tools' person); null while it has none.
  virtual body::PersonBody* personBody() = 0;
  virtual motion::MotionLoadContext motionLoadContext() = 0;
  // The effect catalogue and images the effects read.
  virtual const Aura::AuraContext* auraContext() = 0;
  // Empties the effect catalogue, which loadEffects then fills again from the effect folder, and
  // raises the aura context's catalogue generation, so that creators look their effects up
  // again. The effects taken out live on in what it returns, for the effect states and firings
  // still reading them.
  virtual std::shared_ptr<const void> clearEffects() = 0;
  virtual plat::Task<> loadEffects() = 0;
  // Where the draws are published; null: Renders::current().
  virtual render::Renders* renders() = 0;
  // The host of the loads and reads: the system object, which outlives the page.
  virtual plat::Component& taskHost() = 0;
};

}  // namespace Pages
