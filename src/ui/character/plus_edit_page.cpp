/*
 * Keeps a working copy of one character's plus counts, lets taps move them through a hand, and
 * writes them back only after payment. pageUpdate() starts the copy a_ afresh from the record;
 * onTake() and onPut() change only that copy, and refresh() redraws the texts from it.
 * onAskRecombine() checks the copy and opens the question, and onRecombine() hands it to
 * complete(), the one place here where the wallet and the record change. Rows, counts and buttons
 * share one index, the position in Status::values().
 */
#include "ui/character/plus_edit_page.h"

#include <string>

#include "core/composite_format.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {

// Gives null for an index outside the table, so of(), complete() and refresh() can walk all
// kStatuses rows and skip one that has no status behind it.
const fight::Status* statusAt(int i) {
  const auto& all = fight::Status::values();
  return i >= 0 && static_cast<std::size_t>(i) < all.size() ? all[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the rules

PlusEditPage::Arrangement PlusEditPage::Arrangement::of(const player::UserPerson& ups) {
  // Both arrays start equal and the hand empty, so a fresh arrangement has moved() at 0 and
  // complete() refuses it. A row without a status keeps its 0.
  Arrangement a;
  for (int i = 0; i < kStatuses; ++i)
    if (const fight::Status* s = statusAt(i)) a.before[static_cast<std::size_t>(i)] = ups.currentPlusNumOf(s);
  a.now = a.before;
  return a;
}

// The range test stands before the array read and relies on short-circuit evaluation. A refusal
// changes nothing; a success moves one count from now to hand, so the sum of now plus hand stays
// what it was.
bool PlusEditPage::Arrangement::takeFrom(int status) {
  if (status < 0 || status >= kStatuses || now[static_cast<std::size_t>(status)] < 1) return false;
  now[static_cast<std::size_t>(status)] -= 1;
  hand += 1;
  return true;
}

// Both refusals come before the first change, so a failed put leaves the count in the hand. The
// limit is tested on the count before adding, so a status one below the limit still takes one more
// and then refuses.
bool PlusEditPage::Arrangement::putOn(int status) {
  if (status < 0 || status >= kStatuses || hand < 1) return false;
  if (now[static_cast<std::size_t>(status)] >= fight::Plus::MAX_PLUS_EACH_STATUS) return false;
  now[static_cast<std::size_t>(status)] += 1;
  hand -= 1;
  return true;
}

// Only losses are summed, since every gain elsewhere is the same count again. Before {10, 5} and
// now {7, 8} gives 3, not 6, and a cost of 1500. A count put back on its own status cancels out
// and costs nothing, while counts still in the hand are included because they have left their
// source.
std::int32_t PlusEditPage::Arrangement::moved() const {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] > now[i]) sum += before[i] - now[i];
  return sum;
}

// The arrangement has to come from this same person: its counts are written as they stand, without
// reading the record again. Payment is the last test, so a refusal for the hand or for nothing
// moved takes no coins, and no count is written unless the payment went through.
PlusEditPage::Outcome PlusEditPage::complete(player::User& user, player::UserPerson& ups,
                                             const Arrangement& a) {
  if (a.hand > 0) return Outcome::PLUS_IN_HAND;
  if (a.moved() == 0) return Outcome::NOTHING_MOVED;
  if (!user.asset.tryPayMoney(a.coinCost())) return Outcome::NOT_ENOUGH_COINS;
  for (int i = 0; i < kStatuses; ++i) {
    const fight::Status* s = statusAt(i);
    const auto at = static_cast<std::size_t>(i);
    // A status that had counts and now has 0 must still be written, or its old counts would remain
    // beside those moved elsewhere. One that is 0 both before and now is passed over, so no empty
    // entry is set for it.
    if (s && (a.now[at] > 0 || a.before[at] > 0)) ups.plusManager.map.set(s, fight::Plus(s, a.now[at]));
  }
  return Outcome::DONE;
}

// ---------------------------------------------------------------- the page

const RPT* PlusEditPage::pageType() const {
  return &RPT::PLUS_EDIT;
}

