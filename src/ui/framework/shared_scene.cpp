/*
 * Builds the scene parts that many pages share: the menu background, the header and footer bars,
 * the dialogs that outlast page changes, and the fade. Each function fills a table of object
 * specs, lets the window build it, and then looks the built objects up by name to store or return
 * pointers. The names are the only link between a table and its lookups, so a renamed object must
 * be renamed in both, and in the English labels as well.
 */
#include "ui/framework/shared_scene.h"

#include "platform/fade_overlay.h"

#include "platform/widgets.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

constexpr plat::Color kBand{0.05f, 0.07f, 0.12f, 0.92f};
constexpr plat::Color kLabel{0.7f, 0.78f, 0.9f, 1};

// Keyed by object name and passed to both the header and the dialog build, so each of them also
// receives labels for objects it does not make. The Japanese text stands in the tables below; a
// new label needs an entry here too.
constexpr EnglishLabel kEnglish[] = {
    {"headerRankLabel", "Rank"},
    {"headerCoinLabel", "Coins"},
    {"headerFriendPointLabel", "FP"},
    {"headerElementsLabel", "Elements"},
    {"footerBackButtonText", "Back"},
    {"loadingWindowText", "Connecting..."},
    {"userVersionOldText", "The server holds newer data of yours than this device.\nLoad the server's data?"},
    {"userVersionOldYesButtonText", "Load"},
    {"userVersionOldNoButtonText", "Not now"},
    {"userVersionUpdateOkText", "The server's data was loaded."},
    {"userVersionUpdateOkButtonText", "OK"},
    {"userVersionUpdateNgText", "The server's data could not be loaded."},
    {"userVersionUpdateNgButtonText", "OK"},
};

// Centred on a 900 by 506 screen: 200 + 500 / 2 = 450 and 150 + 206 / 2 = 253. The panels inside
// repeat the size 500 by 206, so a change here must be made there too.
constexpr plat::Rect kDialogRect{200, 150, 500, 206};

}  // namespace

void buildMenuBackground(WindowScene& window) {
  TableBuilder t;
  t.page("background").panel("backgroundPicture", "background", kScreenRect, {0.14f, 0.18f, 0.28f, 1});
  window.build(t);
}

void buildHeaderAndFooter(WindowScene& window, ViewParam* viewParam) {
  TableBuilder t;
  t.page("header", {0, 0, 900, 40}).panel("headerBand", "header", {0, 0, 900, 40}, kBand);
  t.text("userNameText", "header", {10, 6, 190, 28}, "", 20, colors::kGold);
  // Each value after its label, left to right.
  struct Field {
    const char* label;
    const char* ja;
    const char* value;
    float x;
    float labelWidth;
    float valueWidth;
  };
  // The value starts where its label ends: for the rank, 210 + 70 = 280, and with a width of 60 it
  // ends at 340, short of the coin label at 350. The last one ends at 730 + 100 + 70 = 900, the
  // full width of the bar, so no room is left on the right.
  constexpr Field fields[] = {
      {"headerRankLabel", "ランク", "userRankText", 210, 70, 60},
      {"headerCoinLabel", "コイン", "userCoinText", 350, 70, 130},
      {"headerFriendPointLabel", "フレンドP", "userFriendPointText", 560, 90, 70},
      {"headerElementsLabel", "エレメント", "userElementsText", 730, 100, 70},
  };
  for (const Field& f : fields) {
    t.text(f.label, "header", {f.x, 10, f.labelWidth, 22}, f.ja, 16, kLabel);
    // Shows 0 until the view parameters write the user's figure.
    t.text(f.value, "header", {f.x + f.labelWidth, 6, f.valueWidth, 28}, "0", 20);
  }
  // Starts at y 40, directly below the header bar of that height; the rectangles of its children
  // count from its own corner.
  t.page("header_pageName", {0, 40, 900, 34})
      .panel("headerPageNameBand", "header_pageName", {0, 0, 320, 34}, kBand);
  t.text("headerPageNameText", "header_pageName", {10, 3, 300, 28}, "", 22, colors::kGold);
  t.page("footer_onlyBackButton", {0, 456, 900, 50});
  // The click handler is given by name; goPreviousPage is one of the page manager's routes.
  t.button("footerBackButton", "footer_onlyBackButton", {10, 4, 140, 42}, "goPreviousPage", "戻る", 20);
  window.build(t, kEnglish);
  // Without view parameters the bars are still built, but nobody is handed their texts.
  if (!viewParam) return;
  viewParam->userNameTextGo = window.find("userNameText");
  viewParam->userRankTextGo = window.find("userRankText");
  viewParam->userCoinTextGo = window.find("userCoinText");
  viewParam->userFriendPointTextGo = window.find("userFriendPointText");
  viewParam->userElementsTextGo = window.find("userElementsText");
  // The view parameters may have started already: their texts are taken here as well.
  viewParam->userNameText = window.widget<plat::TextWidget>("userNameText");
  viewParam->userRankText = window.widget<plat::TextWidget>("userRankText");
  viewParam->userCoinText = window.widget<plat::TextWidget>("userCoinText");
  viewParam->userFriendPointText = window.widget<plat::TextWidget>("userFriendPointText");
  viewParam->userElementsText = window.widget<plat::TextWidget>("userElementsText");
  viewParam->headerPageName = window.widget<plat::TextWidget>("headerPageNameText");
}

