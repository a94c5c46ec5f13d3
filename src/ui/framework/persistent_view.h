#pragma once
// PersistentView: the dialogs that survive page changes. They are not page objects of the
// page manager, so a change never touches them; only their own open and close operations do.
#include "platform/component.h"

namespace plat {
class SceneObject;
}

namespace Pages {

class PersistentView : public plat::Component {
 public:
  plat::SceneObject* loadingWindow = nullptr;
  plat::SceneObject* prizeGetDialog = nullptr;
  plat::SceneObject* flagDoneDialog = nullptr;
  plat::SceneObject* rankingPrizeGetDialog = nullptr;
  plat::SceneObject* friendBoxExpanDialog = nullptr;
  plat::SceneObject* itemBoxExpanDialog = nullptr;
  plat::SceneObject* expanCompleteDialog = nullptr;
  plat::SceneObject* networkNgDialog = nullptr;
  plat::SceneObject* userVersionOld_dialog = nullptr;
  plat::SceneObject* userVersionUpdateNg_dialog = nullptr;
  plat::SceneObject* userVersionUpdateOk_dialog = nullptr;
  plat::SceneObject* maintenanceDialog = nullptr;
  plat::SceneObject* appStoreLink = nullptr;
  plat::SceneObject* googlePlayLink = nullptr;
};

}  // namespace Pages
