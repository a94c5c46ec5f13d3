#pragma once
// Markers: what lays an action's spots. A marker is a list of spot suppliers
// (a hit, a pick-up or a finish-skill reach area), each paired with a judge
// that says in which frames of its holder to create a spot and with which hit
// sound, and with a cap on how many spots one holder's state may create
// (0: no cap). The per-holder state that asks the judges each frame belongs
// with the action state; this file holds the master data.
//
// Markers and pairs are built once and shared. merge() changes the receiver:
// nothing merges into a shared marker (EMPTY, an action's or an alias
// function's); a holder merges them into a fresh marker of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fight/hits/away.h"
#include "fight/hits/hit.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/base/owner_pred.h"
#include "fight/movement/speed.h"

namespace body {
class JointLibraryKey;
}
namespace fight {
class Owner;
}
namespace sys {
class KelvaneSoundFP;
}
namespace Aura {
class ParticleStateIF;
struct AuraContext;
}  // namespace Aura

namespace OwnerState {

// What a holder asks a judge with: an owner for an action, a particle state
// for a particle, neither for a field item.
struct JudgeObject {
  fight::Owner* owner = nullptr;
  const Aura::ParticleStateIF* particle = nullptr;
};

class SpotSupplierWithJudgeIF {
 public:
  explicit SpotSupplierWithJudgeIF(std::shared_ptr<const Hits::SpotSupplier> spotSupplier)
      : spotSupplier(std::move(spotSupplier)) {}
  virtual ~SpotSupplierWithJudgeIF() = default;

  virtual bool judge(const JudgeObject& judgeObject) const = 0;
  virtual const sys::KelvaneSoundFP* hitSe(const JudgeObject& judgeObject) const = 0;

  std::shared_ptr<const Hits::SpotSupplier> spotSupplier;
  // Spots one holder state may create; 0 means no cap.
  std::int32_t createMaxNum = 0;
};

// The pair kind of owners and field items.
class SpotSupplierWithJudge final : public SpotSupplierWithJudgeIF {
 public:
  using HitSeSupplier = std::function<const sys::KelvaneSoundFP*(fight::Owner*)>;
  using Ptr = std::shared_ptr<SpotSupplierWithJudge>;

  // judgePred null: the judge holds for every holder, a field item included.
  SpotSupplierWithJudge(std::shared_ptr<const Hits::SpotSupplier> supplier, fight::OwnerPred judgePred,
                        HitSeSupplier hitSeSupplier);

  // The judge with the holder's owner. A judge with a condition asked without
  // an owner (a field item's) does not hold: only always-true judges serve
  // items.
  bool judge(const JudgeObject& judgeObject) const override;
  // The sound with the holder's owner (null without one).
  const sys::KelvaneSoundFP* hitSe(const JudgeObject& judgeObject) const override;

  SpotSupplierWithJudge& setCreateMaxNum(std::int32_t n) {
    createMaxNum = n;
    return *this;
  }

  // ------------------------------------------------------------ builders (no cap)
  static Ptr spot(fight::OwnerPred judgePred, HitSeSupplier hitSeSupplier,
                  std::shared_ptr<const Hits::SpotSupplier> hit);
  // With the owner's current hit sound (its motion's).
  static Ptr hitspot(fight::OwnerPred judgePred, std::shared_ptr<const Hits::SpotSupplier> hit);
  // With a sound of its own: the sound effect named hitSeName in the system
  // object's catalogue, which sounds reaches. The name is looked up each time
  // a spot is made, so a marker may be built before the sounds have loaded;
  // a name the catalogue lacks (or no catalogue) gives a spot without sound.
  static Ptr hitspot(fight::OwnerPred judgePred, std::string hitSeName,
                     std::shared_ptr<const Hits::SpotSupplier> hit, const Aura::AuraContext* sounds);
  // When the owner's hit label has just changed to hitLabel.
  static Ptr hitspot(std::string hitLabel, std::shared_ptr<const Hits::SpotSupplier> hit);
  // The same with the label "HIT".
  static Ptr hitspot(std::shared_ptr<const Hits::SpotSupplier> hit);
  // When the owner's host fighter's motion has just changed to the pose.
  static Ptr hitspotWhenHostPoseIs(std::string hostPoseName, std::shared_ptr<const Hits::SpotSupplier> hit);
  // Always, with no sound.
  static Ptr finishSkillSpot(std::shared_ptr<const Hits::SpotSupplier> supplier);
  // Always, with the dropped item's pick-up sound.
  static Ptr itemSpot(std::shared_ptr<const Hits::SpotSupplier> supplier,
                      const sys::KelvaneSoundFP* fieldGetSe);

  fight::OwnerPred judgePred;
  HitSeSupplier hitSeSupplier;
};

class Markinger {
 public:
  using Pair = std::shared_ptr<const SpotSupplierWithJudge>;

  Markinger() = default;
  explicit Markinger(std::vector<Pair> pairs) : spotSupplierWithJudges(std::move(pairs)) {}
  Markinger(const Markinger&) = delete;
  Markinger& operator=(const Markinger&) = delete;

  template <class... P>
  static std::unique_ptr<Markinger> markinger(P&&... pairs) {
    return std::make_unique<Markinger>(std::vector<Pair>{Pair(std::forward<P>(pairs))...});
  }
  static const Markinger& EMPTY();

  // The standard hit marker: one hit of that power, with a static knockback
  // of the level at the speed (x, y, z) x 56 on the given bases, the box of
  // the size stuck to the joint (null: LUMBAR), a live spot that dies once
  // its frame reaches deadFrame (it tests on frames 0 .. deadFrame - 1), made
  // each time the owner's hit label changes to hitLabel, with the owner's hit
  // sound and no cap.
  static std::unique_ptr<Markinger> hitspot(std::string hitLabel, double punch, double kick, double magic,
                                            const fight::AwayLevel& awayLevel,
                                            fight::SpeedBase::Triple speedBases, double x, double y, double z,
                                            const body::JointLibraryKey* joint,
                                            const fight::HitAreaSize& hitAreaSize, std::int32_t deadFrame);
  // The same with the label "HIT".
  static std::unique_ptr<Markinger> hitspot(double punch, double kick, double magic,
                                            const fight::AwayLevel& awayLevel,
                                            fight::SpeedBase::Triple speedBases, double x, double y, double z,
                                            const body::JointLibraryKey* joint,
                                            const fight::HitAreaSize& hitAreaSize, std::int32_t deadFrame);

  // o's pairs appended to this marker's; returns this marker.
  Markinger& merge(const Markinger& o);
  // Back to no pairs, keeping the list's capacity (a holder's scratch marker).
  void reset() { spotSupplierWithJudges.clear(); }

  // The suppliers of the given kind, in pair order.
  template <class T>
  std::vector<const T*> streamOf() const {
    std::vector<const T*> out;
    for (const Pair& p : spotSupplierWithJudges)
      if (const T* t = dynamic_cast<const T*>(p->spotSupplier.get())) out.push_back(t);
    return out;
  }

  std::vector<Pair> spotSupplierWithJudges;
};

}  // namespace OwnerState
