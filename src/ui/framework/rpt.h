/*
 * Holds the game's screens as constant data built from three list macros: header variants, footer
 * variants and the page types that point at them. Each list is used twice, inside its class to
 * declare the members and after it to define them, so a new row needs no second edit here. The
 * table stores object ids and function pointers rather than scene objects, which keeps it
 * independent of any scene; the requires_ methods turn ids into objects through the page manager
 * passed in. Headers and footers are defined before RPT because its rows take their addresses.
 */
#pragma once
// The page-type table: every screen of the game as one member of RPT, with its title, its header
// and footer variants, where the back action leads, its own content object, its music and the
// factor of the music's volume, the loading page's mode tag and whether touches give feedback.
// A page type's objects are its header's, then its footer's, then its content's (requires); the
// page manager shows exactly those on a change to it (view_manager.h).
//
// Back targets are functions of the page manager, asked at the moment of the back request:
// MAIN_MENU leads to TITLE only once the user's tutorial has ended. PREVIOUS_PAGE is no screen:
// it is the target that means "back".
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "render/bgm_library.h"
#include "system/lstring.h"
#include "ui/framework/page_object.h"

namespace plat {
// A forward declaration is enough, since this header handles scene objects through pointers alone.
class SceneObject;
}

namespace Pages {

// Passed by const reference in this header, so its full definition is needed just where object or
// viewParam is read, in rpt.cpp.
class ViewManager;

// Up to three objects of the page manager, named by id.
struct PageObjects {
  // Unused slots are zero, which is the id of header and not an empty mark. Read the ids through
  // list(), which stops at count; a loop over the whole array would add a header to variants that
  // have none.
  std::array<PageObject, 3> ids{};
  int count = 0;
  constexpr PageObjects() = default;
  // Takes at most three ids and does not check the length itself. A variant with a fourth object
  // needs a larger array first; the order given is the order in which the objects are later
  // listed.
  constexpr PageObjects(std::initializer_list<PageObject> list) {
    for (PageObject o : list) ids[count++] = o;
  }
  // The span points into this object, so it must not outlive it. For PageObjects{} it is empty,
  // which is how NONE_HEADER and NONE_FOOTER yield no objects.
  constexpr std::span<const PageObject> list() const { return {ids.data(), static_cast<std::size_t>(count)}; }
};

// The parentheses around each PageObjects value are needed: the preprocessor does not treat braces
// as grouping, so without them the commas in a list such as background, header, header_pageName
// would split it into several macro arguments.
#define VOP_HEADER_TYPE_MEMBERS(X)                                                          \
  X(NONE_HEADER, (PageObjects{}))                                                           \
  X(ONLY_BACKGROUND, (PageObjects{PageObject::background}))                                 \
  X(HEADER_WITH_PAGENAME,                                                                   \
    (PageObjects{PageObject::background, PageObject::header, PageObject::header_pageName})) \
  X(HEADER_PAGENAME_HIDDEN, (PageObjects{PageObject::background, PageObject::header}))

// The header variants, each one constant object that page types refer to by address. Several page
// types share a variant, so changing the objects of one changes every page whose row names it: an
// object added to HEADER_WITH_PAGENAME appears on INBOX, PARTY_EDIT and the world pages alike.
class HeaderType final : public core::KelvaneEnum<HeaderType> {
  KELVANE_ENUM(HeaderType, VOP_HEADER_TYPE_MEMBERS)
 public:
  // The shared header objects this variant shows, a new array each call.
  std::vector<plat::SceneObject*> requires_(const ViewManager& vm) const;
  // Ids alone; they become scene objects when requires_ asks the page manager, so one constant
  // serves whatever scene is bound at that moment.
  PageObjects objects;

 private:
  // Private, so that variants come from the member list and not from elsewhere; constexpr, so that
  // they can be set up as constants, without depending on the start-up order of other files.
  constexpr HeaderType(core::EnumSeed seed, PageObjects objects) : KelvaneEnum(seed), objects(objects) {}
};
// NAME is split off because the member macro needs it by itself; the rest of the row passes
// through untouched as the constructor's arguments after the seed.
#define VOP_HEADER_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(HeaderType, NAME, __VA_ARGS__)
// Walks the list a second time, now outside the class: a constant of the class's own type can be
// defined only once the class is complete.
VOP_HEADER_TYPE_MEMBERS(VOP_HEADER_TYPE_DEFINE)
#undef VOP_HEADER_TYPE_DEFINE

#define VOP_FOOTER_TYPE_MEMBERS(X)                                \
  X(NONE_FOOTER, (PageObjects{}))                                 \
  X(FOOTER_WITH_NEWS, (PageObjects{PageObject::footer_withNews})) \
  X(FOOTER_ONLY_BACKBUTTON, (PageObjects{PageObject::footer_onlyBackButton}))

class FooterType final : public core::KelvaneEnum<FooterType> {
  // Works as HeaderType does, with a list of its own. Being a separate type, a footer given where
  // a page type wants a header fails to compile.
  KELVANE_ENUM(FooterType, VOP_FOOTER_TYPE_MEMBERS)
 public:
  // The footer objects in list order, a new vector on each call; empty for NONE_FOOTER.
  std::vector<plat::SceneObject*> requires_(const ViewManager& vm) const;
  // At most one id in each of the present variants, though the holder has room for three.
  PageObjects objects;

