#pragma once
// What the pose editor reads of the booted game: the system object's file system, libraries and
// task host, through this small view so that the editor needs nothing above it. The boot
// implements it (boot/pmex_boot_services.h); tests hand in their own.
#include "body/body_load_context.h"

namespace body {
class JointLibrary;
}
namespace player {
class PersonLibrary;
}
namespace plat {
class Component;
class InputDevices;
}  // namespace plat
namespace render {
class Renders;
}
namespace sys {
class InOutManagerFP;
}

namespace Pages {

class PmexServices {
 public:
  virtual ~PmexServices() = default;
  // The system object's boot load has completed.
  virtual bool iisLoaded() const = 0;
  virtual sys::InOutManagerFP& io() = 0;
  virtual body::BodyLoadContext bodyLoadContext() = 0;
  // Null until loaded.
  virtual player::PersonLibrary* personLibrary() = 0;
  virtual const body::JointLibrary* jointLibrary() = 0;
  // Where the editor's draws are published; null: Renders::current().
  virtual render::Renders* renders() = 0;
  // The host of the file manager's saves and loads: the system object, which outlives the page.
  virtual plat::Component& taskHost() = 0;
  // The keyboard as polled this frame.
  virtual const plat::InputDevices& keyboard() = 0;
};

}  // namespace Pages
