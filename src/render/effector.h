#pragma once
// Effector: the shared, immutable definition of a visual change that running states apply to
// draw destinations over a number of frames (see effector_state.h for the states):
//
//   SimpleEffector          start -> goal along a curve: rotation, zoom, alpha or flash
//   MoveSensitiveEffector   a zoom or turn that follows the target's recent movement
//
// Definitions are grouped with their target in an EffectorPack (effector_pack.h) and started
// on targets with applyEffectorTo; each start makes fresh states, so one definition serves any
// number of targets at once. Definitions are always held by std::shared_ptr (the builders make
// them so): a pack and every state made from it keep the definition alive.
//
// Starting a pack, in this order, each step skipped when its target is not given:
//   1. ME entries     on the thing the pack belongs to (a fighter, or what a particle's mover
//                     is attached to), proceeded by that thing's proceeder
//   2. AURA entries   on the particle or dropped item itself, proceeded by its camera's screen
//   3. WINDOW entries on the screen manager's window effects, proceeded by the screen manager
#include <functional>
#include <memory>

#include "core/coord_provider.h"
#include "render/effector_state.h"
#include "system/frame_proceeder.h"

namespace render {

class EffectorPack;
class RenderToInfo;
class ScrManagerFP;

// A thing effector states are started on: the provider whose list receives them (a provider
// without a list takes none), what they follow and who advances their frames.
struct EffectorTarget {
  EffectorStatesProvider* provider = nullptr;
  const core::CoordAndDirProvider* cdProvider = nullptr;
  Tree::FrameProceeder* proceeder = nullptr;
};

class Effector : public std::enable_shared_from_this<Effector> {
 public:
  // A condition on a running state (its frame, mostly).
  using Pred = std::function<bool(const EffectorState&)>;

  virtual ~Effector() = default;
  Effector(const Effector&) = delete;
  Effector& operator=(const Effector&) = delete;

  // Merges this effector's current value for the state into the destination.
  virtual void affect(EffectorState& es, RenderToInfo& renderToInfo) const = 0;

  // The state changes destinations only while this holds.
  bool applies(const EffectorState& es) const { return applyWhen(es); }
  // The state is dead while this holds.
  bool dead(const EffectorState& es) const { return deadWhen(es); }

  // frame >= deadFrame when deadFrame > 0; never otherwise.
  static Pred deadAt(std::int32_t deadFrame);

  // Starts the pack on its targets (see the top of this file); null targets are skipped.
  static void applyEffectorTo(const EffectorPack& effectorPack, const EffectorTarget* epcd,
                              const EffectorTarget* holder, ScrManagerFP* window);

  const Pred applyWhen;
  const Pred deadWhen;

 protected:
  // A null applyWhen always applies; a null deadWhen never dies.
  Effector(Pred applyWhen, Pred deadWhen);
};

struct Effectors {
  // A new state of the effector, by its class: a SimpleEffectorState for a SimpleEffector, a
  // MoveSensitiveEffectorState (no positions tracked yet) for a MoveSensitiveEffector. Any
  // other effector, or none, is a misuse: IllegalStateException.
  static std::shared_ptr<EffectorState> createState(const Effector* effector,
                                                    const core::CoordAndDirProvider* coordAndDirProvider,
                                                    Tree::FrameProceeder* proceeder);
};

}  // namespace render
