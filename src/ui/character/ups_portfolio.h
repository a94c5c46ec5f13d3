#pragma once
// UpsPortfolio: the character portfolio dialog over any page (a long press on a character of the
// selection grid opens it): the character's name, level, star rank, statuses at its level and
// what it has set. It rebuilds in its own frame whenever the page manager's
// upsPortfolioUpdateCount differs from the copy it last built for, so an opening for another
// character shows that one at once.
#include <array>
#include <cstdint>

#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class UpsPortfolio final : public KelvanePage {
 public:
  static constexpr int kStatuses = 8;
  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* level = nullptr;
    plat::TextWidget* equipment = nullptr;
    plat::ImageWidget* face = nullptr;
    std::array<plat::TextWidget*, kStatuses> statuses{};
  };

  static void layout(LayoutTable& t);
  static UpsPortfolio& build(plat::Scene& scene, ViewManager& vm);

  explicit UpsPortfolio(Widgets w) : w(w) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { rebuild(); }

  std::int64_t builtFor() const { return builtFor_; }
  Widgets w;

 protected:
  void onUpdate() override;

 private:
  void rebuild();
  std::int64_t builtFor_ = -1;
};

}  // namespace Pages
