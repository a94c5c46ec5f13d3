#pragma once
// The previewers' pages: AmexPage (page type AMEX, the jump page of the AMEX_MODE launch mode)
// and EmexPage (EMEX, of EMEX_MODE). Each frame step:
//
//   1. nothing until the system object's boot has loaded;
//   2. the first frame after that, and the first after every refresh (pageUpdate): a new
//      previewer world; the old one is dropped (a load or read it started still ends);
//   3. the world's tree, once (amex.h, emex.h).
#include <memory>

#include "tools/preview/amex.h"
#include "tools/preview/emex.h"
#include "ui/framework/kelvane_page.h"

namespace Pages {

class PreviewServices;

class AmexPage final : public KelvanePage {
 public:
  explicit AmexPage(PreviewServices& services) : services_(services) {}

  const RPT* pageType() const override;
  void pageUpdate() override {
    amexStarted = false;
    componentLoaded = true;
  }
  void onAmexStart() { amex = std::make_shared<Amex>(services_); }
  // The page's frame step, also driven by hand in tests.
  void step();

  std::shared_ptr<Amex> amex;
  bool amexStarted = false;

 protected:
  void onUpdate() override { step(); }

 private:
  PreviewServices& services_;
};

class EmexPage final : public KelvanePage {
 public:
  explicit EmexPage(PreviewServices& services) : services_(services) {}

  const RPT* pageType() const override;
  void pageUpdate() override {
    emexStarted = false;
    componentLoaded = true;
  }
  void onEmexStart() { emex = std::make_shared<Emex>(services_); }
  void step();

  std::shared_ptr<Emex> emex;
  bool emexStarted = false;

 protected:
  void onUpdate() override { step(); }

 private:
  PreviewServices& services_;
};

}  // namespace Pages
