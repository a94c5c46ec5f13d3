/*
 * Checks the table of localized texts against expectations written out here, so that a change to
 * its order, names, wording or lookups shows up as a failure. expectedNames() cuts the name list
 * into single names, and the order test compares them with LstringLib::values() row by row. The
 * other tests go over the whole table or over chosen rows to check texts, markup, repeats, lookup
 * by name and the choice of language. No test changes shared state, so they can run in any order.
 * Adding or removing a row means changing the name list and the count of 378 together.
 */
#include "system/lstring_lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using sys::Locale;
using sys::LstringLib;

// The row names in their fixed order, written out independently of the table
// so that a dropped, renamed or moved row shows up here.
constexpr std::string_view kNameList = R"(
LAST_LOGIN_09102020_0919 BEST_RECORD TO_TRANSFER_DATA_TO_ANOTHER_DEVICE YOU_CAN_REARRANGE DONE POWER_UP
POWER_UP_ COINS_REQUIRED_FOR_POWER_UP ITEM_LIST_ MIX_CONFIRM NUMBER_OF_SIMULTANEOUS_FIGHTERS NAME_
NONPARTICIPATION GO DEFEATED_BOSS DO_NOT_DRAW DATA_TRANSFER ACCOUNT_TRANSFER TRANSFER_CODE
BE_SURE_TO_MAKE_A_NOTE_OF_THE_TRANSFER GOT_A_TRANSFER_CODE TRANSFER_SETTING REMOVE NORMAL_SKILL TOTAL
TITLE_PAGE SPEED SPEED_ UNTIL_THE_NEXT_LV_45883_EXP UNTIL_THE_NEXT_BONUS_ SELECT_A_CHARACTER_TO_PARTICIPATE
FIGHT_START CURRENTLY_OWNS_100 CONFIGURATION RETRY UP_TO_1345 PLEASE_ENTER_1_TO_12_CHARACTERS
PLEASE_ENTER_1_TO_30_CHARACTERS REWARD DEFENSE DEFENSE_ PAID_1_FREE_2 DO_NOT_APPLY APPLY
WATER_ATTRIBUTE_PROBABILITY_IS_INCREASING STRONG_ARIA_ADVENT STRENGTHENING_POINTS PLEASE_ENTER_8_TO_12
AFTER_CLEARING_THE_VIDEO YOU_CAN_TAKE_THE_ACQUIRED_ITEMS RETURN BADGE_EDIT_SCREEN
THE_CURRENTLY_SET_ITEMS_WILL_BE_RELEASED ITEM_SALE_SCREEN POWERUP_COMPOSITE_SCREEN PLUS_REARRANGEMENT_SCREEN
POSSESSION_CHARACTER POSSESSION_CHARACTER_ POSSESSION_CHARACTER_RANKING POSSESSION_BADGE_LIST OWNING_USER
BOSS_ARIA BOX_EXPANSION FRIEND_EXPANSION LATER YOUR_RANKING UNDO KUMITE RECOMBINED
COINS_REQUIRED_FOR_REARRANGEMENT STATUS_AFTER_REARRANGEMENT BATTLE_WITH_EREMEN
LIGHT_ATTRIBUTE_PROBABILITY_IS_INCREASING J_JUMP_L_LANDING_F_DECISIVE_SKILL RANDOM NOTICE
THERE_IS_NO_NOTIFICATION LOTTERY_CANNOT_BE_DRAWN_OFFLINE TOLMAC_OFFICIAL_STRONG_ARIA
TOLMAC_OFFICIAL_CHARACTER MAGIC MAGIC_ MAGIC_DEFENSE MAGIC_DEFENSE_INCREASED_BY_10 MAGIC_DEFENSE_UP_BADGE
MAGIC_DEFENSE_ TEST_YOUR_SKILLS TEST_YOUR_SKILLS_CHARACTER_SELECTION DO_NOT_DO REMAINDER USE
A_STRONG_ARIA_IS_COMING_FROM FIRE_ATTRIBUTE_PROBABILITY_IS_INCREASING REMOVE_ A_WORD_OF_GREETING
I_GOT_IT_IT_WILL_BE_SENT_TO_THE_INBOX YOU_GOT_IT ITEMS_EARNED ACQUIRED_CHARACTERS_ITEMS EARNED_COINS
EARNED_COINS_ EARNED_FRIEND_POINTS NUMBER_OF_ACQUISITIONS_1000200 EXPERIENCE_EARNED
PRESS_AND_HOLD_TO_EDIT_BADGE SKILLS_TO_CHOOSE DECISION REGISTRATION DO_YOU_WANT_TO_REGISTER
I_COULDNT_REGISTER_PLEASE_CHECK CAN_BE_USED IN_USE SPECIAL_SKILL_IN_USE NORMAL_SKILLS_IN_USE DEFEATED_0
NUMBER_OF_DEFEATS START_OVER SUPER_CLASS IS_IT_OK THANK_YOU NICE_TO_MEET_YOU CLOSE DO_NOT_LOOK
REMAINING_16_BODIES_IN_TOTAL TO_SEE DONE_ RESUME HIERARCHY PRESS_AND_HOLD_TO_EDIT_SKILL_
DRAW_PLEASE_CHOOSE_A_ROPE ADD THE_ITEM_IS_FULL THE_FRIEND_IS_FULL SYNTHESIZE_AND_SELL_ITEMS_OR_EXPAND
ITEM_LIST EVENT_BATTLE ELEMENT_X_3 CONTINUE_WITH_ONE_ELEMENT ELEMENT YOU_CAN_DRAW_ONCE_WITH_5_ELEMENTS
YOU_CAN_GET_3_ELEMENTS HELPER_SELECTION SELECT_A_HELPER_PRESS_THE_FRIEND GACHA LOADING KICK KICK_ CHARACTER
CHARACTER_LIST CHARACTER_SELECTION RANKING_BY_CHARACTER CANCEL QUEST CLEARED COINS COST COPY CONTINUE
DO_YOU_WANT_TO_CONTINUE CONFIG GET_OUT_OF_THE_COURSE_TAKE_YOUR_GAINS_HOME SUB_01 SUB_02 SUB_03 SKILL
YOU_WILL_BE_ABLE_TO_USE_THE_SKILL SKILL_EDITING SKILL_EDIT_SCREEN IT_BECAME_A_STAR_RANK_ STATUS SET
BADGE_SET DO_NOT_PARTICIPATE_IN_THE_WAR SPECIAL_SKILL REQUIRED_COST_100 DATA
DARKNESS_ATTRIBUTE_PROBABILITY_IS_INCREASING HOW_TO_OPERATE_A_A_BUTTON_B_B_BUTTON_D_DASH
TOTAL_NUMBER_OF_DEFEATS BADGE BADGE_EDITING VIRTUAL_BUTTON_KEYBOARD_BUTTON PASSWORD REENTER_PASSWORD
POWERUP_SYNTHESIS PUNCH PUNCH_ PARTY REMOVE_FROM_PARTY ADD_TO_PARTY PARTY_EDITING SMALL_FISH_KUMITE
ITEMS_IN_THE_FIELD_WILL_BE_OBTAINED FLARE FLAID FRIEND FRIEND_LOTTERY FRIEND_CHARACTER
JOIN_A_FRIENDS_CHARACTER ALLOWS_YOUR_FRIENDS_CHARACTER_TO FRIEND_POINTS_CAN_BE_CLOSED_ONCE
DO_YOU_WANT_TO_APPLY_FOR_A_FRIEND FRIEND_APPLY IN_THE_VIDEO WATCH_THE_VIDEO_AND_CONTINUE
WATCH_THE_VIDEO_AND_GET_THE_ITEM_ WATCH_THE_VIDEO_AND_CONTINUE_ NOT_ENOUGH_PLUS PLUS_ALLOCATION PROFILE
A_HIGHSPEED_PUNCH_THREE_TIMES MAIN_MENU MENU BACK_TO_MENU RETURN_TO_THE_MENU_SCREEN
DO_YOU_WANT_TO_RETURN_TO_THE_MENU_SCREEN DAILY_COIN_EARNED_RANKING USER_RANKING CHANGE_USER_NAME EDIT
THERE_IS_NO_RANKING_INFORMATION_ I_CANT_GET_THE_RANKING_INFORMATION_ RANK LEADER MY_CHARACTER
NATURAL_ATTRIBUTE_PROBABILITY_IS RARE_LOTTERY RARE_LOTTERY_CHARACTER_PROBABILITY CHARACTER_PROBABILITY
LOGIN_BONUS LOGIN_BONUSES_CANNOT_BE_RECEIVED LOGIN_DAYS SALE ITEM_LIST_SALE SELL ITEM_LIST_FOR_SALE
COINS_AFTER_SALE TO_CONFIRMATION_OF_SALE YOU_CAN_SELECT_AND_SET_THE_BADGE VOLUME_SETTING
LIGHTNING_ATTRIBUTE_PROBABILITY CURRENT_COIN CURRENT_COST THERE_ARE_NO_EVENT_COMPETITIONS FRIEND_EMPTY
FRIEND_REQUEST_EMPTY INBOX_EMPTY ELEM ALREADY DO_YOU_WANT_TO_TAKE_OVER TAKE_OVER POSSESSION_CHARACTER_DATA
A_A_BUTTON_B_B_BUTTON_D_DASH RANDOM_SET WHICH_CHARACTER_WOULD_YOU_LIKE_TO_CHALLENGE
I_COULDNT_REGISTER_PLEASE_CHECK_THE_COM THE_RE_ENTERED_PASSWORD_DOES_NOT_MATCH_ PLEASE_CHECK_YOUR_INBOX
IS_THAT_ALL_RIGHT DO_YOU_WANT_TO_RECEIVE_IT I_COULDNT_TAKE_OVER_PLEASE_CHECK USER_FOUND
GET_THE_FIRST_CLEAR_BONUS GET_REWARDS TERMS_OF_SERVICE EARN_FRIEND_POINTS YES NO DO_NOT_CONTINUE
DO_YOU_AGREE USER_NAME_REGISTRATION RECEIVE_IN_BULK RECEIVE FRIEND_LIST FRIEND_REQUEST ID_SEARCH APPROVE
REJECT SEARCH TO_TAKE_OVER_YOUR_ACCOUNT_YOU_WILL_NEED_TO OTHER CONTROLLER_TYPE DO_YOU_WANT_TO_DECIDE
FRIEND_SEARCH_FAILED_PLEASE PLEASE_ENTER_THE_USER_ID_IN_NUMBERS NOT_ENOUGH_FRIEND_POINTS
DO_YOU_WANT_TO_APPROVE SELECTED CAN_NOT_USE YOU_CANT_USE_THAT_SKILL BADGE_EDIT_SCREEN_YOU_CAN_SELECT
PARTY_EDIT_SCREEN_YOU_CAN_SELECT L_USE_NORMAL L_USE_SPECIAL L_NORMAL L_SPECIAL L_YOUR_SKILLS
HOLD_DOWN_TO_BADGE_EDIT HOLD_DOWN_TO_SKILL_EDIT FRIEND_APPLICATION_COMPLETED WITH_ONE_ELEMENT ITEM_BOX_EXPAN
FRIEND_EXPAN DATA_MENU REFUSE_FRIEND_REQUEST DELETE_FRIEND DELETE_FRIEND_COMPLETE DELETE_FRIEND_MENU
FAILED_TO_GET_THE_RANKING FREEBIE_ELEMENT_1ST_PLACE_5 USER_RANKING_BY_CHARACTER USER_RANK_AND_TOTAL_NUMBER
YOU_CAN_CHECK_THE_RANKING_BY_CHARACTER RANKING_CONFIRMATION LOTTERY_SELECT BADGE_COMPLETED_INSTEAD DRAW_YES
DRAW_NO KEY_CONFIG TAP_THE_BUTTON_YOU_WANT CONTINUE_WITHOUT_SAVING LOAD_THE_LATEST_DATA
USER_DATA_UPDATE_IS_COMPLETE SAVE_DATA_SEEMS_TO_BE_OLD DO_YOU_WANT_TO_LOAD_THE_LATEST_DATA_FROM_THE
USER_DATA_COULD_NOT_BE_UPDATED PLEASE_CHECK_THE_COMMUNICATION_STATUS TRY_AGAIN VIRTUAL_BUTTON
KEYBOARD_JOYPAD AUTO THE_INTRODUCED_TECHNIQUE_COMMANDS THE_GREEN_GAUGE_IS_THE_HP_GAUGE
THIS_ICON_IS_SPECIAL_MOVE_GAUGE THE_BUTTON_ON_THE_LEFT_IS_A_BUTTON_FOR THE_BUTTON_ON_THE_RIGHT_IS_THE
THERE_ARE_SUCH_TYPES_OF_ITEMS OPERATION_SWITCHING LOTTERY INBOX YOU_HAVENT_GOT_THAT_BADGE_YET
DELETE_A_FRIEND_OR_PLEASE SORT DISPLAY_SWITCHING DISPLAY_SWITCHING_2 RANKING_SUMMARY
DO_YOU_WANT_TO_SET_SKILLS_AND_BADGES NOT_YET ACQUIRED USER_ID_SEARCH CONGRATULATIONS_ON_WINNING GREETING
TIPS_LOADING CHARACTER_LOTTERY SKILL_LOTTERY BADGE_LOTTERY USE_ONE_TICKET OFFICIAL_WEBSITE
DEMO_CAN_BE_VIEWED FIGHT_DEMO CLEARED_TIME CLEARED_COUNT CONTINUE_WHEN_CLEARING CLEARED_TIME_BEST_RECORD
EARNED_EXP_BEST_RECORD EARNED_COIN_BEST_RECORD HERE_YOU_CAN_DECIDE_WHICH FIGHT_ONE_BY_ONE DETAIL STRENGTHEN
CHOOSE_SKILLS_AND_BADGES FIGHT PRESENT_FOR_PRE_REGISTERED_USERS FAILED_TO_RECEIVE_THE_PRESENT
FAILED_TO_RECEIVE_THE_PRESENT2 PRESENTCONFIRM DISPLAY GAME_SPEED)";

