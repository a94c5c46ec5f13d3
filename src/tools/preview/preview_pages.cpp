/*
 * Drives both previewers alike: a frame step waits for the boot, builds a world if the started
 * flag is down, then runs that world's tree.
 */
#include "tools/preview/preview_pages.h"

#include "tools/preview/preview_services.h"
#include "ui/framework/rpt.h"

namespace Pages {

const RPT* AmexPage::pageType() const {
  return &RPT::AMEX;
}

void AmexPage::step() {
  if (!services_.iisLoaded()) return;
  // The world pointer is null until the first build, so this must come before the tree run.
  if (!amexStarted) {
    amexStarted = true;
    onAmexStart();
  }
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*amex);
}

const RPT* EmexPage::pageType() const {
  return &RPT::EMEX;
}

void EmexPage::step() {
  if (!services_.iisLoaded()) return;
  if (!emexStarted) {
    emexStarted = true;
    onEmexStart();
  }
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*emex);
}

}  // namespace Pages
