/*
 * Supplies each previewer's page as a constant table of scene rows, plus an attach step that puts
 * the page component on the built root. The rows must be in the built scene before attach() runs,
 * because attach() finds the root by the name the table gives it. The two halves mirror each other
 * and share only the two text colours.
 */
#include "tools/preview/preview_page_scenes.h"

#include "platform/scene_object.h"
#include "tools/preview/preview_pages.h"

namespace Pages {

namespace {

using plat::WidgetKind;

constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};

// The root is built inactive and the text rows hang under it by name, so renaming "amex" also
// means changing their parent fields and the find() in AmexPageScene::attach(). The help line
// starts at 12 and is 876 wide, which leaves the same margin of 12 inside the 900 wide root.
constexpr plat::ObjectSpec kAmexRows[] = {
    {.name = "amex", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "amexTitle",
     .parent = "amex",
     .kind = WidgetKind::TEXT,
     .rect = {12, 8, 300, 28},
     .text = "Action 作成",
     .color = kWhite,
     .fontSize = 22},
    {.name = "amexHelp",
     .parent = "amex",
     .kind = WidgetKind::TEXT,
     .rect = {12, 40, 876, 24},
     .text = "communication/amex.txt (in turn with amex_plane.txt) · words: load · save · slowOn · slowOff",
     .color = kPale,
     .fontSize = 14},
};

constexpr plat::ObjectSpec kEmexRows[] = {
    {.name = "emex", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "emexTitle",
     .parent = "emex",
     .kind = WidgetKind::TEXT,
     .rect = {12, 8, 300, 28},
     .text = "Effect 作成",
     .color = kWhite,
     .fontSize = 22},
    {.name = "emexHelp",
     .parent = "emex",
     .kind = WidgetKind::TEXT,
     .rect = {12, 40, 876, 24},
     .text = "communication/emex.txt · words: load · save · slowOn · slowOff",
     .color = kPale,
     .fontSize = 14},
};

}  // namespace

std::span<const plat::ObjectSpec> AmexPageScene::specs() {
  return kAmexRows;
}

AmexPage* AmexPageScene::attach(const plat::BuiltScene& built, PreviewServices& services) {
  plat::SceneObject* root = built.find("amex");
  // A scene built without these rows has no root, and the caller gets null instead of a page.
  return root ? &root->addComponent<AmexPage>(services) : nullptr;
}

std::span<const plat::ObjectSpec> EmexPageScene::specs() {
  return kEmexRows;
}

EmexPage* EmexPageScene::attach(const plat::BuiltScene& built, PreviewServices& services) {
  plat::SceneObject* root = built.find("emex");
  return root ? &root->addComponent<EmexPage>(services) : nullptr;
}

}  // namespace Pages
