#pragma once
// The pose editor's view of the booted system object (tools/pmex_services.h).
#include "tools/pmex_services.h"

namespace sys {

class ZorqSystem;

class PmexBootServices final : public Pages::PmexServices {
 public:
  // `renders` may be null: the draws go to Renders::current().
  PmexBootServices(ZorqSystem& zorq, render::Renders* renders) : zorq_(zorq), renders_(renders) {}

  bool iisLoaded() const override;
  InOutManagerFP& io() override;
  body::BodyLoadContext bodyLoadContext() override;
  player::PersonLibrary* personLibrary() override;
  const body::JointLibrary* jointLibrary() override;
  render::Renders* renders() override { return renders_; }
  plat::Component& taskHost() override;
  const plat::InputDevices& keyboard() override;

 private:
  ZorqSystem& zorq_;
  render::Renders* renders_;
};

}  // namespace sys