// Splits the list at blanks and line breaks, so names may be spread over the lines freely. The
// views point into the literal behind kNameList, which lasts for the whole program, so they stay
// valid after the return.
std::vector<std::string_view> expectedNames() {
  std::vector<std::string_view> names;
  std::size_t pos = 0;
  // Skipping separators first also passes over the line break right after the opening of the raw
  // string, and runs of several separators never give an empty name.
  while ((pos = kNameList.find_first_not_of(" \n", pos)) != std::string_view::npos) {
    // The last name, GAME_SPEED, has no separator after it, so the search gives npos there. Taking
    // the smaller of npos and the list's size ends that name at the end of the list, and the next
    // search from that position finds nothing and stops the loop.
    const std::size_t end = std::min(kNameList.find_first_of(" \n", pos), kNameList.size());
    names.push_back(kNameList.substr(pos, end - pos));
    pos = end;
  }
  return names;
}

// Position is part of what the table promises: ordinal() has to equal the index in values(), so
// inserting a row in the middle shifts the ordinals of all rows after it.
TEST(LstringLibTest, RowsAreInTheirFixedOrder) {
  const auto& rows = LstringLib::values();
  const std::vector<std::string_view> kNames = expectedNames();
  // The two size checks are ASSERTs because the loop below uses one index for both sequences; with
  // unequal sizes it could read past the end of kNames.
  ASSERT_EQ(kNames.size(), 378u);
  ASSERT_EQ(rows.size(), kNames.size());
  EXPECT_EQ(LstringLib::memberCount(), 378);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->name(), kNames[i]) << "at " << i;
    EXPECT_EQ(rows[i]->ordinal(), static_cast<int>(i));
  }
  // Names alone would not show that values() points at the public static rows themselves.
  // Comparing addresses at both ends does so for the first and the last row.
  EXPECT_EQ(rows.front(), &LstringLib::LAST_LOGIN_09102020_0919);
  EXPECT_EQ(rows.back(), &LstringLib::GAME_SPEED);
}

