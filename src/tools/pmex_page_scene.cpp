/*
 * Describes the pose editor's widgets as constant rows and, once a scene is built from them, hangs
 * the page and its pointer on the root. Rows and code meet through names only: a parent refers to
 * another row's name, onClick to a handler of PmexPage, and "pmex" to the root that attach() looks
 * up. Renaming one side alone breaks the link.
 */
#include "tools/pmex_page_scene.h"

#include <utility>

#include "platform/scene_object.h"
#include "tools/pmex_page.h"
#include "tools/pmex_pointer.h"

namespace Pages {

namespace {

using plat::WidgetKind;

constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};

// Child positions count from the parent's corner. The buttons span 560 to 720 and 728 to 888,
// leaving 8 between them and 12 to the right edge at 900; a label 24 high placed at 8 sits midway
// in a button 40 high.
constexpr plat::ObjectSpec kRows[] = {
    {.name = "pmex", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "pmexTitle",
     .parent = "pmex",
     .kind = WidgetKind::TEXT,
     .rect = {12, 8, 200, 28},
     .text = "Pose 作成",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pmexLeftWeapon",
     .parent = "pmex",
     .kind = WidgetKind::BUTTON,
     .rect = {560, 8, 160, 40},
     .color = kButton,
     .onClick = "onLeftWeaponToggle"},
    {.name = "pmexLeftWeaponText",
     .parent = "pmexLeftWeapon",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 160, 24},
     .text = "左の武器 / Left weapon",
     .color = kWhite,
     .fontSize = 14},
    {.name = "pmexRightWeapon",
     .parent = "pmex",
     .kind = WidgetKind::BUTTON,
     .rect = {728, 8, 160, 40},
     .color = kButton,
     .onClick = "onRightWeaponToggle"},
    {.name = "pmexRightWeaponText",
     .parent = "pmexRightWeapon",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 160, 24},
     .text = "右の武器 / Right weapon",
     .color = kWhite,
     .fontSize = 14},
    {.name = "pmexKeys",
     .parent = "pmex",
     .kind = WidgetKind::TEXT,
     .rect = {0, 52, 900, 24},
     .text = "drag a joint · Z X part turn · R+Z R+X rotate · W+Z W+X whole turn · M mirror · Q A depth · "
             "arrows part offset · hold S save · hold L load",
     .color = kPale,
     .fontSize = 14},
};

}  // namespace

std::span<const plat::ObjectSpec> PmexPageScene::specs() {
  return kRows;
}

PmexPage* PmexPageScene::attach(const plat::BuiltScene& built, PmexServices& services,
                                std::filesystem::path assetFolder) {
  plat::SceneObject* root = built.find("pmex");
  if (!root) return nullptr;
  // The pointer is added first because the page's constructor takes its address. Both sit on the
  // same root.
  auto& pointer = root->addComponent<PmexPointer>();
  return &root->addComponent<PmexPage>(services, &pointer, std::move(assetFolder));
}

}  // namespace Pages
