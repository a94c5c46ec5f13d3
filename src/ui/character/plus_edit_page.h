#pragma once
// PlusEditPage (PLUS_EDIT): moves the selected character's plus counts between its statuses. A
// "-" takes one count of a status into the hand, a "+" puts one from the hand on a status (at
// most 50 a status, as the jewels allow); the total never changes. The recombination asks first,
// then costs 500 coins a moved count, paid at once through the wallet's try-spend, and asks for a
// refresh and one local save. Counts still in the hand refuse it, so no plus is ever lost.
#include <array>
#include <cstdint>

#include "ui/framework/kelvane_page.h"

namespace plat {
class Scene;
class TextWidget;
}  // namespace plat
namespace player {
class User;
class UserPerson;
}  // namespace player

namespace Pages {

class LayoutTable;

class PlusEditPage final : public KelvanePage {
 public:
  static constexpr int kStatuses = 8;
  static constexpr std::int32_t kCoinsPerMovedPlus = 500;
  using Counts = std::array<std::int32_t, kStatuses>;

  // The counts being arranged: per status, in the order of Status::values(), and the hand.
  struct Arrangement {
    Counts before{};
    Counts now{};
    std::int32_t hand = 0;

    static Arrangement of(const player::UserPerson& ups);
    bool takeFrom(int status);
    bool putOn(int status);
    // Counts that left a status (each move is counted once, at its source).
    std::int32_t moved() const;
    std::int32_t coinCost() const { return moved() * kCoinsPerMovedPlus; }
  };
  enum class Outcome { DONE, NOTHING_MOVED, PLUS_IN_HAND, NOT_ENOUGH_COINS };
  static Outcome complete(player::User& user, player::UserPerson& ups, const Arrangement& a);

  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* hand = nullptr;
    plat::TextWidget* coins = nullptr;
    plat::TextWidget* message = nullptr;
    plat::TextWidget* confirm = nullptr;
    std::array<plat::TextWidget*, kStatuses> statusNames{};
    std::array<plat::TextWidget*, kStatuses> counts{};
    std::array<plat::TextWidget*, kStatuses> changes{};
  };

  static void layout(LayoutTable& t);
  static PlusEditPage& build(plat::Scene& scene, ViewManager& vm);

  explicit PlusEditPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void onTake(int status);
  void onPut(int status);
  void onAskRecombine();
  void onRecombine();
  const Arrangement& arrangement() const { return a_; }

  Widgets w;

 private:
  void refresh();
  Arrangement a_;
};

}  // namespace Pages
