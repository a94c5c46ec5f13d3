// LocalizedText beside its text widgets: what it shows at creation and after locale switches,
// keys that name no row, and registrations that must not outlive the texts or the registry.
#include "system/localized_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/widgets.h"
#include "system/localization_manager.h"
#include "system/lstring.h"
#include "system/lstring_lib.h"

namespace {

using plat::headless::HeadlessEngine;
using sys::CurrentLocale;
using sys::Locale;
using sys::LocalizationManager;
using sys::LocalizedText;

// Each test gets a fresh engine with one registry, on an object tagged "ViewManager", the tag by
// which a LocalizedText finds it. Tests begin in English whatever the locale was before.
class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest()
      : registry(engine.scene().create("Pages", "ViewManager").addComponent<LocalizationManager>()) {
    CurrentLocale::set(&Locale::EN);
  }
  // The current locale is static and survives the engine, so it has to be put back by hand.
  ~LocalizedTextTest() override { CurrentLocale::set(saved); }

  // A screen text: a plain widget, a rich one, or both, authored with "authored", then its
  // LocalizedText.
  LocalizedText& text(const std::string& key, bool plain = true, bool rich = false) {
    // The widgets go on before the LocalizedText, which reads and fills them while it is being
    // created; one added afterwards would miss that first fill.
    plat::SceneObject& o = engine.scene().create("text " + key);
    if (plain) o.addComponent<plat::TextWidget>("authored");
    if (rich) o.addComponent<plat::RichTextWidget>("authored <br>rich");
    return o.addComponent<LocalizedText>(key);
  }
  static std::string plainOf(const LocalizedText& t) {
    return t.object().getComponent<plat::TextWidget>()->text();
  }
  static std::string richOf(const LocalizedText& t) {
    return t.object().getComponent<plat::RichTextWidget>()->text();
  }

  // Declared first and initialized before the constructor body switches to English, so it holds
  // the locale from before the test.
  const Locale* saved = CurrentLocale::get();
  HeadlessEngine engine;
  LocalizationManager& registry;
};

TEST_F(LocalizedTextTest, ShowsTheCurrentVersionAtCreationAndFollowsEverySwitch) {
  LocalizedText& before = text("BEST_RECORD");
  EXPECT_EQ(plainOf(before), "Best Record");

  registry.localeChange(&Locale::JA);
  EXPECT_EQ(CurrentLocale::get(), &Locale::JA);
  EXPECT_EQ(plainOf(before), "最高記録");
  // Created after the switch, so it must pick up Japanese from the current locale without being
  // told of a change.
  LocalizedText& after = text("DONE");
  EXPECT_EQ(plainOf(after), "完了");

  registry.localeChange(&Locale::EN);
  EXPECT_EQ(plainOf(before), "Best Record");
  EXPECT_EQ(plainOf(after), "Done");
  // The registry lists its texts in the order in which they were created.
  EXPECT_EQ(registry.localizeTargets(), (std::vector<LocalizedText*>{&before, &after}));
}

TEST_F(LocalizedTextTest, BothWidgetsGetTheSameVersionAndTheAuthoredRichTextIsKept) {
  LocalizedText& both = text("DONE", true, true);
  // The authored text is kept in baseText although the widget itself already shows the localized
  // one.
  EXPECT_EQ(both.baseText, "authored <br>rich");
  EXPECT_EQ(plainOf(both), "Done");
  EXPECT_EQ(richOf(both), "Done");
  LocalizedText& richOnly = text("BEST_RECORD", false, true);
  registry.localeChange(&Locale::JA);
  EXPECT_EQ(richOf(richOnly), "最高記録");
  EXPECT_EQ(richOf(both), "完了");
}

TEST_F(LocalizedTextTest, AKeyThatNamesNoRowNeverChangesItsWidgets) {
  for (const char* key : {"", "NO_SUCH_ROW", "done"}) {  // names are exact and case-sensitive
    SCOPED_TRACE(key);
    LocalizedText& t = text(key, true, true);
    EXPECT_EQ(t.lstring(), nullptr);
    // The placeholder is only what localized() returns; neither creation, a switch nor a direct
    // localize() may write it into a widget.
    EXPECT_EQ(t.localized(), "missing");
    registry.localeChange(&Locale::JA);
    t.localize();
    EXPECT_EQ(plainOf(t), "authored");
    EXPECT_EQ(richOf(t), "authored <br>rich");
    registry.localeChange(&Locale::EN);
  }
}

TEST_F(LocalizedTextTest, ADestroyedTextLeavesTheRegistry) {
  LocalizedText& gone = text("DONE");
  LocalizedText& kept = text("BEST_RECORD");
  gone.object().destroy();
  engine.tick();  // removed at the end of the frame
  // The registry holds plain pointers, so the text has to take itself off the list when it is
  // removed.
  EXPECT_EQ(registry.localizeTargets(), (std::vector<LocalizedText*>{&kept}));
  registry.localeChange(&Locale::JA);  // must not reach the freed text
  EXPECT_EQ(plainOf(kept), "最高記録");
}

// The reverse order of removal: the registry goes first and must clear the pointer its texts hold,
// since each text uses that pointer when it is removed in turn.
TEST_F(LocalizedTextTest, ATextOutlivingItsRegistryForgetsIt) {
  LocalizedText& t = text("DONE");
  ASSERT_EQ(t.localizationManager(), &registry);
  registry.object().destroy();
  engine.tick();
  EXPECT_EQ(t.localizationManager(), nullptr);
  t.object().destroy();
  engine.tick();  // its removal must not touch the freed registry
}

// Stands outside the fixture because that always creates a registry. A missing one costs only the
// later switches: the text is still localized once, at creation, and the log says why it will not
// follow.
TEST(LocalizedTextWithoutRegistry, StillLocalisesAndSaysItWillNotFollowSwitches) {
  const Locale* saved = CurrentLocale::get();
  CurrentLocale::set(&Locale::JA);
  HeadlessEngine engine;
  plat::headless::LogCapture capture(engine.log());
  plat::SceneObject& o = engine.scene().create("lonely");
  o.addComponent<plat::TextWidget>("authored");
  LocalizedText& t = o.addComponent<LocalizedText>("DONE");
  EXPECT_EQ(t.viewManager, nullptr);
  EXPECT_EQ(t.localizationManager(), nullptr);
  EXPECT_EQ(o.getComponent<plat::TextWidget>()->text(), "完了");
  EXPECT_TRUE(capture.contains("no LocalizationManager on the object tagged \"ViewManager\""));
  // Reached even when a check above fails, as those are all non-fatal expectations.
  CurrentLocale::set(saved);
}

}  // namespace
