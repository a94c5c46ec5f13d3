#pragma once
// Attacker and Victim: the two sides of a hit as speed, damage and knockback
// see them. A hit carried by a sub-owner (a particle) is placed and aimed from
// the sub-owner, while its damage and owner-side effects go to the enforcer.
#include "core/coord_provider.h"

namespace fight {

class Owner;
class SpeedAndDirProvider;
class SpotsProvider;
class SubOwner;

class Attacker {
 public:
  Attacker(Owner* enforcer, const SubOwner* subOwner) : enforcer(enforcer), SubOwner(subOwner) {}
  // The enforcer is the sub-owner's own attacker's enforcer.
  explicit Attacker(const fight::SubOwner* subOwner);

  Attacker& setOtherHost(Owner* fighter) {
    otherHost = fighter;
    return *this;
  }
  // otherHost when set, else the enforcer's host.
  Owner* host() const;
  // Where the hit stands and faces: the sub-owner when there is one, else the enforcer.
  const core::CoordAndDirProvider* cdProvider() const;
  // Whose speed and facing the hit takes (a knockback relative to the
  // attacker's motion): the sub-owner when there is one, else the enforcer.
  const SpeedAndDirProvider* sdProvider() const;
  // Where the hit's spots are listed: the sub-owner when there is one, else
  // the enforcer.
  SpotsProvider* hitSpotProvider() const;

  Owner* enforcer;
  const fight::SubOwner* SubOwner;
  Owner* otherHost = nullptr;
};

class Victim {
 public:
  explicit Victim(Owner* victim) : victim(victim) {}
  Owner* victim;
};

class AttackerAndVictim {
 public:
  virtual ~AttackerAndVictim() = default;
  virtual const Attacker& attacker() const = 0;
  virtual const Victim& victim() const = 0;
};

class SimpleAttackerAndVictim final : public AttackerAndVictim {
 public:
  SimpleAttackerAndVictim(Attacker attacker, Victim victim) : attacker_(attacker), victim_(victim) {}
  const Attacker& attacker() const override { return attacker_; }
  const Victim& victim() const override { return victim_; }

 private:
  Attacker attacker_;
  Victim victim_;
};

}  // namespace fight
