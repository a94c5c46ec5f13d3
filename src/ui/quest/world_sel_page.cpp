/*
 * Draws the world selection and the single world pages from the chapter data and the user's
 * progress, and turns taps into routes. On the selection page each refresh works out which worlds
 * and whether the event entry are open and keeps the answers in members; the tap handlers read
 * only those, so a refresh has to come before a tap can lead anywhere. The refresh ends by
 * starting the fade, which works on the picture list it has just rebuilt. A world page only binds
 * its icons to courses.
 */
#include "ui/quest/world_sel_page.h"

#include "course/chapter.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "ui/battles/event_battle.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {
// The normal material draws the picture in its own colour, the greyed-out one in grey.
void tint(plat::ImageWidget* image, const plat::Color& own, bool open) {
  // Only red, green and blue change: an open picture gets its stored colour, a closed one 0.45 in
  // all three. The alpha stays as the image has it.
  if (!image) return;
  const float a = image->color().a;
  const float g = WorldSelPage::kGray;
  image->setColor(open ? plat::Color{own.r, own.g, own.b, a} : plat::Color{g, g, g, a});
}
}  // namespace

WorldSelPage::WorldSelPage(FightScreenData& data, FightRoutes& routes, EventBattleManager* eventBattles,
                           Widgets widgets)
    : w(widgets), data_(data), routes_(routes), eventBattles_(eventBattles) {}
WorldSelPage::~WorldSelPage() = default;

const RPT* WorldSelPage::pageType() const {
  return &RPT::WORLD_SEL;
}

std::vector<KelvanePage::Handler> WorldSelPage::handlers() {
  std::vector<Handler> h{{"goEventBattleSel", [this] { goEventBattleSel(); }}};
  for (int i = 0; i < kWorlds; ++i) h.push_back({kWorldHandlerNames[i], [this, i] { onClickWorld(i); }});
  return h;
}

void WorldSelPage::prepareComponents() {
  // Until the menu data is loaded nothing is drawn and componentLoaded is not set, so another
  // refresh has to follow.
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  // A missing object leaves a null entry, which keeps index i on world i in all the parallel
  // lists.
  worldImages.clear();
  for (plat::SceneObject* o : w.worldGos)
    worldImages.push_back(o ? o->getComponent<plat::ImageWidget>() : nullptr);
  if (w.noEventBattleDialog) w.noEventBattleDialog->setActive(false);
  // Taken once, before the first tint. Read again later, a closed world's grey would pass for its
  // own colour and the world would stay grey after opening.
  if (ownColors_.empty()) {
    for (plat::ImageWidget* image : worldImages)
      ownColors_.push_back(image ? image->color() : plat::Color{1, 1, 1, 1});
    for (plat::ImageWidget* image : w.worldIconImages)
      ownIconColors_.push_back(image ? image->color() : plat::Color{1, 1, 1, 1});
  }
  const player::User* u = user();
  const std::array<const course::Chapter*, 7> worlds = data_.worlds();
  for (int i = 0; i < kWorlds; ++i) {
    const course::Chapter* world = worlds[static_cast<std::size_t>(i)];
    // Without a chapter or a user the world counts as closed.
    const bool open = world && u && world->availableBy(*u);
    available_[static_cast<std::size_t>(i)] = open;
    tint(worldImages[static_cast<std::size_t>(i)], ownColors_[static_cast<std::size_t>(i)], open);
    tint(w.worldIconImages[static_cast<std::size_t>(i)], ownIconColors_[static_cast<std::size_t>(i)], open);
    if (plat::TextWidget* label = w.worldText[static_cast<std::size_t>(i)]) {
      label->object().setActive(open);
      if (world) label->setText(world->name.loc());
    }
  }
  eventBattleEnabled_ = u && u->storyFlagBox.eventBattleAvailable();
  if (w.eventBattleText) {
    const plat::Color c = w.eventBattleText->color();
    w.eventBattleText->setColor(plat::Color{c.r, c.g, c.b, eventBattleEnabled_ ? 1.0f : 0.5f});
  }
  // Started after the tinting, since the fade keeps the colour it finds and changes the alpha. The
  // page counts as loaded without waiting for the fades to end.
  startTask(animation());
  componentLoaded = true;
}

void WorldSelPage::onClickWorld(int i) {
  // The range test comes first because i indexes available_, which is all false before the first
  // refresh.
  if (i < 0 || i >= kWorlds || !available_[static_cast<std::size_t>(i)] || !viewParam) return;
  const course::Chapter* world = data_.worlds()[static_cast<std::size_t>(i)];
  if (!world) return;
  // Stored before the route changes, so the choice is already in place when the next page comes
  // up.
  viewParam->setSelectedWorld(std::string(world->key->name()));
  if (const RPT* page = RPT::valueOf(world->pageKey)) routes_.pageChange(*page);
}

plat::Task<> WorldSelPage::animation() {
  if (imageFadeIns.empty()) {
    for (plat::ImageWidget* image : worldImages)
      imageFadeIns.push_back(std::make_unique<ImageFadeIn>(*this, image, 0, 1));
  }
  // All pictures go transparent at once; otherwise the seventh would stand in full view until its
  // turn, 6 x 0.25 = 1.5 s after the first.
  for (plat::ImageWidget* image : worldImages) {
    if (!image) continue;
    const plat::Color c = image->color();
    image->setColor(plat::Color{c.r, c.g, c.b, 0});
  }
  for (std::size_t i = 0; i < imageFadeIns.size(); ++i) {
    imageFadeIns[i]->animeStartCoroutine(kFadeSeconds);
    if (i + 1 < imageFadeIns.size()) co_await plat::waitSeconds(kFadeStagger);
  }
}

void WorldSelPage::goEventBattleSel() {
  if (!eventBattleEnabled_) return;
  startTask(routes_.loading(eventBattleLoadAndGoPage()));
}

plat::Task<> WorldSelPage::eventBattleLoadAndGoPage() {
  if (eventBattles_) co_await eventBattles_->loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded();
  // Read after the load has finished, as the list may be filled by it. Without a manager the
  // notice is shown.
  const bool none = !eventBattles_ || eventBattles_->nowOnAirEventBattleEBGKeys.empty();
  if (viewParam && eventBattles_)
    viewParam->nowOnAirEventBattleEBGKeys = eventBattles_->nowOnAirEventBattleEBGKeys;
  if (none) {
    if (w.noEventBattleDialog) w.noEventBattleDialog->setActive(true);
  } else {
    routes_.pageChange(RPT::EVENT_BATTLE_SEL);
  }
}

// ---------------------------------------------------------------- World01Page
const RPT* World01Page::pageType() const {
  return RPT::worldIntToRPT(worldInt);
}

void World01Page::prepareComponents() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  if (viewManager)
    if (plat::SceneObject* dialog = viewManager->object(PageObject::courseSel_dialog))
      dialog->setActive(false);
  const player::User* u = user();
  for (std::size_t i = 0; i < courseIconPrefabs.size(); ++i) {
    CourseIconPrefab* icon = courseIconPrefabs[i];
    if (!icon) continue;
    // Counted from the position, so a null icon leaves a gap and does not shift the steps after
    // it: index 2 is step 3 either way.
    const std::int32_t step = static_cast<std::int32_t>(i) + 1;
    icon->bindCourse(worldInt, step, data_.courseOf(worldInt, step), u, viewParam, &routes_);
  }
  componentLoaded = true;
}

}  // namespace Pages
