/*
 * Runs the first-time player's path from the agreement to the choice of a first character. The
 * agreement opens a web view once the initial page has loaded, the name dialog checks and stores
 * the player's name, and the introduction and selection pages start demo fights. The pages pass
 * the chosen character and course to the next screen through ViewParam, so these are set before
 * the route that needs them is called. Buttons reach the methods by the names listed in each
 * handlers().
 */
#include "ui/home/first_run_pages.h"

#include <algorithm>
#include <cstdio>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "fight/catalog/element.h"
#include "fight/loop/fight_mode.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/text_field.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/text_wrap.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"
#include "ui/framework/web_view_utils.h"
#include "ui/home/home_routes.h"

namespace Pages {
namespace {

using K = player::PersonLibraryKey;

// Shows the address itself in a text widget in place of a web page. The widget is not owned and
// must outlive the view, since the destructor writes to it.
class TextWebView final : public WebView {
 public:
  TextWebView(plat::TextWidget* text, std::function<void(const std::string&)> onLoaded)
      : text_(text), onLoaded_(std::move(onLoaded)) {}
  ~TextWebView() override {
    // Blanks the text, so that dropping the view also removes what it displayed.
    if (text_) text_->setText(std::string());
  }
  void setMargins(int, int, int, int) override {}
  void setVisible(bool visible) override { visible_ = visible; }
  // The text is set only if setVisible(true) came first; a later setVisible does not bring it
  // back. The loaded callback runs at once, inside this call, whether or not the view is visible.
  void loadURL(const std::string& url) override {
    if (text_ && visible_) text_->setText(url);
    if (onLoaded_) onLoaded_(url);
  }