// The chosen rows hold details that tidying would easily lose: a leading blank in TITLE_PAGE, a
// trailing one in NAME_, double blanks in PAID_1_FREE_2 and the blanks before <br> in the English
// jump text.
TEST(LstringLibTest, FixedTextsAreKeptByteForByte) {
  struct Case {
    const LstringLib* row;
    std::string_view ja;
    std::string_view en;
  };
  const Case cases[] = {
      {&LstringLib::TITLE_PAGE, " タイトル画面へ", " Title Page"},
      {&LstringLib::NAME_, "名前: ", "Name: "},
      {&LstringLib::PAID_1_FREE_2, "3  (有償: 1   無償: 2)", "3 (Paid: 1  Free: 2)"},
      {&LstringLib::PLEASE_ENTER_1_TO_12_CHARACTERS, "1~12文字で入力してください",
       "Please enter 1 to 12 characters"},
      {&LstringLib::TO_TRANSFER_DATA_TO_ANOTHER_DEVICE,
       "★ 他端末へのデータの移行には、<br>\u3000 事前に「引継ぎコード」の発行が必要となります。<br>\u3000 "
       "引継ぎコード発行のための、パスワードを登録してください。",
       "★ To transfer data to another device, <br>it is necessary to get a 'transfer code' in advance. "
       "<br>Please register the password for getting the transfer code."},
      {&LstringLib::FREEBIE_ELEMENT_1ST_PLACE_5,
       "景品[エレメント] <color=#FAA>1位:2個</color>/<color=#FFA>2-10位:1個</color>",
       "[Prize Elements] <color=#FAA>1st: 2 pieces</color>/<color=#FFA>2-10th: 1 pieces</color>"},
      {&LstringLib::L_USE_NORMAL, "使<br>用<br>中<br>の<br>通<br>常<br>ス<br>キ<br>ル",
       "U<br>S<br>E<br><br>N<br>O<br>R<br>M<br>A<br>L"},
      {&LstringLib::J_JUMP_L_LANDING_F_DECISIVE_SKILL, "J: ジャンプ<br>L: 着地<br>F: 決め技",
       "J: Jump <br>L: Landing <br>F: Finish Skill"},
      {&LstringLib::SAVE_DATA_SEEMS_TO_BE_OLD, "【セーブデータが古いようです！】",
       "【Save data seems to be old!】"},
      {&LstringLib::GAME_SPEED, "ゲームスピード(FPS 30 が標準です)", "Game Speed (FPS 30 is standard)"},
  };
  // The row name goes into the message since both comparisons fail on the same source line for
  // each case.
  for (const Case& c : cases) {
    EXPECT_EQ(c.row->ja, c.ja) << c.row->name();
    EXPECT_EQ(c.row->en, c.en) << c.row->name();
  }
}

