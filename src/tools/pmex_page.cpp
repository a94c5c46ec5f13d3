/*
 * Starts a pose world once the boot has loaded and steps it each frame after its own load is done;
 * the weapon buttons flip their switches apart from that world.
 */
#include "tools/pmex_page.h"

#include "body/draw_owner.h"
#include "body/person_body.h"
#include "tools/pmex_pointer.h"
#include "tools/pmex_services.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace Pages {

const RPT* PmexPage::pageType() const {
  return &RPT::PMEX;
}

std::vector<KelvanePage::Handler> PmexPage::handlers() {
  // These names must match the onClick strings of the page's scene rows.
  return {{"onLeftWeaponToggle", [] { leftWeaponToggle(); }},
          {"onRightWeaponToggle", [] { rightWeaponToggle(); }}};
}

void PmexPage::leftWeaponToggle() {
  bool& on = body::PmexPageWeaponSwitches::leftWeaponDraw();
  on = !on;
}

void PmexPage::rightWeaponToggle() {
  bool& on = body::PmexPageWeaponSwitches::rightWeaponDraw();
  on = !on;
}

void PmexPage::onPmexStart() {
  // The folder is copied, not moved, because each refresh builds a new world from it.
  PmexOutputs outputs{viewManager ? viewManager->screenCapture : nullptr, assetFolder_};
  pmex = std::make_shared<Pmex>(services_, body::PersonBody::pmexPersonKey(), pointer_, std::move(outputs));
  startTask(Pmex::load(pmex));
}

void PmexPage::onUpdate() {
  if (!services_.iisLoaded()) return;
  if (!pmexStarted) {
    pmexStarted = true;
    onPmexStart();
  }
  if (pmex && pmex->prepared) Tree::TreeRunnerEx::runAndRunChildrenCommon(*pmex);
}

}  // namespace Pages
