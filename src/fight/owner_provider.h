#pragma once
// OwnerProvider: what an owner was made from (a user person). The persons
// subsystem implements it; the fight loop only keeps it and hands it on.
namespace fight {

class OwnerProvider {
 public:
  virtual ~OwnerProvider() = default;
};

}  // namespace fight
