#pragma once
// The main menu, the hub the player comes back to. Each refresh, once the boot has loaded:
//
//   1. a save: remote and local on the first refresh of the run, local on every later one
//   2. the leader's pin-up and the party window: the other members from the last one backwards
//      in cells A, B and C, the window at x = 88 n - 379 for n members (hidden for none),
//      sliding in from x = -400 over 2.5 s; the free battle and challenge entries once W_03_07
//      and W_02_07 are cleared, their locked placeholders until then
//   3. the friend-point notice hidden, the full item box and friend box dialogs closed
//   4. the server's date asked, which turns the game day over when it has moved on
//   5. with no unlock notice waiting, the presents collected (once per visit to the title) under
//      the loading window; else the first unlock notice shown, the presents waiting for the
//      refresh its close brings
//   6. the footer ticker filled
//   7. the other menu and the item sale locked (labels at half alpha) until the tutorial ends,
//      and, once it has ended, the number of friend requests waiting on the other menu's button
//
// Presents are applied to the user only from a reply that came, a local save is asked for at once,
// and the server is told they arrived only after that: neither a fetch without a reply nor a game
// closed before its next save loses a present. The notice tells the friend points and the friend
// requests they brought; the requests wait in the friend list (the other menu's entry).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/task.h"
#include "ui/framework/kelvane_page.h"

namespace net {
class SaveManager;
class ServerPresents;
}  // namespace net
namespace plat {
class ButtonWidget;
class ImageWidget;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class FooterSources;
class FooterWithNews;

class MainMenuPage final : public KelvanePage {
 public:
  static constexpr float kSlideSeconds = 2.5f;
  static constexpr float kSlideFromX = -400.0f;

  struct Cell {
    plat::SceneObject* go = nullptr;
    plat::ImageWidget* img = nullptr;
    plat::TextWidget* lvText = nullptr;
    plat::TextWidget* plusText = nullptr;
    plat::TextWidget* starrankText = nullptr;
  };
  struct Widgets {
    plat::SceneObject* partyWindowGo = nullptr;
    plat::ImageWidget* pinupGo = nullptr;
    plat::TextWidget* pinupLvText = nullptr;
    // The leader's name, under its picture.
    plat::TextWidget* pinupNameText = nullptr;
    plat::TextWidget* pinupPlusText = nullptr;
    plat::TextWidget* pinupStarrankText = nullptr;
    // A, B, C.
    std::array<Cell, 3> subs{};
    // The presents' notice: the friend points (their line shown only when some came) and the
    // friend requests that came.
    plat::SceneObject* friendPointDialogGo = nullptr;
    plat::SceneObject* friendPointLine = nullptr;
    plat::TextWidget* aquiredFriendPointStr = nullptr;
    plat::TextWidget* friendApplyNoticeText = nullptr;
    // How many friend requests wait, on the other menu's button.
    plat::SceneObject* otherBadge = nullptr;
    plat::TextWidget* otherBadgeText = nullptr;
    plat::SceneObject* freeBattle = nullptr;
    plat::SceneObject* freeBattleSecret = nullptr;
    plat::SceneObject* challenge = nullptr;
    plat::SceneObject* challengeSecret = nullptr;
    FooterWithNews* footerWithNews = nullptr;
    plat::TextWidget* otherButtonText = nullptr;
    plat::TextWidget* itemSellButtonText = nullptr;
  };
  struct Services {
    net::SaveManager* saveManager = nullptr;
    net::ServerPresents* presents = nullptr;
    const FooterSources* footerSources = nullptr;
  };

  MainMenuPage(Widgets w, Services s) : w(w), s(s) {}
  Widgets w;
  Services s;
  bool first = true;
  // The tutorial's lock on the other menu and the item sale.
  bool otherLocked = true;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void setUpPinupWindowGo();
  void setUpPartyWindowGo();
  void checkSecret();
  plat::Task<> serverInboxCheck();
  void onOkButtonClick();
  void goQuest();
  void goCharacterSel();
  void closeItemExcessDialog();
  void goOtherMenu();
  void goItemSell();
  void showApplicationsBadge();
  // The anchored x of the party window for n members.
  static float partyWindowX(int n) { return 88.0f * static_cast<float>(n) - 379.0f; }
};

class OtherMenuDialog final : public KelvanePage {
 public:
  struct Widgets {
    plat::SceneObject* reserveReceiveButton = nullptr;
    plat::SceneObject* confirmDialog = nullptr;
    plat::SceneObject* ngDialogKX0001 = nullptr;
    plat::SceneObject* ngDialogKX0002 = nullptr;
    // How many friend requests wait, on the friend list's entry.
    plat::SceneObject* friendListBadge = nullptr;
    plat::TextWidget* friendListBadgeText = nullptr;
  };
  OtherMenuDialog(Widgets w, net::SaveManager* saveManager) : w(w), saveManager(saveManager) {}
  Widgets w;
  net::SaveManager* saveManager;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void confirm();
  void receiveReserve();
  plat::Task<> receiveReserveTask();
  // What a reply does; "" stands for none.
  void onReserveReply(const std::string& reply);
};

class FlagDoneDialog final : public KelvanePage {
 public:
  explicit FlagDoneDialog(plat::TextWidget* message) : message(message) {}
  plat::TextWidget* message;
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClose();
};

}  // namespace Pages
