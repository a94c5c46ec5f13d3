// The scene as data: a table built into objects with their parents, widgets and starting
// state; layout through parents and scales; rich text's markup; a refused table.
#include "platform/scene_spec.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat::testing {
namespace {

// Turns a constant table into live scene objects and checks what became of its fields. A row names
// its parent, which must stand above it, and its kind decides which widget the object gets. The
// BuiltScene returned by buildScene finds objects by name, inactive ones too, and the tests reach
// the widgets through it. Position, scale, activity and destruction pass down from parent to
// child. The last two tests leave the table and take widgets alone: the runs of rich text and the
// revision number.
constexpr ObjectSpec kTable[] = {
    {.name = "page", .tag = "Page", .active = false, .rect = {100, 50, 400, 300}},
    {.name = "title",
     .parent = "page",
     .kind = WidgetKind::TEXT,
     .rect = {10, 20, 200, 40},
     .text = "タイトル",
     .color = {1, 0, 0, 1},
     .fontSize = 30},
    {.name = "ok", .parent = "page", .kind = WidgetKind::BUTTON, .rect = {0, 0, 100, 100}, .onClick = "onOk"},
    {.name = "fade", .kind = WidgetKind::FADE},
};

TEST(SceneSpec, BuildsTheObjectsWithTheirWidgetsAndState) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  ASSERT_EQ(built.objects().size(), 4u);
  SceneObject* page = built.find("page");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->tag(), "Page");
  EXPECT_FALSE(page->active());
  auto* title = built.find("title")->getComponent<TextWidget>();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "タイトル");
  EXPECT_EQ(title->fontSize(), 30);
  EXPECT_EQ(title->color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(built.find("ok")->getComponent<ButtonWidget>()->clickHandlerName, "onOk");
  EXPECT_TRUE(built.find("fade")->getComponent<FadeOverlay>());
  // A child shows only while its parent does.
  auto* t = built.find("title")->getComponent<RectTransform>();
  // The title's own flag is on; it is hidden only because the page was built inactive.
  EXPECT_FALSE(t->activeInHierarchy());
  page->setActive(true);
  EXPECT_TRUE(t->activeInHierarchy());
}

TEST(SceneSpec, ChildrenArePlacedInsideTheirParentAndScaleWithIt) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  auto* page = built.find("page")->getComponent<RectTransform>();
  auto* title = built.find("title")->getComponent<RectTransform>();
  const Rect r = title->screenRect();
  // The page's corner plus the title's offset: 100 + 10 and 50 + 20. The page is inactive here, so
  // layout does not depend on activity.
  EXPECT_EQ(r.x, 110);
  EXPECT_EQ(r.y, 70);
  EXPECT_EQ(r.w, 200);
  page->localScale = Scale3{2, 2, 1};
  // The page doubles about its centre (300, 200): its corner moves to (-100, -100).
  const Rect s = title->screenRect();
  // From the new corner the offsets count double: -100 + 2 * 10 = -80 and -100 + 2 * 20 = -60. No
  // tick lies between, so screenRect follows the scale as it stands at the call.
  EXPECT_EQ(s.x, -80);
  EXPECT_EQ(s.y, -60);
  EXPECT_EQ(s.w, 400);
  EXPECT_EQ(s.h, 80);
}

TEST(SceneSpec, ADestroyedParentTakesItsChildren) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  SceneObject* title = built.find("title");
  built.find("page")->destroy();
  engine.tick();
  EXPECT_TRUE(title->destroyed());
  engine.tick();
  EXPECT_EQ(engine.scene().findByName("title"), nullptr);
}

TEST(SceneSpec, RefusesATableWithATwiceNamedObjectOrAParentBelowItsChild) {
  headless::HeadlessEngine engine;
  const ObjectSpec twice[] = {{.name = "a"}, {.name = "a"}};
  EXPECT_THROW(buildScene(engine.scene(), twice), std::invalid_argument);
  const ObjectSpec below[] = {{.name = "child", .parent = "p"}, {.name = "p"}};
  EXPECT_THROW(buildScene(engine.scene(), below), std::invalid_argument);
  // The first row is valid by itself, so building row by row until the error would have left an
  // "a" behind. A refused table leaves no object.
  EXPECT_EQ(engine.scene().findByName("a"), nullptr);
}

TEST(RichText, CutsLinesAndColours) {
  const auto runs = RichTextWidget::parse("a<color=#FFA>b<br>c</color>d<color=#zz>e");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].color);
  EXPECT_EQ(runs[1].text, "b");
  // Each digit of the short form is doubled: FFA reads as FF, FF, AA, and AA is 170.
  EXPECT_EQ(runs[1].color, (Color{1, 1, 170 / 255.0f, 1}));
  EXPECT_EQ(runs[2].line, 1);
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_TRUE(runs[2].color);
  // A tag that is not one of ours is shown as written.
  EXPECT_EQ(runs[3].text, "d<color=#zz>e");
  EXPECT_FALSE(runs[3].color);
}

TEST(Widgets, ARevisionMovesOnlyWhenWhatIsShownChanges) {
  headless::HeadlessEngine engine;
  auto& t = engine.scene().create("t").addComponent<TextWidget>("x");
  const auto r = t.revision();
  // Setting the value already held counts as no change, for text and colour alike.
  t.setText("x");
  t.setColor(t.color());
  EXPECT_EQ(t.revision(), r);
  t.setText("y");
  // Only growth is required, not a step of one.
  EXPECT_GT(t.revision(), r);
}

}  // namespace
}  // namespace plat::testing
