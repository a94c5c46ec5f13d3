#pragma once
// LocalizationManager: the registry of the LocalizedText widgets on screen, and the locale
// switch that re-localises them.
//
// It is a component on the page manager's scene object, the one tagged "ViewManager"; a
// LocalizedText finds it there when it is created. The page manager's switches (to JA, to EN,
// the toggle) and its start-up choice by the device language come down to localeChange().
//
// Texts are re-localised in the order they registered. A text that is destroyed leaves the
// list; a manager that is destroyed first lets its texts forget it.
#include <vector>

#include "platform/component.h"

namespace sys {

class Locale;
class LocalizedText;

class LocalizationManager : public plat::Component {
 public:
  // The tag of the scene object that carries the page manager and this registry.
  static constexpr const char* kViewManagerTag = "ViewManager";

  LocalizationManager() = default;
  ~LocalizationManager() override;

  // Makes locale the current one, then localises every registered text in registration order.
  void localeChange(const Locale* locale);
  // localize() of every registered text, in registration order.
  void localizeAll();

  void regist(LocalizedText* text);
  void unregist(LocalizedText* text);
  const std::vector<LocalizedText*>& localizeTargets() const { return localizeTargets_; }

 protected:
  void onDestroy() override { releaseTargets(); }

 private:
  void releaseTargets();

  std::vector<LocalizedText*> localizeTargets_;
};

}  // namespace sys
