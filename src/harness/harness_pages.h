#pragma once
// The scripted harness's own pages, each laid out beside itself (harness_pages.cpp), which the
// window takes for the launch modes that show no screen of the game:
//
//   MotionPreviewPage  --motion NAME (--launch preview-motion NAME): the sample person, Aria,
//                      standing on her shadow or looping one of her motions with the effects it
//                      fires (run by the action previewer's effect manager), captioned in Japanese
//                      and English; its button (or M) shows her next motion
//   DirectFightPage    --launch DIRECT_FIGHT: the direct fight (harness/direct_fight.h), made once
//                      the cast's body and Aria's images have loaded, stepped once per frame and
//                      drawn through the fight's camera; its headline once it has ended
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "harness/direct_fight.h"
#include "platform/scene_spec.h"
#include "ui/framework/kelvane_page.h"

namespace fight {
class FightMode;
}
namespace plat {
class FadeOverlay;
class TextWidget;
}  // namespace plat
namespace render {
class CameraR;
class Renders;
class ScrManagerFP;
}  // namespace render

namespace sys {

class DesktopScene;
class DirectFightScene;
class ZorqSystem;

class MotionPreviewPage final : public Pages::KelvanePage {
 public:
  // The page object "amex" with its captions ("amexJa", "amexEn") and its next-motion button.
  static std::span<const plat::ObjectSpec> rows();

  // `published(n)` is told after the n-th publish (from 1) of the scene with the fade clear.
  MotionPreviewPage(ZorqSystem& zorq, render::Renders& renders, std::string motionName,
                    std::function<void(std::int64_t)> published, plat::TextWidget* ja, plat::TextWidget* en,
                    plat::FadeOverlay* fade);
  ~MotionPreviewPage() override;

  const Pages::RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  // Shows her next motion; returns it ("" for her standing pose).
  std::string nextMotion();
  bool failed() const;
  // The effects her motion has started that still run.
  std::size_t runningEffects() const;

 protected:
  void onUpdate() override;

 private:
  ZorqSystem& zorq_;
  render::Renders& renders_;
  std::unique_ptr<DesktopScene> scene_;
  std::function<void(std::int64_t)> published_;
  plat::TextWidget* ja_;
  plat::TextWidget* en_;
  plat::FadeOverlay* fade_;
  std::unique_ptr<render::ScrManagerFP> sm_;
  std::unique_ptr<render::CameraR> camera_;
  std::int64_t publishes_ = 0;
};

class DirectFightPage final : public Pages::KelvanePage {
 public:
  // The fight repeats frame for frame: one seed for every run.
  static constexpr std::uint64_t kSeed = 20;
  // The page object "fightWindow" with the outcome's headline ("fightHeadline").
  static std::span<const plat::ObjectSpec> rows();

  DirectFightPage(ZorqSystem& zorq, const fight::FightMode& mode, FightControl control,
                  std::function<void(std::int64_t)> published, plat::FadeOverlay* fade,
                  plat::TextWidget* headline);
  ~DirectFightPage() override;

  const Pages::RPT* pageType() const override;
  void pageUpdate() override { componentLoaded = true; }
  // The direct fight, once made.
  DirectFight* fight() const;
  // Whether its loads failed or its step has thrown.
  bool failed() const;
  // Why the fight stopped (what its step threw), or "" while it runs.
  const std::string& stepFailure() const;
  // The fight's fighters hand their controllers back to the system object's suppliers: it ends
  // while the system object is still there.
  void endFight();

 protected:
  void onUpdate() override;

 private:
  ZorqSystem& zorq_;
  std::unique_ptr<DirectFightScene> scene_;
  std::function<void(std::int64_t)> published_;
  plat::FadeOverlay* fade_;
  plat::TextWidget* headline_;
  std::int64_t publishes_ = 0;
  bool started_ = false;
  bool headlineShown_ = false;
};

}  // namespace sys
