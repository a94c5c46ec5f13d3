// The layout rules of every page and dialog of the window's scene, in both languages, as the
// player meets them over a booted game: the navigator's bubble and the tutorial's task bar cover
// no button the player sees (nor the fight's clock, nor the words of a page's or dialog's
// title); every text fits its rectangle (measured as the window's font draws it: a full-width
// character one font size wide, a half-width one half that, a line one font size high); in the
// English window no text shown is Japanese; an open dialog lies over everything of the page
// beneath, the cells the page makes again while it is open included; and every picture shown is
// a file of the assets (none an empty box).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "platform/draw_order.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/tutorial_phase.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/locale.h"
#include "system/lstring.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/window_scene.h"
#include "ui/home/tutorial_manager.h"

namespace {

using Pages::RPT;

// Code points of the UTF-8 text.
std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// Kana, kanji and the full-width forms; the ideographic space is no language's.
bool japanese(char32_t c) {
  return (c > 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFFEF);
}

// The window's font is monospaced: a half-width character half the size, the others the size.
float widthOf(std::string_view line, float size) {
  float w = 0;
  for (char32_t c : codePoints(line)) w += c < 0x2000 ? size * 0.5f : size;
  return w;
}

struct Measured {
  float width = 0;
  int lines = 0;
  float lineHeight = 0;
};

Measured measure(const plat::SceneObject& o, std::string& plain) {
  Measured m;
  // A label grows and shrinks with its object, as the window draws it.
  const float scale = o.getComponent<plat::RectTransform>()->lossyScale().y;
  if (auto* rich = o.getComponent<plat::RichTextWidget>()) {
    std::vector<float> widths;
    for (const auto& run : plat::RichTextWidget::parse(rich->text())) {
      if (widths.size() <= static_cast<std::size_t>(run.line))
        widths.resize(static_cast<std::size_t>(run.line) + 1);
      widths[static_cast<std::size_t>(run.line)] += widthOf(run.text, rich->fontSize() * scale);
      plain += run.text;
    }
    for (float w : widths) m.width = std::max(m.width, w);
    m.lineHeight = rich->fontSize() * scale;
    m.lines = static_cast<int>(widths.size());
  } else if (auto* text = o.getComponent<plat::TextWidget>()) {
    std::string_view rest = text->text();
    plain = text->text();
    m.lineHeight = text->fontSize() * scale;
    while (true) {
      const std::size_t nl = rest.find('\n');
      m.width = std::max(m.width, widthOf(rest.substr(0, nl), text->fontSize() * scale));
      ++m.lines;
      if (nl == std::string_view::npos) break;
      rest.remove_prefix(nl + 1);
    }
  }
  return m;
}

float overlap(const plat::Rect& a, const plat::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool under(const plat::SceneObject& o, const plat::SceneObject* root) {
  for (auto* t = o.getComponent<plat::RectTransform>(); t; t = t->parent())
    if (&t->object() == root) return true;
  return false;
}

bool shown(const plat::SceneObject& o) {
  const auto* t = o.getComponent<plat::RectTransform>();
  return !o.destroyed() && t && t->activeInHierarchy();
}

// Texts that speak both languages on purpose: the language switch names both, the title
// cross-fades its Japanese and English titles, and a name is the player's own.
const std::set<std::string_view> kBilingual = {"otherLanguageButtonText", "titleJ", "userNameText",
                                               "userNameInputText", "confirmName"};
// What darkens the screen a moment on purpose: the fight's start banner, until the fight starts.
const std::set<std::string_view> kPassing = {"fightStartDark"};
// Pages that open long after the tutorial's last lesson (free battle after world 3, challenge
// after world 2): its navigator never begins a lesson there, though its task bar may still show.
const std::set<std::string_view> kPastTheLessons = {"FREE_BATTLE_PREPARE",
                                                    "CHALLENGE_MODE_PREPARE",
                                                    "freeBattleUpsSelectDialog",
                                                    "freeBattleFriendUpsSel_dialog",
                                                    "freeBattleMyCharSel12_dialog",
                                                    "freeBattleNoFriendDialog",
                                                    "challengeCharSel"};
// The developers' tools are no player's pages.
const std::set<std::string_view> kToolPages = {"AMEX", "PMEX", "EMEX", "CARD_WINDOW"};
// The page each dialog opens over (the main menu's, unless named here).
const std::vector<std::pair<std::string_view, std::string_view>> kOpenedOver = {
    {"agreement_dialog", "TITLE"},
    {"userinit_dialog", "TITLE"},
    {"extendExec_dialog", "TITLE"},
    {"personGet_dialog", "INITIAL_PERSON_SEL"},
    {"courseSel_dialog", "WORLD_01"},
    {"partySel_dialog", "WORLD_01"},
    {"friendSel_dialog", "WORLD_01"},
    {"skillLearn_dialog", "FIGHT_RESULT"},
    {"resultPersonGet_dialog", "FIGHT_RESULT"},
    {"upsPortfolio", "CHAR_SEL_12"},
    {"itemDetail_dialog", "ITEM_SELL"},
    {"plusEdit_confirmDialog", "PLUS_EDIT"},
    {"freeBattleUpsSelectDialog", "FREE_BATTLE_PREPARE"},
    {"freeBattleFriendUpsSel_dialog", "FREE_BATTLE_PREPARE"},
    {"freeBattleMyCharSel12_dialog", "FREE_BATTLE_PREPARE"},
    {"freeBattleNoFriendDialog", "FREE_BATTLE_PREPARE"},
};
const RPT& openedOver(std::string_view dialog) {
  for (const auto& [d, page] : kOpenedOver)
    if (d == dialog) return *RPT::valueOf(page);
  return RPT::MAIN_MENU;
}

// The game sets the device's language before the record loads (the profile's default comment
// speaks it); a booted game loads at once, so the language comes first here, whatever the test
// before left.
struct DeviceLanguage {
  explicit DeviceLanguage(const char* language) { sys::CurrentLocale::set(sys::Locales::locale(language)); }
};

struct Window {
  DeviceLanguage deviceLanguage;
  boottest::BootedGame game{boottest::BootedGame::kCaptureLog};
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  plat::PointerRouter pointer{game.engine.scene()};
  bool english;

  static app::LaunchChoice choice(const char* language) {
    app::LaunchChoice c;
    c.game = true;
    c.page = "MAIN_MENU";
    c.systemLanguage = language;
    return c;
  }
  explicit Window(const char* language)
      : deviceLanguage(language),
        screen(game.engine, *game.zorq, renders, choice(language), {}),
        vm(screen.viewManager()),
        english(std::string_view(language) == "English") {}
  ~Window() { sys::CurrentLocale::set(nullptr); }

  plat::Scene& scene() { return game.engine.scene(); }
  plat::SceneObject* find(std::string_view name) { return scene().findByName(name); }
  bool settled(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm.currentPage == &page && !screen.fade().running()) return true;
      game.engine.tick();
    }
    return vm.currentPage == &page;
  }