 private:
  // The seed goes to the enum base and the ids are copied in; as with the headers, the member list
  // is the way to add a variant.
  constexpr FooterType(core::EnumSeed seed, PageObjects objects) : KelvaneEnum(seed), objects(objects) {}
};
// Passes a row on in the same way as the header macro; it is undefined again right after use, so
// the helper name does not leak into files that include this one.
#define VOP_FOOTER_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FooterType, NAME, __VA_ARGS__)
// Must stay ahead of the page-type definitions, which take the addresses of these members.
VOP_FOOTER_TYPE_MEMBERS(VOP_FOOTER_TYPE_DEFINE)
#undef VOP_FOOTER_TYPE_DEFINE

class RPT;
using BackFunction = const RPT* (*)(const ViewManager&);

namespace back {
// The one target that depends on state. It reads the user through the page manager's view
// parameters on each call, so the answer can change from null to TITLE while the game runs and
// should not be kept by the caller.
const RPT* mainMenu(const ViewManager& vm);
// The fixed targets ignore the manager; they take it so that they fit BackFunction and can stand
// in the same table column as mainMenu.
const RPT* toMainMenu(const ViewManager&);
// Used by the four screens opened on a character: CHAR_POWER_UP, SKILL_EDIT, BADGE_EDIT and
// PLUS_EDIT.
const RPT* toCharStatus(const ViewManager&);
const RPT* toLotterySelect(const ViewManager&);
// Used by the seven world pages and by EVENT_BATTLE_SEL.
const RPT* toWorldSel(const ViewManager&);
const RPT* toExtendSave(const ViewManager&);
// A function that answers null, which is not the same as a null function: pages such as LOGO can
// be asked and say "nowhere", while PREVIOUS_PAGE has nothing to call.
const RPT* none(const ViewManager&);
}  // namespace back

// name ja, name en, header, footer, back, content, music
#define VOP_RPT_MEMBERS(X)                                                                                   \
  X(LOGO, "ロゴ", "Logo", NONE_HEADER, NONE_FOOTER, back::none, logo, MENU)                                  \
  X(LOADING_TITLE, "ロード中", "Loading", NONE_HEADER, NONE_FOOTER, back::none, loading_mainmenu, MENU)      \
  X(TITLE, "タイトル", "Title", NONE_HEADER, NONE_FOOTER, back::none, title, TITLE_BGM)                      \
  X(INTRODUCTION, "ゲーム紹介", "Introduction", NONE_HEADER, NONE_FOOTER, back::none, introduction, MENU)    \
  X(LOADING_TO_FIGHT, "ロード中", "Loading", NONE_HEADER, NONE_FOOTER, back::none, loading_mainmenu,         \
    BEFORE_FIGHT)                                                                                            \
  X(LOGIN_BONUS, "ログインボーナス", "Login Bonus", NONE_HEADER, NONE_FOOTER, back::none, loginBonus, MENU)  \
  X(INBOX, "受信ボックス", "Inbox", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toMainMenu, inbox,   \
    MENU)                                                                                                    \
  X(FRIEND_LIST, "フレンドリスト", "Friend List", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON,              \
    back::toMainMenu, friendList, MENU)                                                                      \
  X(MAIN_MENU, "メインメニュー", "Main Menu", HEADER_PAGENAME_HIDDEN, FOOTER_WITH_NEWS, back::mainMenu,      \
    mainmenu, MENU)                                                                                          \
  X(INITIAL_PERSON_SEL, "最初のキャラ選択", "First Character Selection", ONLY_BACKGROUND, NONE_FOOTER,       \
    back::none, initialPersonSel, MENU)                                                                      \
  X(ITEM_SELL, "アイテム売却", "Item Sale", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toMainMenu,  \
    itemSell, MENU)                                                                                          \
  X(PROFILE, "プロフィール", "Profile", NONE_HEADER, FOOTER_ONLY_BACKBUTTON, back::toMainMenu, profile,      \
    MENU)                                                                                                    \
  X(PARTY_EDIT, "パーティ編集", "Party Editing", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON,               \
    back::toMainMenu, partyEdit, MENU)                                                                       \
  X(CHAR_SEL_12, "キャラクター選択", "Character Selection", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON,    \
    back::toMainMenu, characterSel12, MENU)                                                                  \
  X(CHAR_STATUS, "キャラクター詳細", "Character Details", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,    \
    back::toMainMenu, characterStatus, MENU)                                                                 \
  X(CHAR_POWER_UP, "パワーアップ合成", "Power-up Mix", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,       \
    back::toCharStatus, charPowerUp, MENU)                                                                   \
  X(SKILL_EDIT, "スキル編集", "Skill Editing", ONLY_BACKGROUND, NONE_FOOTER, back::toCharStatus, skillEdit,  \
    MENU)                                                                                                    \
  X(BADGE_EDIT, "バッジ編集", "Badge Editing", HEADER_PAGENAME_HIDDEN, NONE_FOOTER, back::toCharStatus,      \
    badgeEdit, MENU)                                                                                         \
  X(PLUS_EDIT, "プラス組み替え", "Plus Recombination", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,       \
    back::toCharStatus, plusEdit, MENU)                                                                      \
  X(LOTTERY_SELECT, "くじ選択", "Lottery Selection", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,         \
    back::toMainMenu, lotterySelect, MENU)                                                                   \
  X(LOTTERY, "ガチャくじ", "Gacha Lottery", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,                  \
    back::toLotterySelect, lottery, MENU)                                                                    \
  X(LOCAL_RANKING, "ローカルランキングページ", "Local Ranking Page", NONE_HEADER, FOOTER_ONLY_BACKBUTTON,    \
    back::toMainMenu, localRankingPage, MENU)                                                                \
  X(WORLD_SEL, "World 選択", "World Selection", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON,                \
    back::toMainMenu, worldSel, BEFORE_FIGHT)                                                                \
  X(WORLD_01, "World 01", "World 01", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world01, BEFORE_FIGHT)                                                                                   \
  X(WORLD_02, "World 02", "World 02", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world02, BEFORE_FIGHT)                                                                                   \
  X(WORLD_03, "World 03", "World 03", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world03, BEFORE_FIGHT)                                                                                   \
  X(WORLD_04, "World 04", "World 04", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world04, BEFORE_FIGHT)                                                                                   \
  X(WORLD_05, "World 05", "World 05", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world05, BEFORE_FIGHT)                                                                                   \
  X(WORLD_06, "World 06", "World 06", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world06, BEFORE_FIGHT)                                                                                   \
  X(WORLD_07, "World 07", "World 07", HEADER_WITH_PAGENAME, FOOTER_ONLY_BACKBUTTON, back::toWorldSel,        \
    world07, BEFORE_FIGHT)                                                                                   \
  X(EVENT_BATTLE_SEL, "イベントバトル選択", "Event Battle Selection", HEADER_PAGENAME_HIDDEN,                \
    FOOTER_ONLY_BACKBUTTON, back::toWorldSel, eventBattleSel, BEFORE_FIGHT)                                  \
  X(FREE_BATTLE_PREPARE, "腕試しキャラクター選択", "Arm Test Character Selection", NONE_HEADER,              \
    FOOTER_ONLY_BACKBUTTON, back::toMainMenu, freeBattlePrepare, BEFORE_FIGHT)                               \
  X(CHALLENGE_MODE_PREPARE, "組み手", "Kumite", NONE_HEADER, FOOTER_ONLY_BACKBUTTON, back::toMainMenu,       \
    challengeModePrepare, BEFORE_FIGHT)                                                                      \
  X(FIGHT_WINDOW, "戦闘画面", "Battle Screen", NONE_HEADER, NONE_FOOTER, back::none, fightWindow, TITLE_BGM) \
  X(FIGHT_RESULT, "リザルト", "Result", HEADER_PAGENAME_HIDDEN, NONE_FOOTER, back::none, fightResult,        \
    AFTER_FIGHT)                                                                                             \
  X(FIGHT_RESULT_FOR_FREE, "リザルト", "Result", HEADER_PAGENAME_HIDDEN, NONE_FOOTER, back::none,            \
    fightResultForFree, AFTER_FIGHT)                                                                         \
  X(EXTEND_SAVE, "引継ぎ設定", "Transfer Setting", HEADER_PAGENAME_HIDDEN, FOOTER_ONLY_BACKBUTTON,           \
    back::toMainMenu, extendSave, MENU)                                                                      \
  X(EXTEND_SAVE_COMPLETE, "引継ぎ設定完了", "Transfer Setting Completed", HEADER_PAGENAME_HIDDEN,            \
    NONE_FOOTER, back::toExtendSave, extendSaveComplete, MENU)                                               \
  X(AMEX, "AMEX", "AMEX", NONE_HEADER, NONE_FOOTER, back::toMainMenu, amex, MENU)                            \
  X(PMEX, "PMEX", "PMEX", NONE_HEADER, NONE_FOOTER, back::toMainMenu, pmex, MENU)                            \
  X(EMEX, "EMEX", "EMEX", NONE_HEADER, NONE_FOOTER, back::toMainMenu, emex, MENU)                            \
  X(CARD_WINDOW, "カードウィンドウ", "CARD WINDOW", NONE_HEADER, NONE_FOOTER, back::toMainMenu, cardWindow,  \
    MENU)                                                                                                    \
  X(PREVIOUS_PAGE, "前のページ", "Previous Page", NONE_HEADER, NONE_FOOTER, nullptr, COUNT, MENU)

// One constant object for each screen, compared by address throughout, so page types are passed as
// pointers and never copied. To add a screen, add its object to the page object list and a row
// here; a world page must also enter worldIntToRPT. Two rows may share a content object:
// LOADING_TITLE and LOADING_TO_FIGHT both show loading_mainmenu and differ in music and in
// additional().
class RPT final : public core::KelvaneEnum<RPT> {
  KELVANE_ENUM(RPT, VOP_RPT_MEMBERS)
 public:
  // Views of the string literals in the table, which live as long as the program, so nothing is
  // owned or freed here.
  std::string_view nameJa;
  std::string_view nameEn;
  // Never null in the table: the define macro takes the address of a member for each row, and "no
  // header" is the NONE_HEADER variant. requires_ relies on this and follows both pointers without
  // a check.
  const HeaderType* headerType;
  const FooterType* footerType;
  // Null: going back from this page has no function at all (PREVIOUS_PAGE alone).
  BackFunction previousPageRPT;
  // PageObject::COUNT for none (PREVIOUS_PAGE).
  PageObject content;
  // Set on each row, PREVIOUS_PAGE included, though that one is no screen with music to play.
  const render::BgmLibraryKey* bgmSoundKey;
  // The constructor takes no value for this, so each row has 1.0; a page with quieter music would
  // need a new column and a constructor parameter.
  float bgmVolumeRate = 1.0f;