void PlusEditPage::layout(LayoutTable& t) {
  t.page("plusEdit");
  t.text("plusEditName", "plusEdit", {20, 8, 560, 32}, {}, 24, kGold);
  t.text("plusEditTitle", "plusEdit", {600, 8, 280, 32}, L("プラス組み替え", "Plus Recombination"), 20,
         kPale);
  t.panel("plusEditTable", "plusEdit", {20, 48, 860, 280});
  for (int i = 0; i < kStatuses; ++i) {
    const std::string n = std::to_string(i);
    // Two columns 430 apart and rows 66 apart, filled left to right: row index 5 lands at x = 14 +
    // 430 = 444 and y = 12 + 2 * 66 = 144. The two buttons of a row carry no handler name because
    // their taps need the index, which build() binds.
    const float x = 14.0f + 430.0f * static_cast<float>(i % 2);
    const float y = 12.0f + 66.0f * static_cast<float>(i / 2);
    t.text("plusEditStatus" + n, "plusEditTable", {x, y + 8, 110, 36}, {}, 18, kPale);
    t.button("plusEditTake" + n, "plusEditTable", {x + 112, y, 56, 52}, L("－", "-"), "", 26);
    t.text("plusEditCount" + n, "plusEditTable", {x + 172, y + 8, 70, 36}, {}, 22);
    t.button("plusEditPut" + n, "plusEditTable", {x + 246, y, 56, 52}, L("＋", "+"), "", 26);
    t.text("plusEditChange" + n, "plusEditTable", {x + 306, y + 8, 100, 36}, {}, 18, kGold);
  }
  t.text("plusEditHand", "plusEdit", {20, 336, 420, 30}, {}, 18);
  t.text("plusEditCoins", "plusEdit", {450, 336, 430, 30}, {}, 18);
  t.text("plusEditMessage", "plusEdit", {20, 372, 860, 30}, {}, 18, kRed);
  // The way back is the footer's button, which every page of this footer carries.
  t.button("plusEditRecombine", "plusEdit", {660, 440, 220, 50}, L("組み替える", "Recombine"), "askRecombine",
           22);
  // The question before the coins go.
  t.dialog("plusEdit_confirmDialog", "plusEdit", {250, 150, 400, 200});
  t.text("plusEditConfirmText", "plusEdit_confirmDialog", {20, 20, 360, 90}, {}, 18);
  // The handler name has to match a key in handlers(), as "askRecombine" does above.
  t.button("plusEditConfirmYes", "plusEdit_confirmDialog", {40, 130, 140, 50}, L("はい", "Yes"), "recombine",
           22);
  t.button("plusEditConfirmNo", "plusEdit_confirmDialog", {220, 130, 140, 50}, L("いいえ", "No"),
           "closePlusEditConfirmDialog", 22);
}

PlusEditPage& PlusEditPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "plusEditName");
  w.hand = widget<plat::TextWidget>(built, "plusEditHand");
  w.coins = widget<plat::TextWidget>(built, "plusEditCoins");
  w.message = widget<plat::TextWidget>(built, "plusEditMessage");
  w.confirm = widget<plat::TextWidget>(built, "plusEditConfirmText");
  for (int i = 0; i < kStatuses; ++i) {
    const std::string n = std::to_string(i);
    const auto s = static_cast<std::size_t>(i);
    w.statusNames[s] = widget<plat::TextWidget>(built, "plusEditStatus" + n);
    w.counts[s] = widget<plat::TextWidget>(built, "plusEditCount" + n);
    w.changes[s] = widget<plat::TextWidget>(built, "plusEditChange" + n);
  }
  // The ids looked up here must match those in layout(). The root is used without a null test, so
  // "plusEdit" has to exist.
  plat::SceneObject* root = built.find("plusEdit");
  auto& page = root->addComponent<PlusEditPage>(w);
  // The component is added before this loop because each listener keeps the page's address; i is
  // captured by value so that every button keeps its own row.
  for (int i = 0; i < kStatuses; ++i) {
    const std::string n = std::to_string(i);
    if (auto* b = widget<plat::ButtonWidget>(built, "plusEditTake" + n))
      b->addClickListener([p = &page, i] { p->onTake(i); });
    if (auto* b = widget<plat::ButtonWidget>(built, "plusEditPut" + n))
      b->addClickListener([p = &page, i] { p->onPut(i); });
  }
  bindPageScene(built, vm);
  vm.setObject(PageObject::plusEdit, root);
  vm.setObject(PageObject::plusEdit_confirmDialog, built.find("plusEdit_confirmDialog"));
  return page;
}

