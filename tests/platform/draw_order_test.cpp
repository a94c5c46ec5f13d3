// Which widget lies over which: a cell a page's list makes while the game runs lies under the
// dialog open over the page (made long before it), for drawing and for the pointer alike.
#include "platform/draw_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/pointer_router.h"
#include "platform/pointer_shield.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/widgets.h"

namespace plat::testing {
namespace {

constexpr ObjectSpec kTable[] = {
    {.name = "page", .kind = WidgetKind::IMAGE, .rect = {0, 0, 400, 300}},
    {.name = "list", .parent = "page", .rect = {0, 50, 400, 200}},
    {.name = "dialog", .kind = WidgetKind::IMAGE, .rect = {100, 100, 200, 100}},
    {.name = "dialogOk", .parent = "dialog", .kind = WidgetKind::BUTTON, .rect = {50, 50, 100, 40}},
};

struct PageUnderADialog {
  headless::HeadlessEngine engine;
  BuiltScene built = buildScene(engine.scene(), kTable);
  SceneObject& dialog = *built.find("dialog");
  SceneObject& ok = *built.find("dialogOk");
  SceneObject* cell = nullptr;

  PageUnderADialog() {
    dialog.addComponent<PointerShield>();
    // The list's refresh, after the dialog opened: a cell as wide as the list, over the dialog's
    // button, and its label.
    cell = &engine.scene().create("cell");
    cell->addComponent<RectTransform>(Rect{0, 80, 400, 60},
                                      built.find("list")->getComponent<RectTransform>());
    cell->addComponent<ImageWidget>();
    cell->addComponent<ButtonWidget>();
    SceneObject& label = engine.scene().create("cellLabel");
    label.addComponent<RectTransform>(Rect{0, 0, 400, 60}, cell->getComponent<RectTransform>());
    label.addComponent<TextWidget>("cell");
  }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    forEachInDrawOrder(engine.scene(), [&](const SceneObject& o) { names.push_back(o.name()); });
    return names;
  }
};

TEST(DrawOrder, ACellMadeWhileTheGameRunsLiesUnderTheDialogOverItsPage) {
  PageUnderADialog s;
  EXPECT_EQ(s.order(), (std::vector<std::string>{"page", "list", "cell", "cellLabel", "dialog", "dialogOk"}));

  PointerRouter pointer(s.engine.scene());
  const struct {
    const char* where;
    float x, y;
    const SceneObject* target;
  } cases[] = {
      {"the dialog's button", 200, 170, &s.ok},
      {"the dialog's own background", 120, 140, &s.dialog},
      {"the cell beside the dialog", 50, 150, s.cell},
      {"the page outside the list", 50, 20, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(pointer.targetAt(c.x, c.y), c.target) << c.where;

  int clicks = 0;
  s.ok.getComponent<ButtonWidget>()->addClickListener([&] { ++clicks; });
  int cellClicks = 0;
  s.cell->getComponent<ButtonWidget>()->addClickListener([&] { ++cellClicks; });
  pointer.down(200, 170, PointerKind::TOUCH);
  pointer.up(200, 170, PointerKind::TOUCH);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cellClicks, 0);

  // Closed, the dialog leaves the cell on top.
  s.dialog.setActive(false);
  EXPECT_EQ(pointer.targetAt(200, 170), s.cell);
}

TEST(DrawOrder, ADestroyedParentsChildrenAreSkippedUntilTheirRemoval) {
  PageUnderADialog s;
  s.cell->destroy();
  PointerRouter pointer(s.engine.scene());
  EXPECT_EQ(pointer.targetAt(50, 150), nullptr);
  s.engine.tick();
  EXPECT_EQ(s.order(), (std::vector<std::string>{"page", "list", "dialog", "dialogOk"}));
}

}  // namespace
}  // namespace plat::testing