  // The page title in both languages.
  sys::Lstring nameLocalized() const { return sys::Lstring(std::string(nameJa), std::string(nameEn)); }
  // "title" or "fight" on the two loading page types, "" elsewhere.
  std::string_view additional() const;
  // False for FIGHT_WINDOW alone, by address; a new page type gets touch feedback unless it is
  // added here.
  bool tapEffectOn() const { return this != &FIGHT_WINDOW; }

  // The page's own content objects, a new array each call.
  std::vector<plat::SceneObject*> contentsRequires(const ViewManager& vm) const;
  // The header's, then the footer's, then the content's objects, a new array each call.
  std::vector<plat::SceneObject*> requires_(const ViewManager& vm) const;

  // The world page of a world number (1 to 7); null for any other.
  static const RPT* worldIntToRPT(int worldInt);
  // The page types on which a reserved advert may be shown; the same list every read.
  static const std::vector<const RPT*>& adsenseOnPages();

 private:
  // The parameters follow the columns of the member list. Swapped header and footer columns would
  // not compile, as their types differ, but swapped Japanese and English names would pass
  // unnoticed because both are string views.
  constexpr RPT(core::EnumSeed seed, std::string_view ja, std::string_view en, const HeaderType* header,
                const FooterType* footer, BackFunction back, PageObject content,
                const render::BgmLibraryKey* bgm)
      : KelvaneEnum(seed),
        nameJa(ja),
        nameEn(en),
        headerType(header),
        footerType(footer),
        previousPageRPT(back),
        content(content),
        bgmSoundKey(bgm) {}
};
// Rows write bare names and this macro qualifies them: in the TITLE row, NONE_HEADER becomes
// &HeaderType::NONE_HEADER, title becomes PageObject::title and TITLE_BGM becomes
// &render::BgmLibraryKey::TITLE_BGM. BACK is passed as written, which is why rows spell out back::
// and why PREVIOUS_PAGE can give nullptr there. Its content, COUNT, turns into PageObject::COUNT.
#define VOP_RPT_DEFINE(NAME, JA, EN, HEADER, FOOTER, BACK, CONTENT, BGM)                 \
  KELVANE_ENUM_MEMBER(RPT, NAME, JA, EN, &HeaderType::HEADER, &FooterType::FOOTER, BACK, \
                      PageObject::CONTENT, &render::BgmLibraryKey::BGM)
// The back functions must be declared by this point, since the rows name them; their bodies in
// rpt.cpp in turn return addresses of these members.
VOP_RPT_MEMBERS(VOP_RPT_DEFINE)
#undef VOP_RPT_DEFINE

}  // namespace Pages