  // Every fault of what the window shows now, one line each, under `where`. With `dialog`, the
  // buttons to reach are the dialog's own (it shields the page beneath).
  void check(const std::string& where, std::vector<std::string>& faults, const plat::SceneObject* dialog,
             bool titles = true) {
    plat::SceneObject* navigator = find("tutorialManager");
    // Each button the player should reach answers a press at its middle, and no picture drawn
    // after it hides that middle.
    std::vector<const plat::SceneObject*> order;
    plat::forEachInDrawOrder(scene(), [&](const plat::SceneObject& o) { order.push_back(&o); });
    for (std::size_t i = 0; i < order.size(); ++i) {
      const plat::SceneObject& b = *order[i];
      if (!shown(b) || !b.getComponent<plat::ButtonWidget>() || under(b, navigator)) continue;
      if (dialog && !under(b, dialog)) continue;
      const plat::Rect r = b.getComponent<plat::RectTransform>()->screenRect();
      if (r.w * r.h >= Pages::kScreenRect.w * Pages::kScreenRect.h / 2 || r.w <= 0 || r.h <= 0) continue;
      const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      plat::SceneObject* target = pointer.targetAt(cx, cy);
      if (target && target != &b && !under(*target, &b) && !under(*target, navigator))
        faults.push_back(where + ": " + target->name() + " takes the presses of " + b.name());
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        const plat::SceneObject& p = *order[j];
        const auto* image = p.getComponent<plat::ImageWidget>();
        if (!image || image->color().a <= 0.05f || !shown(p) || under(p, &b) || under(p, navigator) ||
            kPassing.contains(p.name()))
          continue;
        if (p.getComponent<plat::RectTransform>()->screenRect().contains(cx, cy)) {
          faults.push_back(where + ": " + p.name() + " hides " + b.name());
          break;
        }
      }
    }
    // An open dialog lies over every picture and text of the page beneath, those of cells the
    // page made after the dialog opened too.
    if (dialog) {
      plat::Rect area{};
      for (const plat::SceneObject* o : order) {
        if (!shown(*o) || !o->getComponent<plat::ImageWidget>() || !under(*o, dialog)) continue;
        const plat::Rect r = o->getComponent<plat::RectTransform>()->screenRect();
        if (area.w <= 0 || area.h <= 0) area = r;
        const float right = std::max(area.x + area.w, r.x + r.w),
                    bottom = std::max(area.y + area.h, r.y + r.h);
        area.x = std::min(area.x, r.x), area.y = std::min(area.y, r.y);
        area.w = right - area.x, area.h = bottom - area.y;
      }
      // The connecting notice stands over everything while a server call runs.
      const plat::SceneObject* connecting = find("loadingWindow");
      bool above = false;
      for (const plat::SceneObject* o : order) {
        if (o == dialog) above = true;
        if (!above || under(*o, dialog) || !shown(*o) || under(*o, navigator) || under(*o, connecting) ||
            kPassing.contains(o->name()))
          continue;
        const auto* graphic = o->getComponent<plat::ImageWidget>();
        const auto* text = o->getComponent<plat::TextGraphic>();
        const bool seen =
            (graphic && graphic->color().a > 0.05f) || (text && !text->text().empty() && text->color().a > 0);
        if (seen && overlap(o->getComponent<plat::RectTransform>()->screenRect(), area) > 0)
          faults.push_back(where + ": " + o->name() + " lies over the dialog");
      }
    }
    // A picture names a file of the assets: an address of none leaves an empty box.
    for (const plat::SceneObject* o : order) {
      const auto* image = o->getComponent<plat::ImageWidget>();
      if (!image || image->sprite().empty() || !shown(*o)) continue;
      if (!std::filesystem::is_regular_file(std::filesystem::path(VOP_SOURCE_DIR) / "assets" /
                                            image->sprite()))
        faults.push_back(where + ": " + o->name() + " shows \"" + image->sprite() +
                         "\", which is no picture");
    }
    // What the navigator lies over: the buttons (but a page's tap-anywhere area) and the clock.
    std::vector<const plat::SceneObject*> covers;
    for (const char* name : {"navyBubble", "navyChara", "taskBarImage"})
      if (plat::SceneObject* o = find(name); o && shown(*o)) covers.push_back(o);
    for (const auto& o : scene().objects()) {
      if (!shown(*o)) continue;
      if (dialog && !under(*o, dialog)) continue;
      const plat::Rect r = o->getComponent<plat::RectTransform>()->screenRect();
      const bool button = o->getComponent<plat::ButtonWidget>() != nullptr;
      if ((button && r.w * r.h < Pages::kScreenRect.w * Pages::kScreenRect.h / 2 && !under(*o, navigator)) ||
          o->name() == "centerPanel")
        for (const plat::SceneObject* c : covers)
          if (overlap(r, c->getComponent<plat::RectTransform>()->screenRect()) > 0)
            faults.push_back(where + ": " + c->name() + " covers " + o->name());
      std::string plain;
      const Measured m = measure(*o, plain);
      if (plain.empty()) continue;
      auto* text = o->getComponent<plat::TextGraphic>();
      if (text->color().a <= 0) continue;
      // A page's or dialog's title: the words as the window draws them, centred in the label.
      if (titles && std::string_view(o->name()).ends_with("Title")) {
        const float h = m.lines * m.lineHeight;
        const plat::Rect words{r.x + (r.w - m.width) / 2, r.y + (r.h - h) / 2, m.width, h};
        for (const plat::SceneObject* c : covers)
          if (overlap(words, c->getComponent<plat::RectTransform>()->screenRect()) > 0)
            faults.push_back(where + ": " + c->name() + " covers the title " + o->name() + " \"" + plain +
                             "\"");
      }
      if (m.width > r.w + 1 || m.lines * m.lineHeight > r.h + 1)
        faults.push_back(where + ": " + o->name() + " \"" + plain + "\" needs " +
                         std::to_string(int(m.width)) + " x " + std::to_string(int(m.lines * m.lineHeight)) +
                         " in " + std::to_string(int(r.w)) + " x " + std::to_string(int(r.h)));
      if (english && !kBilingual.contains(o->name()))
        for (char32_t c : codePoints(plain))
          if (japanese(c)) {
            faults.push_back(where + ": " + o->name() + " is Japanese in English: \"" + plain + "\"");
            break;
          }
    }
  }

  // The navigator speaking one of its pages, then (its pages read) showing the task bar.
  void navigatorSpeaks(bool taskBar) {
    Pages::TutorialManager* navy = find("tutorialManager")->getComponent<Pages::TutorialManager>();
    // A lesson keeps to the page it began on: one frame of another phase begins it afresh here.
    game.zorq->usr()->history.currentTutorialPhase = &player::TutorialPhase::PHASE_01;
    game.engine.runFrames(1);
    game.zorq->usr()->history.currentTutorialPhase = &player::TutorialPhase::PHASE_02;
    navy->navyMessagePageIndex = taskBar ? 1000 : 1;
    navy->navyMessageFrame = Pages::TutorialManager::kCompletePage;
    game.engine.runFrames(12);
  }
};