// A row holds its texts twice, as the fields ja and en and inside its lstring(). Both are compared
// so that code reading one form sees the same words as code reading the other.
TEST(LstringLibTest, EveryRowHasBothTextsAndItsLstringCarriesThem) {
  for (const LstringLib* row : LstringLib::values()) {
    EXPECT_FALSE(row->ja.empty()) << row->name();
    EXPECT_FALSE(row->en.empty()) << row->name();
    EXPECT_EQ(row->lstring().ja, row->ja) << row->name();
    EXPECT_EQ(row->lstring().en, row->en) << row->name();
  }
}

// The text widgets understand line breaks and colour runs with three- or
// six-digit colours; anything else, or a colour run left open, would show up
// on screen as raw markup.
TEST(LstringLibTest, MarkupIsOnlyLineBreaksAndClosedColourRuns) {
  // Leaving both brackets out of the inner characters keeps a match to one tag. In "a<b<br>" it
  // finds only "<br>", and the first bracket stays behind for the stray bracket check.
  const std::regex tag("<[^<>]*>");
  // regex_match has to cover the whole tag, so exactly three or six hex digits pass:
  // "<color=#FAA>" is accepted, while four digits or a colour name is reported as unknown markup.
  const std::regex colourOpen("<color=#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})>");
  for (const LstringLib* row : LstringLib::values()) {
    for (std::string_view text : {row->ja, row->en}) {
      // The regex iterator keeps iterators into this string, so it needs a named copy that lives
      // through the whole loop.
      const std::string s(text);
      // Counts the colour runs open at this point. FREEBIE_ELEMENT_1ST_PLACE_5 takes it through 1,
      // 0, 1, 0; nested runs are accepted as long as each one is closed.
      int open = 0;
      for (auto it = std::sregex_iterator(s.begin(), s.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string t = it->str();
        if (t == "<br>") continue;
        if (std::regex_match(t, colourOpen)) {
          ++open;
        } else if (t == "</color>") {
          // The final count cannot find a wrong order by itself: a closing tag followed by an
          // opening one goes to -1 and back to 0. Checking before the decrement catches it.
          EXPECT_GT(open, 0) << row->name() << ": closes a colour that is not open";
          --open;
        } else {
          ADD_FAILURE() << row->name() << ": unknown markup " << t;
        }
      }
      EXPECT_EQ(open, 0) << row->name() << ": colour left open in " << s;
      // With every complete tag taken out, a bracket that remains belongs to no tag, such as the
      // one in an unfinished "<br".
      const std::string plain = std::regex_replace(s, tag, "");
      EXPECT_EQ(plain.find_first_of("<>"), std::string::npos) << row->name() << ": stray bracket in " << s;
    }
  }
}

// A few rows deliberately repeat another row's texts; any other repeat is a
// copy-and-paste slip in the table.
TEST(LstringLibTest, OnlyTheKnownPairsShareBothTexts) {
  // Groups row names under their pair of texts, so two rows meet in one entry only when the
  // Japanese and the English are both equal. Sharing a single language is allowed: POWER_UP and
  // POWER_UP_ are both "Power UP" in English.
  std::map<std::pair<std::string_view, std::string_view>, std::set<std::string_view>> byTexts;
  for (const LstringLib* row : LstringLib::values()) byTexts[{row->ja, row->en}].insert(row->name());
  std::set<std::set<std::string_view>> shared;
  for (const auto& [texts, names] : byTexts) {
    // Entries with one name are unique texts and are left out; what remains is a set of groups, in
    // which neither the order of the rows nor of the names matters.
    if (names.size() > 1) shared.insert(names);
  }
  const std::set<std::set<std::string_view>> expected = {
      {"DATA_TRANSFER", "ACCOUNT_TRANSFER"},
      {"KUMITE", "SMALL_FISH_KUMITE"},
      {"A_WORD_OF_GREETING", "GREETING"},
      {"ALREADY", "ACQUIRED"},
      {"DO_NOT_DRAW", "DRAW_NO"},
  };
  // Equality works in both directions. A new repeat fails, a third row joining a known pair fails
  // because its group then has three names, and so does a known pair whose texts have drifted
  // apart.
  EXPECT_EQ(shared, expected);
  // Equal texts do not make the rows one: each keeps its own object, so code may tell them apart
  // by address.
  EXPECT_NE(&LstringLib::DATA_TRANSFER, &LstringLib::ACCOUNT_TRANSFER);
}

// Comparing pointers also proves the names unique. If two rows had the same name, the lookup could
// return only one of them and the other would fail here.
TEST(LstringLibTest, ValueOfFindsEveryRowByItsExactName) {
  for (const LstringLib* row : LstringLib::values()) {
    EXPECT_EQ(LstringLib::valueOf(row->name()), row) << row->name();
  }
  // These two names differ only in the final underscore and have the same English text, so a
  // lookup that dropped the underscore would go unnoticed if only the English were checked.
  const LstringLib* powerUp = LstringLib::valueOf("POWER_UP");
  const LstringLib* powerUp2 = LstringLib::valueOf("POWER_UP_");
  // The pointers are read further down, so a failed lookup has to end the test here.
  ASSERT_NE(powerUp, nullptr);
  ASSERT_NE(powerUp2, nullptr);
  EXPECT_NE(powerUp, powerUp2);
  EXPECT_EQ(powerUp->en, "Power UP");
  EXPECT_EQ(powerUp2->en, "Power UP");
}

// Lookup is exact: case is not folded, blanks at either end are not trimmed, the wide one
// included, and neither a shorter nor a longer spelling is matched to a near name. "POWER" is only
// the beginning of a row name and "GAME_SPEEDS" is one letter too long.
TEST(LstringLibTest, ValueOfGivesNullForAnyOtherSpelling) {
  for (std::string_view key : {"power_up", "Power_Up", " POWER_UP", "POWER_UP ", "POWER_UP__", "POWER", "",
                               "GAME_SPEEDS", "\u3000YES"}) {
    // The quotes in the message make the blanks and the empty key visible.
    EXPECT_EQ(LstringLib::valueOf(key), nullptr) << "'" << key << "'";
  }
  // A null string pointer is accepted as a key and finds nothing. The cast gives the null its
  // type, so that the form taking a string pointer is the one called.
  EXPECT_EQ(LstringLib::valueOf(static_cast<const std::string*>(nullptr)), nullptr);
}

// The locale is handed to localized() directly, so this test neither sets nor depends on a current
// locale.
TEST(LstringLibTest, LstringIsLocalizedByLocale) {
  struct Case {
    const LstringLib* row;
    std::string_view ja;
    std::string_view en;
  };
  const Case cases[] = {
      {&LstringLib::POWER_UP_, "合成する", "Power UP"},
      {&LstringLib::KUMITE, "組み手", "Challenge"},
      {&LstringLib::BATTLE_WITH_EREMEN, "ヴォプファイト", "Vop-Fight"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.row->lstring().localized(&Locale::JA), c.ja) << c.row->name();
    EXPECT_EQ(c.row->lstring().localized(&Locale::EN), c.en) << c.row->name();
  }
  // lstring() has to give the same object at each call. Taking its address would not even compile
  // if it returned by value, so callers may hold on to the reference.
  EXPECT_EQ(&LstringLib::POWER_UP_.lstring(), &LstringLib::POWER_UP_.lstring());
}

}  // namespace
