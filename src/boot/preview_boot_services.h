#pragma once
// The previewers' view of the booted system object (tools/preview/preview_services.h).
#include "tools/preview/preview_services.h"

namespace sys {

class ZorqSystem;

class PreviewBootServices final : public Pages::PreviewServices {
 public:
  // `renders` may be null: the draws go to Renders::current().
  PreviewBootServices(ZorqSystem& zorq, render::Renders* renders) : zorq_(zorq), renders_(renders) {}

  bool iisLoaded() const override;
  InOutManagerFP& io() override;
  body::PersonBody* personBody() override;
  motion::MotionLoadContext motionLoadContext() override;
  const Aura::AuraContext* auraContext() override;
  std::shared_ptr<const void> clearEffects() override;
  plat::Task<> loadEffects() override;
  render::Renders* renders() override { return renders_; }
  plat::Component& taskHost() override;

 private:
  ZorqSystem& zorq_;
  render::Renders* renders_;
};

}  // namespace sys
