/*
 * Builds the page object ids and their names from one list macro, so the two cannot drift apart.
 * The enum numbers the entries from 0 in list order, COUNT follows the last one, and the name
 * array has a slot for each number. nameOf reads a name by its id, which lets scene binding loop
 * over the numbers and look objects up by text.
 */
#pragma once
// The page manager's page objects: every screen, header, footer and dialog object of the scene
// that page changes switch on and off, in the manager's declaration order. The page-type table
// names them by these ids; the scene binds each id to the object of the same name.
#include <array>
#include <string_view>

namespace Pages {

// Each entry becomes an enumerator and also, through nameOf, the text looked up in the scene. An
// entry respelled here must be respelled in the scene data too, odd spellings such as
// rankingDialig included. Inserting an entry shifts the numbers of those after it, so code should
// use the ids and not their numbers.
#define VOP_PAGE_OBJECTS(X)                                                                                 \
  X(header)                                                                                                 \
  X(header_pageName) X(footer_withNews) X(footer_onlyBackButton) X(background) X(logo) X(title) X(          \
      introduction) X(agreement_dialog) X(news_dialog) X(friendDetailOrRemoveDialog) X(userinit_dialog)     \
      X(extendExec_dialog) X(personGet_dialog) X(skillLearn_dialog) X(loading_mainmenu) X(mainmenu) X(      \
          initialPersonSel) X(itemSell) X(profile) X(otherMenuDialog) X(dataMenuDialog) X(inbox)            \
          X(friendList) X(partyEdit) X(characterSel12) X(characterSel_dialogMenu) X(plusEdit_confirmDialog) \
              X(characterStatus) X(upsPortfolio) X(configDialog) X(keyConfigDialog) X(startButtonMenu)      \
                  X(charPowerUp) X(skillEdit) X(badgeEdit) X(plusEdit) X(lotterySelect) X(lottery)          \
                      X(localRankingPage) X(rankingSummaryDialig) X(rankingDialig) X(rankingPersonSel)      \
                          X(loginBonus) X(worldSel) X(world01) X(world02) X(world03) X(world04) X(world05)  \
                              X(world06) X(world07) X(courseSel_dialog) X(partySel_dialog)                  \
                                  X(friendSel_dialog) X(itemDetail_dialog) X(fightWindow) X(fightResult)    \
                                      X(fightResultForFree) X(extendSave) X(extendSaveComplete)             \
                                          X(eventBattleSel) X(freeBattlePrepare)                            \
                                              X(freeBattleUpsSelectDialog) X(freeBattleFriendUpsSel_dialog) \
                                                  X(freeBattleMyCharSel12_dialog)                           \
                                                      X(freeBattleNoFriendDialog) X(challengeModePrepare)   \
                                                          X(friendBoxExcessDialog) X(itemBoxExcessDialog)   \
                                                              X(amex) X(pmex) X(emex) X(cardWindow)

#define VOP_PAGE_OBJECT_ID(NAME) NAME,
// header is 0, header_pageName 1, footer_withNews 2. COUNT is no object; the page-type table uses
// it for a page without content.
enum class PageObject : int { VOP_PAGE_OBJECTS(VOP_PAGE_OBJECT_ID) COUNT };
#undef VOP_PAGE_OBJECT_ID

inline constexpr int kPageObjectCount = static_cast<int>(PageObject::COUNT);

#define VOP_PAGE_OBJECT_NAME(NAME) #NAME,
inline constexpr std::array<std::string_view, kPageObjectCount> kPageObjectNames{
    VOP_PAGE_OBJECTS(VOP_PAGE_OBJECT_NAME)};
#undef VOP_PAGE_OBJECT_NAME

// The id must be a real object: COUNT would index one past the end of the array.
constexpr std::string_view nameOf(PageObject o) {
  return kPageObjectNames[static_cast<int>(o)];
}

}  // namespace Pages
