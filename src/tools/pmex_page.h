#pragma once
// PmexPage: the pose editor's page (page type PMEX, the fight-jump page of the PMEX_MODE launch
// mode). Its per-frame step:
//
//   1. nothing until the system object's boot has loaded;
//   2. the first frame after that, and the first after every refresh (pageUpdate): a new world
//      for the editor's person (ARIA unless the boot says otherwise), whose load task runs on
//      the page and finds the settings' pose;
//   3. once that load has finished, the world's tree, once (pmex.h).
//
// A refresh thus starts afresh from the settings: the pose, the selection, the save names and
// the key counts. The old world is dropped; a save or load it started still runs to its end.
// The two weapon buttons flip switches of the whole boot (body/draw_owner.h), so the editors show
// the weapon parts only once asked to.
#include <filesystem>
#include <memory>
#include <vector>

#include "tools/pmex.h"
#include "ui/framework/kelvane_page.h"

namespace Pages {

class PmexPointer;
class PmexServices;

class PmexPage final : public KelvanePage {
 public:
  // `pointer` may be null (no mouse); the asset folder receives the screenshots.
  PmexPage(PmexServices& services, PmexPointer* pointer, std::filesystem::path assetFolder)
      : services_(services), pointer_(pointer), assetFolder_(std::move(assetFolder)) {}

  const RPT* pageType() const override;
  void pageUpdate() override {
    pmexStarted = false;
    componentLoaded = true;
  }
  std::vector<Handler> handlers() override;

  void onPmexStart();
  static void leftWeaponToggle();
  static void rightWeaponToggle();

  std::shared_ptr<Pmex> pmex;
  bool pmexStarted = false;

 protected:
  void onUpdate() override;

 private:
  PmexServices& services_;
  PmexPointer* pointer_;
  std::filesystem::path assetFolder_;
};

}  // namespace Pages