std::vector<KelvanePage::Handler> PlusEditPage::handlers() {
  return {{"askRecombine", [this] { onAskRecombine(); }}, {"recombine", [this] { onRecombine(); }}};
}

// Moves not yet recombined are dropped here, since the arrangement is read again from the record.
// Without a selected character it is all zeros.
void PlusEditPage::pageUpdate() {
  player::AllyPerson* person = ups();
  a_ = person ? Arrangement::of(*person) : Arrangement{};
  if (w.message) w.message->setText("");
  refresh();
}

// Reads a_ and never changes it, so it can follow any tap, refused or not.
void PlusEditPage::refresh() {
  player::User* u = user();
  player::AllyPerson* person = ups();
  if (w.name) w.name->setText(person && person->person ? person->person->nameLocalized.loc() : std::string());
  for (int i = 0; i < kStatuses; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const fight::Status* status = statusAt(i);
    if (w.statusNames[s] && status) w.statusNames[s]->setText(status->nname().loc());
    if (w.counts[s]) w.counts[s]->setText(core::format("+{0}", a_.now[s]));
    // With 10 before and 7 now the row shows "+7" and "(-3)". The minus comes from the number
    // itself, so only a gain needs its sign written in the format; an unchanged row shows no
    // change text.
    const std::int32_t d = a_.now[s] - a_.before[s];
    if (w.changes[s])
      w.changes[s]->setText(d == 0  ? std::string()
                            : d > 0 ? core::format("(+{0})", d)
                                    : core::format("({0})", d));
  }
  if (w.hand) w.hand->setText(L("手持ちのプラス {0}", "Plus in hand {0}").format(a_.hand).loc());
  if (w.coins)
    w.coins->setText(L("組み替えに必要なコイン {0}   所持コイン {1}", "Coins needed {0}   Coins {1}")
                         .format(a_.coinCost(), u ? u->asset.money : 0)
                         .loc());
}

// The take happens while the message is being chosen, so takeFrom() runs only when the message
// widget exists. Success writes an empty text, which clears an earlier refusal.
void PlusEditPage::onTake(int status) {
  if (w.message)
    w.message->setText(a_.takeFrom(status) ? "" : L("プラスが足りません", "Not enough plus").loc());
  refresh();
}

// The empty hand is tested first to get its own message. After that, a false from putOn() for one
// of the built rows can only mean the status is full.
void PlusEditPage::onPut(int status) {
  std::string message;
  if (a_.hand < 1)
    message = L("手持ちのプラスがありません", "No plus in hand").loc();
  else if (!a_.putOn(status))
    message = L("このステータスにはこれ以上付けられません", "This status holds no more plus").loc();
  if (w.message) w.message->setText(message);
  refresh();
}

// Makes the same two tests as complete(), in the same order, because those outcomes get no text in
// onRecombine(). The coins are not tested yet; a shortage shows only after "Yes".
void PlusEditPage::onAskRecombine() {
  std::string message;
  if (a_.hand > 0)
    message = L("手持ちのプラスをすべて付けてください", "Put every plus in hand on a status first").loc();
  else if (a_.moved() == 0)
    message = L("組み替えるプラスがありません", "No plus has been moved").loc();
  if (w.message) w.message->setText(message);
  if (!message.empty() || !viewManager) return;
  if (w.confirm)
    w.confirm->setText(
        L("コイン {0} で組み替えますか？", "Recombine for {0} coins?").format(a_.coinCost()).loc());
  viewManager->openPlusEditConfirmDialog();
}

// The dialog is closed first so that it goes away whatever the outcome.
void PlusEditPage::onRecombine() {
  if (viewManager) viewManager->closePlusEditConfirmDialog();
  player::User* u = user();
  player::AllyPerson* person = ups();
  if (!u || !person) return;
  const Outcome r = complete(*u, *person, a_);
  // The arrangement is left as it is, so the player can undo some moves to lower the cost and ask
  // again.
  if (r == Outcome::NOT_ENOUGH_COINS) {
    if (w.message) w.message->setText(L("コインが足りません", "Not enough coins").loc());
    return;
  }
  if (r != Outcome::DONE) return;
  if (viewManager) {
    // a_ still holds the old before counts at this point and only pageUpdate() renews them.
    // Without the requested update, moved() would stay above 0 and another recombination would be
    // charged again.
    viewManager->pageUpdateCount += 1;
    viewManager->localSaveCount += 1;
  }
}

}  // namespace Pages
