/*
 * Turns page types into scene objects and answers where a back request leads. Header, footer and
 * content each look up their ids in the page manager at the time of the call, and RPT::requires_
 * joins the three lists. Page types are told apart by address, as each is one constant object.
 */
#include "ui/framework/rpt.h"

#include "player/record/user.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {

void append(std::vector<plat::SceneObject*>& out, const ViewManager& vm, std::span<const PageObject> ids) {
  for (PageObject id : ids) out.push_back(vm.object(id));
}

}  // namespace

std::vector<plat::SceneObject*> HeaderType::requires_(const ViewManager& vm) const {
  std::vector<plat::SceneObject*> out;
  append(out, vm, objects.list());
  return out;
}

std::vector<plat::SceneObject*> FooterType::requires_(const ViewManager& vm) const {
  std::vector<plat::SceneObject*> out;
  append(out, vm, objects.list());
  return out;
}

namespace back {
// Null unless there is a view parameter object, it has a user and that user's tutorial has ended;
// a back request before the user is loaded therefore leads nowhere.
const RPT* mainMenu(const ViewManager& vm) {
  // Asked when the back button is pressed: the tutorial may have ended since the table was made.
  const ViewParam* vp = vm.viewParam;
  const player::User* user = vp ? vp->user() : nullptr;
  return user && user->tutorialEnded() ? &RPT::TITLE : nullptr;
}
const RPT* toMainMenu(const ViewManager&) {
  return &RPT::MAIN_MENU;
}
const RPT* toCharStatus(const ViewManager&) {
  return &RPT::CHAR_STATUS;
}
const RPT* toLotterySelect(const ViewManager&) {
  return &RPT::LOTTERY_SELECT;
}
const RPT* toWorldSel(const ViewManager&) {
  return &RPT::WORLD_SEL;
}
const RPT* toExtendSave(const ViewManager&) {
  return &RPT::EXTEND_SAVE;
}
const RPT* none(const ViewManager&) {
  return nullptr;
}
}  // namespace back

std::string_view RPT::additional() const {
  if (this == &LOADING_TITLE) return "title";
  if (this == &LOADING_TO_FIGHT) return "fight";
  return "";
}

std::vector<plat::SceneObject*> RPT::contentsRequires(const ViewManager& vm) const {
  std::vector<plat::SceneObject*> out;
  // COUNT marks a page without content and must not reach the manager's lookup, as it is no
  // object's id.
  if (content != PageObject::COUNT) out.push_back(vm.object(content));
  return out;
}

std::vector<plat::SceneObject*> RPT::requires_(const ViewManager& vm) const {
  // For INBOX the result is background, header, header_pageName, footer_onlyBackButton, inbox.
  std::vector<plat::SceneObject*> out = headerType->requires_(vm);
  for (plat::SceneObject* o : footerType->requires_(vm)) out.push_back(o);
  for (plat::SceneObject* o : contentsRequires(vm)) out.push_back(o);
  return out;
}

const RPT* RPT::worldIntToRPT(int worldInt) {
  // Constant data, the same for every boot: built once.
  static const std::array<const RPT*, 7> worlds{&WORLD_01, &WORLD_02, &WORLD_03, &WORLD_04,
                                                &WORLD_05, &WORLD_06, &WORLD_07};
  // World n sits at index n - 1: 3 gives worlds[2], WORLD_03, while 0 and 8 give null. An eighth
  // world needs the array and this bound changed together.
  if (worldInt < 1 || worldInt > 7) return nullptr;
  return worlds[static_cast<std::size_t>(worldInt - 1)];
}

const std::vector<const RPT*>& RPT::adsenseOnPages() {
  static const std::vector<const RPT*> pages{
      &MAIN_MENU,      &FIGHT_RESULT,      &FIGHT_RESULT_FOR_FREE, &CHALLENGE_MODE_PREPARE,
      &LOTTERY_SELECT, &INITIAL_PERSON_SEL};
  return pages;
}

}  // namespace Pages
