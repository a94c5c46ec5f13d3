#pragma once
// The road into a quest fight, from the top:
//
//   WorldSelPage  the seven worlds: one open to the user is drawn in colour with its label and
//                 its button leads to the world's page; one not yet open is greyed, without
//                 label, and ignores taps. The pictures fade in one after another (each over 1 s,
//                 0.25 s apart) at every refresh. The event-battle entry works once W_05_07 is
//                 cleared: it loads the schedule under the loading window and opens the
//                 event-battle page, or the notice when no group is on air.
//   World01Page   one class for the seven world pages: its course icons, step 1 first; a world
//                 page never opens with a course dialog left over.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/task.h"
#include "platform/widgets.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ButtonWidget;
class ImageWidget;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class EventBattleManager;
class FightRoutes;
class FightScreenData;
class ImageFadeIn;

class WorldSelPage final : public KelvanePage {
 public:
  static constexpr int kWorlds = 7;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr double kFadeStagger = 0.25;
  // The greyed-out material's tint.
  static constexpr float kGray = 0.45f;
  // The scene names the world buttons' taps by these.
  static constexpr std::array<std::string_view, kWorlds> kWorldHandlerNames{
      "onClickWorld1", "onClickWorld2", "onClickWorld3", "onClickWorld4",
      "onClickWorld5", "onClickWorld6", "onClickWorld7"};

  struct Widgets {
    std::array<plat::SceneObject*, kWorlds> worldGos{};
    std::array<plat::ImageWidget*, kWorlds> worldIconImages{};
    std::array<plat::TextWidget*, kWorlds> worldText{};
    std::array<plat::ButtonWidget*, kWorlds> worldButtons{};
    plat::SceneObject* noEventBattleDialog = nullptr;
    plat::ButtonWidget* eventBattleButton = nullptr;
    plat::TextWidget* eventBattleText = nullptr;
  };

  WorldSelPage(FightScreenData& data, FightRoutes& routes, EventBattleManager* eventBattles, Widgets widgets);
  ~WorldSelPage() override;

  Widgets w;
  std::vector<plat::ImageWidget*> worldImages;
  std::vector<std::unique_ptr<ImageFadeIn>> imageFadeIns;

  const RPT* pageType() const override;
  void pageUpdate() override { prepareComponents(); }
  std::vector<Handler> handlers() override;
  void prepareComponents();
  // The world button i's tap.
  void onClickWorld(int i);
  void goEventBattleSel();
  plat::Task<> animation();
  plat::Task<> eventBattleLoadAndGoPage();

  bool worldAvailable(int i) const { return available_[static_cast<std::size_t>(i)]; }
  bool eventBattleEnabled() const { return eventBattleEnabled_; }

 private:
  FightScreenData& data_;
  FightRoutes& routes_;
  EventBattleManager* eventBattles_;
  std::array<bool, kWorlds> available_{};
  // The pictures' own colours, taken at the first refresh.
  std::vector<plat::Color> ownColors_;
  std::vector<plat::Color> ownIconColors_;
  bool eventBattleEnabled_ = false;
};

class World01Page final : public KelvanePage {
 public:
  World01Page(FightScreenData& data, FightRoutes& routes, std::int32_t worldInt,
              std::vector<CourseIconPrefab*> icons)
      : worldInt(worldInt), courseIconPrefabs(std::move(icons)), data_(data), routes_(routes) {}

  std::int32_t worldInt;
  std::vector<CourseIconPrefab*> courseIconPrefabs;

  const RPT* pageType() const override;
  void pageUpdate() override { prepareComponents(); }
  void prepareComponents();

 private:
  FightScreenData& data_;
  FightRoutes& routes_;
};

}  // namespace Pages