// Fills five of the persistent view's pointers and leaves the others as they were. Callers need
// the view to exist first, since it comes by reference.
void buildPersistentDialogs(WindowScene& window, PersistentView& persistent) {
  TableBuilder t;
  t.page("loadingWindow", {380, 400, 140, 40})
      .text("loadingWindowText", "loadingWindow", {0, 0, 140, 40}, "通信中...");
  // The dialog is the text object itself, with no panel or button, and starts switched off.
  t.richText("networkNgDialog", "", {150, 180, 600, 140}, "", 22).inactive();
  // A newer copy on the server: its offer, then how its download went.
  t.page("userVersionOld_dialog", kDialogRect)
      .panel("userVersionOldPanel", "userVersionOld_dialog", {0, 0, 500, 206}, kBand)
      .richText("userVersionOldText", "userVersionOld_dialog", {20, 16, 460, 100},
                "この端末よりも新しいデータがサーバーにあります。\nサーバーのデータを読み込みますか？", 20)
      .button("userVersionOldYesButton", "userVersionOld_dialog", {60, 136, 170, 50}, "userDataUpdate",
              "読み込む")
      .button("userVersionOldNoButton", "userVersionOld_dialog", {270, 136, 170, 50},
              "closeUserVersionOld_dialogDialog", "あとで");
  // The single button is centred in the panel: 165 + 170 / 2 = 250, half of 500. The failure
  // dialog below uses the same layout.
  t.page("userVersionUpdateOk_dialog", kDialogRect)
      .panel("userVersionUpdateOkPanel", "userVersionUpdateOk_dialog", {0, 0, 500, 206}, kBand)
      .richText("userVersionUpdateOkText", "userVersionUpdateOk_dialog", {20, 16, 460, 100},
                "サーバーのデータを読み込みました。", 20)
      .button("userVersionUpdateOkButton", "userVersionUpdateOk_dialog", {165, 136, 170, 50},
              "closeUserVersionUpdateOk_dialogDialog", "OK");
  t.page("userVersionUpdateNg_dialog", kDialogRect)
      .panel("userVersionUpdateNgPanel", "userVersionUpdateNg_dialog", {0, 0, 500, 206}, kBand)
      .richText("userVersionUpdateNgText", "userVersionUpdateNg_dialog", {20, 16, 460, 100},
                "サーバーのデータを読み込めませんでした。", 20)
      .button("userVersionUpdateNgButton", "userVersionUpdateNg_dialog", {165, 136, 170, 50},
              "closeUserVersionUpdateNg_dialogDialog", "OK");
  const plat::BuiltScene& built = window.build(t, kEnglish);
  // The pointers refer to objects of the built scene and are not owned by the persistent view.
  persistent.loadingWindow = built.find("loadingWindow");
  persistent.networkNgDialog = built.find("networkNgDialog");
  persistent.userVersionOld_dialog = built.find("userVersionOld_dialog");
  persistent.userVersionUpdateOk_dialog = built.find("userVersionUpdateOk_dialog");
  persistent.userVersionUpdateNg_dialog = built.find("userVersionUpdateNg_dialog");
}

// Covers the whole screen with one object, so a plain spec array does instead of a table; the
// returned overlay belongs to the scene.
plat::FadeOverlay* buildFade(WindowScene& window) {
  constexpr plat::ObjectSpec kFade[] = {
      {.name = "fade", .kind = plat::WidgetKind::FADE, .rect = kScreenRect}};
  return widget<plat::FadeOverlay>(window.build(kFade), "fade");
}

}  // namespace Pages
