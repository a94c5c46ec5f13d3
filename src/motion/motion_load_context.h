#pragma once
// MotionLoadContext: what loading a motion reads through and looks up, all of
// it the system object's (ZorqSystem::motionLoadContext() puts it together);
// tests and tools may put together their own.
#include <functional>
#include <string>

#include "core/map.h"

namespace body {
class PartsLibrary;
}
namespace sys {
class InOutManagerFP;
class KelvaneSoundFP;
}  // namespace sys

namespace Aura {
struct AuraContext;
}

namespace motion {

struct MotionLoadContext {
  using SoundLookup = std::function<const sys::KelvaneSoundFP*(const std::string& key)>;

  // The asset file system: files are read through it and it hosts the loads.
  sys::InOutManagerFP* io = nullptr;
  // The loaded part table (and through it the joint table): poses that a
  // motion names but the body type lacks stand in as default poses over it,
  // and the parts a unit takes over from the one before must be in it.
  const body::PartsLibrary* partsLibrary = nullptr;
  // The sound effect of a key, or nullptr; no lookup: no sounds.
  SoundLookup sound;
  // The effects that units' spawns fire, looked up by key; nullptr: none known yet.
  const Aura::AuraContext* aura = nullptr;
  // Where the pose name of every section is noted; nullptr: nowhere.
  core::ConcurrentHashSet<std::string>* usedPoses = nullptr;
  // Units keep the full poses they were assembled from once the motion is
  // built (MotionSnap::working), for tools and tests that compare a unit with
  // the poses it was made from. The game lets them go.
  bool keepWorkingPoses = false;

  const sys::KelvaneSoundFP* soundOf(const std::string& key) const { return sound ? sound(key) : nullptr; }
};

}  // namespace motion