class PageLayout : public ::testing::TestWithParam<const char*> {};

// The logo page's loading words and bar stand below the logo and its name, inside the screen.
TEST(PageLayoutLogo, TheLoadingBandLiesBelowTheLogo) {
  Window w("Japanese");
  auto rect = [&](const char* name) {
    plat::SceneObject* o = w.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->getComponent<plat::RectTransform>()->screenRect() : plat::Rect{};
  };
  const plat::Rect icon = rect("logoIcon"), title = rect("logoTitle");
  const float logoBottom = std::max(icon.y + icon.h, title.y + title.h);
  for (const char* band : {"logoLoading", "logoProgress"}) {
    const plat::Rect r = rect(band);
    EXPECT_GE(r.y, logoBottom) << band;
    EXPECT_LE(r.y + r.h, Pages::kScreenRect.y + Pages::kScreenRect.h) << band;
  }
}

TEST_P(PageLayout, NothingCoversAButtonEveryTextFitsAndSpeaksTheWindowsLanguage) {
  Window w(GetParam());
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.settled(RPT::MAIN_MENU, 1200));
  std::vector<std::string> faults;
  const auto look = [&](const std::string& where, const plat::SceneObject* dialog) {
    for (bool taskBar : {false, true}) {
      if (!taskBar && kPastTheLessons.contains(where)) continue;
      w.navigatorSpeaks(taskBar);
      // The grids past the lessons fill the screen: the full-width task bar finds no row free of
      // both their buttons and their title there, and the title yields.
      w.check(where + (taskBar ? " (task bar)" : " (navigator)"), faults, dialog,
              !(taskBar && kPastTheLessons.contains(where)));
    }
  };
  int pages = 0;
  for (const RPT* page : RPT::values()) {
    if (page == &RPT::PREVIOUS_PAGE || !w.vm.object(page->content) || kToolPages.contains(page->name()))
      continue;
    w.vm.pageChangeStartCoroutine(&RPT::WORLD_SEL, 0);
    w.game.engine.tick();
    w.vm.pageChangeStartCoroutine(page, 0);
    w.game.engine.runFrames(3);
    if (w.vm.currentPage != page) continue;
    ++pages;
    look(std::string(page->name()), nullptr);
  }
  EXPECT_GT(pages, 20);
  // Each dialog over the main menu.
  int dialogs = 0;
  for (int i = 0; i < Pages::kPageObjectCount; ++i) {
    const auto id = static_cast<Pages::PageObject>(i);
    plat::SceneObject* dialog = w.vm.object(id);
    if (!dialog || !Pages::isDialogName(Pages::nameOf(id))) continue;
    const RPT& over = openedOver(Pages::nameOf(id));
    w.vm.pageChangeStartCoroutine(&RPT::WORLD_SEL, 0);
    w.game.engine.tick();
    w.vm.pageChangeStartCoroutine(&over, 0);
    w.game.engine.runFrames(3);
    Pages::ViewManagers::activate(dialog);
    w.game.engine.runFrames(3);
    // The page beneath refreshes with the dialog open, as a route that opens a dialog and raises
    // the refresh count makes it: a list makes its cells again.
    w.vm.pageUpdateCount += 1;
    w.game.engine.runFrames(3);
    ++dialogs;
    look(std::string(Pages::nameOf(id)), dialog);
    Pages::ViewManagers::disable(dialog);
  }
  EXPECT_GT(dialogs, 10);
  // Dialogs a page opens itself, over the cells its refresh made after the scene was built (the
  // challenge's prizes under its character grid).
  for (const auto& [name, over] : {std::pair{"challengeCharSel", &RPT::CHALLENGE_MODE_PREPARE}}) {
    plat::SceneObject* dialog = nullptr;
    for (const auto& o : w.scene().objects())
      if (o->name() == name) dialog = o.get();
    ASSERT_NE(dialog, nullptr) << name;
    w.vm.pageChangeStartCoroutine(&RPT::WORLD_SEL, 0);
    w.game.engine.tick();
    w.vm.pageChangeStartCoroutine(over, 0);
    w.game.engine.runFrames(3);
    dialog->setActive(true);
    w.game.engine.runFrames(3);
    look(name, dialog);
    dialog->setActive(false);
  }
  std::string all;
  std::set<std::string> once;
  for (const std::string& f : faults)
    if (once.insert(f).second) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PageLayout, ::testing::Values("Japanese", "English"));

}  // namespace