 private:
  plat::TextWidget* text_;
  std::function<void(const std::string&)> onLoaded_;
  bool visible_ = false;
};

}  // namespace

// ---------------------------------------------------------------- AgreementDialog
std::unique_ptr<WebView> TextWebViewHost::create(const std::string&,
                                                 std::function<void(const std::string&)> onLoaded) {
  ++made;
  return std::make_unique<TextWebView>(text_, std::move(onLoaded));
}

std::vector<KelvanePage::Handler> AgreementDialog::handlers() {
  return {{"closeAgreementAndOpenUserInitDialog", [this] { onAccept(); }}};
}

void AgreementDialog::onAccept() {
  if (viewManager) HomeRoutes::closeAgreementAndOpenUserInitDialog(*viewManager);
}

// Tries again at each update until the initial page has loaded and a host is present; opened then
// keeps further updates from making another view.
void AgreementDialog::onUpdate() {
  if (!viewManager || !viewManager->initialPageLoaded() || opened || !host) return;
  webViewObject = host->create("WebViewObject", [](const std::string& url) {
    core::log::write(core::format("CallOnLoaded[{0}]", url));
  });
  if (auto* rect = webViewRect ? webViewRect->getComponent<plat::RectTransform>() : nullptr) {
    // The widget layer has y growing downwards; the margins count from the screen's edges.
    constexpr int kW = 900;
    constexpr int kH = 506;
    // The corners are flipped to y growing upwards, as ToMargins expects. A rectangle at 100, 80
    // of size 700 x 300 gives the corners (100, 426) and (800, 126), and so the margins left 100,
    // top 80, right 100, bottom 126.
    const plat::Rect r = rect->screenRect();
    const ui::WebViewUtils::Margins m =
        ui::WebViewUtils::ToMargins({r.x, kH - r.y}, {r.x + r.w, kH - (r.y + r.h)}, kW, kH);
    webViewObject->setMargins(m.Left, m.Top, m.Right, m.Bottom);
  }
  // Must come before loadURL: TextWebView does not show an address loaded while it is hidden.
  webViewObject->setVisible(true);
  // Every language other than Japanese gets the English agreement.
  webViewObject->loadURL(sys::CurrentLocale::get() == &sys::Locale::JA ? kAgreementJa : kAgreementEn);
  opened = true;
}

// Drops the view and clears opened, so that onUpdate makes a fresh one when the dialog is shown
// again.
void AgreementDialog::onDisable() {
  if (!webViewObject) return;
  webViewObject->setVisible(false);
  webViewObject.reset();
  opened = false;
}

// ---------------------------------------------------------------- UserInitDialog
bool UserInitDialog::nameAccepted(std::string_view name) {
  // Length is counted in UTF-16 units, so a character outside the basic plane, such as most emoji,
  // takes two of the allowed units.
  const int n = core::utf16Length(name);
  if (n < 1 || n > kMaxNameUnits) return false;
  // A name that the rich text would cut into runs, colours or lines holds markup.
  const auto runs = plat::RichTextWidget::parse(name);
  // Comparing the run's text with the whole name also catches markup that the parser removed
  // without leaving a colour or a second line.
  return runs.size() == 1 && runs[0].text == name && !runs[0].color && runs[0].line == 0;
}

const sys::Lstring& UserInitDialog::defaultName() {
  static const sys::Lstring name("ナヴィの友", "Navy's buddy");
  return name;
}

void UserInitDialog::pageUpdate() {
  show(w.inputModeGo, true);
  show(w.confirmModeGo, false);
  if (w.userNameField) {
    // Untouched, the field offers the default of the language the window speaks now.
    const std::string& now = w.userNameField->text();
    // Only a text equal to one of the two defaults is replaced; anything else the player typed
    // survives a language change.
    if (now == defaultName().ja || now == defaultName().en) w.userNameField->setText(defaultName().loc());
    w.userNameField->focus();
  }
  componentLoaded = true;
}

// The input field comes first, then the plain text widget; with neither, the empty name is refused
// by nameAccepted.
std::string UserInitDialog::typedName() const {
  if (w.userNameField) return w.userNameField->text();
  return w.userNameInputText ? w.userNameInputText->text() : std::string();
}

std::vector<KelvanePage::Handler> UserInitDialog::handlers() {
  return {{"onClickConfirmButton", [this] { onClickConfirmButton(); }},
          {"onClickCompleteButton", [this] { onClickCompleteButton(); }},
          {"onClickBackButton", [this] { onClickBackButton(); }}};
}

// A refused name keeps the input mode open and turns the length notice red; an accepted one turns
// it white again, so that coming back does not show an old warning.
void UserInitDialog::onClickConfirmButton() {
  const std::string name = typedName();
  if (nameAccepted(name)) {
    show(w.inputModeGo, false);
    show(w.confirmModeGo, true);
    if (w.confirmName) w.confirmName->setText(name);
    if (w.lengthAllert) w.lengthAllert->setColor(plat::Color{1, 1, 1, 1});
  } else if (w.lengthAllert) {
    w.lengthAllert->setColor(plat::Color{1, 0, 0, 1});
  }
}

void UserInitDialog::onClickBackButton() {
  show(w.inputModeGo, true);
  show(w.confirmModeGo, false);
}

// Takes the name from the confirmation text rather than the input field, so what is stored is what
// the player was shown.
void UserInitDialog::onClickCompleteButton() {
  const std::string name = w.confirmName ? w.confirmName->text() : std::string();
  // The confirmation only ever shows an accepted name; one set there any other way stays out.
  if (!nameAccepted(name)) return;
  if (player::User* u = user()) u->identity.name = name;
  show(w.inputModeGo, false);
  show(w.confirmModeGo, false);
  if (viewManager) {
    HomeRoutes::closeUserInitDialog(*viewManager);
    HomeRoutes::goIntroduction(*viewManager);
  }
}

// ---------------------------------------------------------------- IntroductionPage
const RPT* IntroductionPage::pageType() const {
  return &RPT::INTRODUCTION;
}

std::vector<KelvanePage::Handler> IntroductionPage::handlers() {
  return {{"goFightDemo", [this] { goFightDemo(); }}};
}

void IntroductionPage::goFightDemo() {
  if (!viewParam || !viewManager) return;
  // Course and character are set first, because goLoadingFight leaves this page for the fight.
  viewParam->setSelectedCourse("W_07_01");
  viewParam->demoPersonKey = &K::NAVY;
  HomeRoutes::goLoadingFight(*viewManager, fight::FightMode::TUTORIAL_DEMO);
}

// ---------------------------------------------------------------- InitialPersonSelPage
const RPT* InitialPersonSelPage::pageType() const {
  return &RPT::INITIAL_PERSON_SEL;
}

// Keys are compared by address, so the argument must be one of the K constants and not a copy.
// FLARE gives W_07_02 and ARIA W_07_03; RIONA, WYNTHIA and any other key fall through to W_07_01.
std::string InitialPersonSelPage::demoCourseOf(const K& key) {
  if (&key == &K::FLADE || &key == &K::FLARE) return "W_07_02";
  if (&key == &K::AIR || &key == &K::ARIA) return "W_07_03";
  return "W_07_01";
}

std::vector<KelvanePage::Handler> InitialPersonSelPage::handlers() {
  std::vector<Handler> out{{"goDemo", [this] { goDemo(); }},
                           {"onComplete", [this] { onComplete(); }},
                           {"onCancel", [this] { onCancel(); }}};
  // The index is captured by value, so each handler keeps its own cell number after the loop ends.
  for (int i = 0; i < 6; ++i) out.push_back({kCellHandlers[i], [this, i] { onTapCell(i); }});
  return out;
}

void InitialPersonSelPage::pageUpdate() {
  // Until the menu data is complete nothing is bound and componentLoaded is left as it was.
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  show(confirmDialog, false);
  // The order decides which cell holds whom: index 2, for instance, is AIR. The array holds
  // pointers to the constants themselves, which demoCourseOf relies on.
  const std::array<const K*, 6> starters{&K::FLADE, &K::FLARE, &K::AIR, &K::ARIA, &K::RIONA, &K::WYNTHIA};
  for (std::size_t i = 0; i < starters.size(); ++i)
    if (initialPersonPrefabs[i]) initialPersonPrefabs[i]->bindPerson(*starters[i]);
  componentLoaded = true;
}

void InitialPersonSelPage::onTapCell(int i) {
  if (i < 0 || i >= 6 || !viewParam) return;
  InitialPersonSelPrefab* cell = initialPersonPrefabs[static_cast<std::size_t>(i)];
  // The key comes from the cell, not from the index, so a tap on a cell with no character bound
  // does nothing.
  const K* key = cell ? cell->person() : nullptr;
  if (!key) return;
  viewParam->initialPersonKey = key;
  show(confirmDialog, true);
  if (confirmPrefab) confirmPrefab->bindPerson(*key);
}

// Only hides the dialog: initialPersonKey keeps the last choice until another cell is tapped.
void InitialPersonSelPage::onCancel() {
  show(confirmDialog, false);
}

// Tries out the chosen character without adding it to the player's record; that happens in
// onComplete.
void InitialPersonSelPage::goDemo() {
  if (!viewParam || !viewManager || !viewParam->initialPersonKey) return;
  viewParam->demoPersonKey = viewParam->initialPersonKey;
  viewParam->setSelectedCourse(demoCourseOf(*viewParam->initialPersonKey));
  HomeRoutes::goLoadingFight(*viewManager, fight::FightMode::TUTORIAL_DEMO);
}

void InitialPersonSelPage::onComplete() {
  if (!viewParam || !viewManager) return;
  const K* key = viewParam->initialPersonKey;
  player::PlayerServices& services = player::PlayerServices::current();
  // Everything needed is checked before the first change, so a missing key, library entry or user
  // leaves the record and the dialog as they were.
  if (!key || !services.persons || !services.persons->get(*key)) return;
  player::User* u = user();
  if (!u) return;
  u->initialPersonAdd(services, *key);
  show(confirmDialog, false);
  // Set before the dialog opens, so the character to present is already in place.
  viewParam->personGetDialogPerson = key;
  HomeRoutes::openPersonGetDialog(*viewManager, true);
  viewParam->personGetDialogCloseButtonPage = &RPT::MAIN_MENU;
}

}  // namespace Pages
