#pragma once
// CharStatusPage (CHAR_STATUS): the selected character: its picture, name, level and experience,
// star rank, the eight statuses at its level with what badges and plus values add, the cost
// budget its skills and badges use, and the ways on to the power-up mix, the skill edit and the
// badge board, and to the plus recombination once the story opens it.
#include <array>

#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class CharStatusPage final : public KelvanePage {
 public:
  static constexpr int kStatuses = 8;
  struct Widgets {
    plat::ImageWidget* picture = nullptr;
    plat::ImageWidget* pinup = nullptr;
    plat::TextWidget* pictureName = nullptr;
    plat::TextWidget* name = nullptr;
    plat::TextWidget* level = nullptr;
    plat::TextWidget* exp = nullptr;
    plat::TextWidget* starRank = nullptr;
    plat::TextWidget* cost = nullptr;
    plat::TextWidget* plusEditText = nullptr;
    std::array<plat::TextWidget*, kStatuses> statusNames{};
    std::array<plat::TextWidget*, kStatuses> statusValues{};
  };

  static void layout(LayoutTable& t);
  static CharStatusPage& build(plat::Scene& scene, ViewManager& vm);

  explicit CharStatusPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  bool plusEditAvailable() const;

  Widgets w;
};

}  // namespace Pages
