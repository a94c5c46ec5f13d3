#pragma once
// LocalizedText: sits beside a text widget authored into a screen and shows the shared text
// table's row named by its key in the current language.
//
// When created (the widgets must already be on the object) it finds the localisation registry
// on the scene object tagged "ViewManager" and registers there, keeps the rich text widget's
// authored text as baseText, and localises itself. localize() puts the current version into
// the plain and the rich text widget, whichever are present; a key that names no row leaves
// them as authored. Every later locale switch re-localises it (localization_manager.h).
//
// Without a registry (no "ViewManager" object, or none on it) the text still localises at
// creation, logs that it will not follow locale switches, and carries on.
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace sys {

class Lstring;
class LocalizationManager;

class LocalizedText : public plat::Component {
 public:
  explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}
  ~LocalizedText() override;

  // The page manager's scene object, found at creation; nullptr when there is none.
  plat::SceneObject* viewManager = nullptr;
  std::string baseText;  // the rich text widget's text as authored
  std::string key;       // the name of the shared text table's row

  // The row's text, or nullptr when the key names no row (exact, case-sensitive).
  const Lstring* lstring() const;
  // The current locale's version, or "missing" when the key names no row.
  std::string localized() const;
  void localize();
  // The registry this text is registered with; nullptr when none (or once it is gone).
  LocalizationManager* localizationManager() const { return manager_; }

 protected:
  void onCreate() override;
  void onDestroy() override { leave(); }

 private:
  friend class LocalizationManager;
  void leave();

  LocalizationManager* manager_ = nullptr;
};

}  // namespace sys
