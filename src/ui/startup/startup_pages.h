#pragma once
// The start-up screens: the logo, the loading page and the title.
//
//   LogoPage         on its first refresh: the logo fades in over 1 s (2 s counted from the
//                    fade's start), out over 1 s (1 s), then the change to the starting page
//                    behind a 0.25 s fade, 3 s after the logo appeared
//   Loading_MainMenu the remote asset download (once a run; done at 99 percent) with its
//                    percentage, a network check every 10 s while it lags, the tips with their
//                    arrows, then the start-up load's progress; 1 s after the start-up load has
//                    completed it changes to the title. Shown as LOADING_TO_FIGHT (its "fight"
//                    form) it loads the selected course's stages instead, shows the fight data's
//                    progress, and 1 s after every fight load has completed changes to the
//                    fight page; each showing starts its form's load and hand-over once
//   TitlePage        the title cross-fading between Japanese and English, the news list loaded
//                    under the loading window, the user id or the account-transfer button
//
// The pages read the boot and the web API through StartupLoads, which the window's scene
// implements over the system object. A tips key the tips ring does not hold (a saved key of
// an older tips file) turns to the ring's first key at the next arrow: the key saved at the next
// local save is always a tip's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/map.h"
#include "platform/task.h"
#include "platform/task_handle.h"
#include "render/property_tips.h"
#include "ui/framework/kelvane_page.h"

namespace net {
class DayOfTheWeek;
}
namespace plat {
class ButtonWidget;
class ImageWidget;
class RichTextWidget;
class SceneObject;
class SliderWidget;
class TextWidget;
}  // namespace plat
namespace render {
class Property;
}

namespace Pages {

class StartupLoads {
 public:
  virtual ~StartupLoads() = default;
  virtual bool propertyLoadComplete() const = 0;
  virtual bool menuDataLoadComplete() const = 0;
  // 0 to 100.
  virtual float menuDataLoadProgressPercent() const = 0;
  // The loaded "loadingTips" property, or null (not loaded, or no such file).
  virtual const render::Property* loadingTips() const = 0;
  // The saved tips key ("Tips01" when none is saved).
  virtual std::string loadTipsIndex() = 0;
  // The remote assets' download: started once; its fraction done (0 to 1) may throw when the
  // status cannot be read.
  virtual void startDownload() = 0;
  virtual float downloadFraction() = 0;
  // Asks the server's weekday; calls back once (null: none came) before the task ends.
  virtual plat::Task<> serverDayOfTheWeek(std::function<void(const net::DayOfTheWeek*)> callback) = 0;
  // Loads the news list unless it has been loaded this run.
  virtual plat::Task<> loadNews() = 0;
  // The current user's id; none while the record has none.
  virtual std::optional<std::int64_t> userId() const = 0;
  // What the title must tell the player of the save this start found (a save kept aside for
  // want of its password), in the current language; "" for nothing.
  virtual std::string saveNotice() const { return {}; }
  virtual bool tutorialEnded() const = 0;
  // The fight form: the data every fight shares, the stages of one course (a key of no course:
  // the free-battle course's alone), their progress (0 to 100), and the page the fight opens on
  // (null: the launch mode names none).
  virtual bool fightCommonDataLoadComplete() const = 0;
  virtual plat::Task<> fightSpecificDataLoad(std::string courseKey) = 0;
  virtual float fightDataLoadProgressPercent() const = 0;
  virtual const RPT* fightJumpPage() const = 0;
};

class LogoPage final : public KelvanePage {
 public:
  LogoPage(plat::ImageWidget* kelvaneIcon, const RPT* startingPage)
      : kelvaneIcon(kelvaneIcon), startingPage_(startingPage) {}

  plat::ImageWidget* kelvaneIcon;

  const RPT* pageType() const override;
  // The first refresh starts the logo task; later ones do nothing.
  void pageUpdate() override;
  plat::Task<> pageTitle();

 private:
  const RPT* startingPage_;
  bool started_ = false;
};

class Loading_MainMenu final : public KelvanePage {
 public:
  static constexpr float kNetworkCheckSeconds = 10.0f;
  static constexpr float kHandOverWaitSeconds = 1.0f;

  struct Widgets {
    plat::SliderWidget* progressSlider = nullptr;  // 0 to 100
    plat::TextWidget* progressValueText = nullptr;
    plat::TextWidget* tipsTitle = nullptr;
    plat::RichTextWidget* tipsContents = nullptr;
    plat::TextWidget* nowLoadingText = nullptr;
  };

  Loading_MainMenu(StartupLoads& loads, Widgets widgets) : loads_(loads), w_(widgets) {}

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void goNextTips();
  void goPreviousTips();
  plat::Task<> networkCheckTask();
  // Hands over to the title page, in spite of its name.
  plat::Task<> pageToMainMenu();
  plat::Task<> pageToFightWindow();

  // The tips: the loaded property or the built-in one; the loaded tips by key; the tip shown.
  const render::Property& tipsProperty() const;
  const core::Map<std::string, render::Tips>& tipsMap();
  const render::Tips& tips();
  static const render::Tips& DEFAULT_TIPS();

  bool prepared = false;
  bool menuloadstarted = false;
  bool fightloadstarted = false;
  bool assetPreloadCompleted = false;
  bool networkCheckStarted = false;
  bool preloadStarted = false;
  // The last percentage written to the log.
  float former = -1;

 protected:
  void onUpdate() override;
  void onDisable() override;

 private:
  void showTips();
  void progressWork();

  StartupLoads& loads_;
  Widgets w_;
  plat::TaskHandle fightLoad_;
  core::Map<std::string, render::Tips> tipsMap_;
  // Raised each time the page is hidden: a task of an earlier showing ends.
  std::int64_t showing_ = 0;
};

class TitlePage final : public KelvanePage {
 public:
  static constexpr float kTitleFadeSeconds = 3.5f;

  TitlePage(StartupLoads& loads, plat::TextWidget* titleJ, plat::TextWidget* titleE, plat::TextWidget* userId,
            plat::SceneObject* extendsButton)
      : titleJ(titleJ), titleE(titleE), userId(userId), extendsButton(extendsButton), loads_(loads) {}

  plat::TextWidget* titleJ;
  plat::TextWidget* titleE;
  plat::TextWidget* userId;
  plat::SceneObject* extendsButton;

  const RPT* pageType() const override;
  void pageUpdate() override;

 protected:
  void onUpdate() override;

 private:
  StartupLoads& loads_;
};

}  // namespace Pages
