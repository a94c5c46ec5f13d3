#pragma once
// BodyLoadContext: what loading a body type's poses and a person's body-part
// images reads through and reports to. All of it belongs to the system object
// (ZorqSystem::bodyLoadContext() puts it together); tests and tools may put
// together their own.
#include <cstdint>

namespace sys {
class InOutManagerFP;
}  // namespace sys

namespace body {

class BodyTypeLibrary;
class PartsLibrary;

struct BodyLoadContext {
  // The asset file system: every file is read through it, and it is the host
  // of the loading tasks.
  sys::InOutManagerFP* io = nullptr;
  // The loaded part table (and through it the joint table).
  const PartsLibrary* partsLibrary = nullptr;
  // The body types a person's body is loaded for; only PersonBody needs it.
  BodyTypeLibrary* bodyTypeLibrary = nullptr;
  // The fight-data load progress a prepared person adds to; may be nullptr.
  std::int32_t* fightDataLoadProgress = nullptr;
};

}  // namespace body
