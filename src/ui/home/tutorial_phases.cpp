/*
 * Holds the tutorial as a table: each phase's row gives its pages, its task text, the condition
 * that ends it and, for some, an action on the running fight. The navigator asks row() for the
 * current phase, runs the action, shows the pages and, once these are over, asks the condition;
 * when it holds, nextPhase gives the phase to move to. The rows are shared by all boots, while the
 * chain belongs to one boot and has to be built by createChain first. Conditions and actions keep
 * no state of their own and read everything through the manager.
 */
#include "ui/home/tutorial_phases.h"

#include <stdexcept>

#include "actions/aliases/action_aliases.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "core/per_boot.h"
#include "course/course.h"
#include "fight/base/action_type.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"
#include "player/course_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/home/tutorial_manager.h"
#include "ui/home/tutorials.h"

namespace Pages {
namespace {

using player::TutorialPhase;

// The Japanese text comes first, the English second. Both need the same markers ("#", POP01,
// __SKILL__), since waits and pop-ups are read from whichever of the two is shown.
sys::Lstring L(const char* ja, const char* en) {
  return sys::Lstring(ja, en);
}

// ---------------------------------------------------------------- conditions
template <const RPT* Page>
bool onPage(TutorialManager& m) {
  // The page is a template argument, so each use in the table is a plain function with nothing
  // captured. Pages are told apart by address, and without a view manager the answer is no.
  return m.viewManager && m.viewManager->currentPage == Page;
}

// Turns a test on an action alias into a condition on the manager. The null check here covers
// every test passed in, which is why isFinish can dereference its argument; outside a fight there
// is no alias and the condition fails.
template <bool (*Contains)(const fight::ActionAlias*)>
bool aliasIs(TutorialManager& m) {
  const fight::ActionAlias* alias = m.playerActionAlias();
  return alias && Contains(alias);
}

bool isFinish(const fight::ActionAlias* alias) {
  return alias->isFinishAlias();
}

// Holds only while the finish and the special mode are on together, so a plain finish does not end
// PHASE_11.
bool specialFinish(TutorialManager& m) {
  const fight::ActionAlias* alias = m.playerActionAlias();
  const fight::Owner* owner = m.playerOwner();
  // The owner needs no check of its own: the manager gets the alias from that same playerOwner(),
  // so an alias implies an owner. The alias therefore has to be tested first.
  return alias && alias->isFinishAlias() && owner->otherState && owner->otherState->specialSkillMode;
}

// Owning a character is not enough: the phase lasts until the player stands on the main menu,
// which the next phase's pages refer to.
bool ownsAPersonOnMainMenu(TutorialManager& m) {
  const player::User* user = m.user();
  return user && user->characterBox.count() >= 1 && onPage<&RPT::MAIN_MENU>(m);
}

bool inTheTutorialFight(TutorialManager& m) {
  if (m.facilitator() == nullptr || m.viewParam() == nullptr) return false;
  const course::Course* selected = m.viewParam()->selectedCourse();
  // The key is compared by address. Another course in the fight window leaves PHASE_03_02 open.
  return selected && selected->key == &player::CourseLibraryKey::W_01_01 && onPage<&RPT::FIGHT_WINDOW>(m);
}

// The flag and the page are both needed: PHASE_51_GO_POWERUP opens by describing the result
// screen, so it must not begin before that screen is up.
bool stageClearedOnResult(TutorialManager& m) {
  const player::User* user = m.user();
  return user && user->storyFlagBox.contains(Story::StoryFlag(player::CourseLibraryKey::W_01_01)) &&
         onPage<&RPT::FIGHT_RESULT>(m);
}

// Looks only at the first selected character: a skill learned by another does not end
// PHASE_52_POWERUP. With no user or no one selected the answer is no.
bool learnedTheTutorialSkill(TutorialManager& m) {
  const player::User* user = m.user();
  const player::AllyPerson* first = user ? user->firstSelectedUps() : nullptr;
  // tutorialSkillAtFinishA picks the skill by the same call, so the two phases ask for the same
  // skill as long as that choice stands. Level 0 counts as not learned.
  return first && first->skillBox().currentSkillLevelOf(&Tutorials::powerSlapOrFlameSword(user)) > 0;
}

bool tutorialSkillAtFinishA(TutorialManager& m) {
  const player::User* user = m.user();
  player::AllyPerson* first = user ? user->firstSelectedUps() : nullptr;
  if (!first) return false;
  const actions::SkillLibraryKey* key = &Tutorials::powerSlapOrFlameSword(user);
  // The finish-A slot is looked up under both action types, and either is enough. An empty one is
  // caught by the null test before its key is compared by address.
  for (const fight::ActionType* type : {&fight::ActionType::PLANE, &fight::ActionType::SPECIAL}) {
    const actions::Skill* set =
        first->skillBox().setSkillMap.currentSkill(type, &actions::FighterActionAlias::FINISH_A);
    if (set && set->key == key) return true;
  }
  return false;
}

// Reads a count in the user's history, not an event: a draw made before PHASE_56_LOTTERY began
// satisfies it as well, and the phase then ends on the main menu as soon as its pages are over.
bool drewARareLotteryOnMainMenu(TutorialManager& m) {
  const player::User* user = m.user();
  return user && user->history.rareLotteryCount >= 1 && onPage<&RPT::MAIN_MENU>(m);
}

// For PHASE_57, which has no task: its condition is asked only once its pages are over, so the
// last phase follows without anything more from the player.
bool always(TutorialManager&) {
  return true;
}

bool never(TutorialManager&) {
  return false;
}

// ---------------------------------------------------------------- actions on the fight
fight::Fight* fightOf(TutorialManager& m) {
  // Gives null while no fight is registered for the selected id or the facilitator holds none, and
  // the actions then do nothing. The facilitator keeps the ownership; the pointer is fetched anew
  // for each action and not stored.
  fight::Facilitator* f = m.facilitator();
  return f ? f->fight.get() : nullptr;
}

// Belongs to PHASE_10, whose task is a plain finish. The calls are repeated in every update of the
// phase, its pages included, so what the fight does to the gauge in between is overwritten.
void bentEnemiesEmptyGauge(TutorialManager& m) {
  if (fight::Fight* fight = fightOf(m)) {
    fight->enemyIsAlwaysKagami();
    fight->playerSpecialSkillGaugeZero(m.playerOwner());
  }
}

// The counterpart for PHASE_11, where the task is the special move; only the gauge call differs.
// The manager runs the action before the condition, so the gauge is filled first and specialFinish
// asked after it.
void bentEnemiesFullGauge(TutorialManager& m) {
  if (fight::Fight* fight = fightOf(m)) {
    fight->enemyIsAlwaysKagami();
    fight->playerSpecialSkillGaugeFull(m.playerOwner());
  }
}

void noEnemyPlus(TutorialManager& m) {
  if (fight::Fight* fight = fightOf(m)) fight->plusEmpty();
}

// ---------------------------------------------------------------- the rows
std::vector<TutorialPhaseRow> makeRows() {
  // The position in this list is the phase's ordinal, by which row() looks it up, so a phase added
  // or moved in TutorialPhase must be added or moved here at the same place. The names are no
  // guide to the position: PHASE_01_01 lies between PHASE_01 and PHASE_02, which puts PHASE_02 at
  // index 3.
  std::vector<TutorialPhaseRow> rows;
  // Each row lists the pages, the task text, the condition and the action, in that order. A page
  // of "#" alone is a pause: ten of them wait 10 * 4 = 40 frames. An empty list of pages leads
  // straight to the condition, an empty task text keeps the task bar hidden, and a null action is
  // skipped.
  rows.reserve(kTutorialPhaseCount);
  // PHASE_00
  rows.push_back(TutorialPhaseRow{{}, L("", ""), &onPage<&RPT::INTRODUCTION>, nullptr});
  // PHASE_01
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("ようこそ！ナビゲーション役のナヴィです。",
         "Welcome! This is Navy, <br>who plays the role of navigation. "),
       L("この度は「ヴォプファイト」をダウンロード頂き、<br>ありがとうございます。",
         "Thank you for <br>downloading 'Vop-Fight'."),
       L("このゲームは、キャラクターを育てて、<br>好きな技やアイテムをセットして<br>敵を倒していく、<br>"
         "2Dアクションゲームです。",
         "This game is a 2D action game<br> where you grow your character, <br>set your favorite skills and "
         "items, <br>and defeat your enemies."),
       L("まず初めに、<br>戦闘の様子をご覧ください。", "First of all, <br>please watch the fight demo."),
       L("「戦闘デモ」ボタンを押して確認できます。",
         "You can watch <br>by pressing the 'Fight Demo' button. ")},
      L("", ""),
      &onPage<&RPT::INITIAL_PERSON_SEL>,
      nullptr});
  // PHASE_01_01
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("__NAVY_WIN_OR_LOSE__このような感じでキャラクターを戦わせ、<br>敵をばったばったと倒していきます。",
         "__NAVY_WIN_OR_LOSE__Let the characters fight <br>like this and defeat the enemy"),
       L("ダンジョンには、<br>ボスが待っていることもあります。",
         "There are times <br>when the boss is waiting <br>in the dungeon."),
       L("強いスキルを習得して、<br>自分好みのキャラクターを育てていきましょう。",
         "Let's acquire strong skills <br>and develop your favorite character."),
       L("それでは、<br>最初に使うキャラクターを<br>選んでください。",
         "Then, choose the character <br>you want to use first."),
       L("この6人の中から選べます。<br>タップして確認してみましょう。",
         "You can choose from these <br>6 characters. Tap to check."),
       L("ここで選ばなかったキャラクターも、<br>ゲームを進める中で<br>手に入れられるチャンスがあります",
         "Characters not selected here <br>also have a chance to be obtained <br>as the game progresses.")},
      L("", ""),
      &ownsAPersonOnMainMenu,
      nullptr});
  // PHASE_02
  rows.push_back(TutorialPhaseRow{{L("#######", "#######"),
                                   L("おめでとうございます！<br>最初のキャラクターを手に入れました。",
                                     "Congratulations! <br>Got the first character."),
                                   L("早速、このキャラクターを使って、<br>ダンジョンに行ってみましょう。",
                                     "Let's go to the dungeon <br> with this character right away."),
                                   L("メインメニューの<br> 「クエスト」から進むことができます",
                                     "You can proceed from 'Quest' in the main menu")},
                                  L("クエストに進んでみよう", "Let's proceed to the quest"),
                                  &onPage<&RPT::WORLD_SEL>,
                                  nullptr});
  // PHASE_03_02
  rows.push_back(TutorialPhaseRow{{L("#######", "#######"),
                                   L("今、行くことのできるダンジョンに<br>色が付いています",
                                     "The dungeons you can go to now<br> are colored."),
                                   L("早速、World 1 の<br>氷山ステージに<br>行ってみましょう",
                                     "Let's go to the <br>World 1 Iceberg Stage right away.")},
                                  L("World 1-1 に行ってみよう", "Let's go to World 1-1"),
                                  &inTheTutorialFight,
                                  nullptr});
  // PHASE_04
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("ここから戦闘画面になります。", "From here, <br>the battle screen will appear."),
       L("画面に表示されている<br>十字キーや A, B ボタンで<br>キャラクターを操作できます。",
         "You can operate the character <br>with the cross key displayed <br>on the screen and the A and B "
         "buttons."),
       L("まずは、Aボタンを押して<br>「パンチ系の技」を出してみましょう",
         "First of all, <br>let's press the A button <br>and perform 'punch-type techniques'")},
      L("Aを押して技を繰り出そう！", "Press A to perform the technique!"),
      &aliasIs<&actions::ActionAliases::isContainedA>,
      nullptr});
  // PHASE_05
  rows.push_back(
      TutorialPhaseRow{{L("##########", "##########"),
                        L("いいですね！<br>次は、Bボタンです。<br>「キック系の技」を出すことができます。",
                          "Good!<br>Next is the B button. <br>You can perform 'kick-type techniques'.")},
                       L("Bを押して技を繰り出そう！", "Press B to perform the technique!"),
                       &aliasIs<&actions::ActionAliases::isContainedB>,
                       nullptr});
  // PHASE_06
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("いい感じです！<br>次は、AボタンとBボタンを<br>同時に押してみましょう。<br>"
         "「ジャンプ」することができます。",
         "Good!<br>Next, let's press the A and B buttons <br>at the same time. You can 'jump'.")},
      L("A+Bボタン同時押しでジャンプしよう！", "Let's jump by pressing the A + B buttons at the same time!"),
      &aliasIs<&actions::ActionAliases::isContainedAir>,
      nullptr});
  // PHASE_07
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("いいですね！<br>次は、ダッシュしてみましょう。<br>十字キーの左か右を2回押すと走れます。",
         "Good!<br>Next, let's dash. <br>You can run by pressing the left <br>or right of the cross key "
         "twice."),
       L("ダッシュ中に技を出すと、<br>いつもと違う技を出すことができます。<br>やってみましょう",
         "If you perform a technique while dashing, <br>you can perform a different technique <br>than "
         "usual. Let's do it")},
      L("←←や→→でダッシュしてみよう！ダッシュ中に技を出してみよう！",
        "Let's dash with ←← and →→! Let's do the trick while dashing!"),
      &aliasIs<&actions::ActionAliases::isContainedDashAttack>,
      nullptr});
  // PHASE_08
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("いいですね！<br>次はちょっと難しいです。", "Good!<br>Next is a little difficult."),
       L("ジャンプして着地すると、<br>しゃがんだ状態になります。",
         "When you jump and land, <br>you will be in a crouched state."),
       L("この瞬間に A ボタンを押すと、<br>また違う技を出すことができます。",
         "If you press the A button at this moment, <br>you can perform another technique."),
       L("「着地してすぐにA」です。<br>少し難しいですが、やってみましょう。",
         "'A immediately after landing'. <br>It's a little difficult, <br>but let's do it.")},
      L("ジャンプ後、着地した直後に A ボタンで技を出そう！",
        "After jumping, let's use the A button immediately after landing!"),
      &aliasIs<&actions::ActionAliases::isContainedLandAttack>,
      nullptr});
  // PHASE_10
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("完璧です！<br>次は、フィニッシュスキルです。", "It is perfect!<br>Next is the finish skill."),
       L("敵を何度か攻撃すると、<br>疲れて前屈みになります。<br>この状態を「怯み状態」と呼びます。",
         "If you attack the enemy several times, <br>you will get tired and lean forward.<br>This state is "
         "called the 'frightened state'."),
       L("この時、敵の近くで A や B "
         "を押すと、<br>フィニッシュスキルを出すことができ、<br>敵を遠くまで吹き飛ばすような<br>"
         "強力な技が出せます。",
         "At this time, <br>if you press A or B near the enemy, <br>you can use the finish skill, <br>and "
         "you can use a powerful technique <br>that blows the enemy far away.")},
      L("怯んだ敵の近くで技を出してみよう！", "Let's perform a technique near the frightened enemy!"),
      &aliasIs<&isFinish>,
      &bentEnemiesEmptyGauge});
  // PHASE_11
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("よくできました！<br>以上が基本的な操作です。", "Good job! <br>The above is the basic operation."),
       L("これまでの操作をまとめると、<br>このようになります",
         "Here is a summary <br>of the operations so far."),
       L("POP01", "POP01"),
       L("次に、画面の表示を見ていきます。", "Next, let's look at the display on the screen."),
       L("POP02", "POP02"), L("POP03", "POP03"),
       L("今回は、__SP_FINISH_A_OR_B__の必殺技ゲージが溜まっているので、<br>"
         "敵の近くに行って、技を出してみましょう",
         "This time, <br>the __SP_FINISH_A_OR_B__'s Special Move gauge is accumulated, <br>so let's go near "
         "the enemy <br>and perform the move.")},
      L("__SP_FINISH_A_OR_B__ の必殺技を出してみよう！(怯んだ敵の近くで__SP_FINISH_A_OR_B_ONLY_AB__)",
        "Let's put out __SP_FINISH_A_OR_B__'s special move! (__SP_FINISH_A_OR_B_ONLY_AB__ near a frightened "
        "enemy)"),
      &specialFinish,
      &bentEnemiesFullGauge});
  // PHASE_50_TUTORIALSTAGECLEARD
  rows.push_back(TutorialPhaseRow{
      {L("##########", "##########"),
       L("いい感じです！<br>次は、画面下側の説明です。",
         "Good!<br>The following is the explanation <br>at the bottom of the screen."),
       L("POP04", "POP04"), L("POP05", "POP05"),
       L("戦闘画面の説明は以上になります。<br>敵を倒して、右に進んで<br>ダンジョンクリアしましょう。",
         "That is all for the explanation <br>of the battle screen.<br>Defeat your enemies <br>and move to "
         "the right to clear the dungeon.")},
      L("敵を倒して、右に進んでダンジョンクリアしましょう",
        "Defeat your enemies and move to the right to clear the dungeon,"),
      &stageClearedOnResult,
      &noEnemyPlus});
  // PHASE_51_GO_POWERUP
  rows.push_back(TutorialPhaseRow{
      {L("##########################################", "##########################################"),
       L("戦闘お疲れ様でした。<br>手に入れたアイテムなどを<br>この画面から確認できます！",
         "Thank you for the battle. <br>You can check the items <br>you got from this screen! ."),
       L("POP06", "POP06"),
       L("今回はスキル「__SKILL__」の<br>プレートを落としてくれたようです。<br>早速使ってみましょう。",
         "It seems that he dropped the plate <br>of the skill '__SKILL__' this time. <br>Let's use it "
         "immediately."),
       L("メインメニューからキャラクターを選択し、<br>「パワーアップ合成」してみましょう",
         "Select a character from the main menu <br>and try 'Power-up Synthesis'")},
      L("パワーアップ合成画面に行ってみよう(メインメニュー>キャラクター>パワーアップ合成)",
        "Let's go to the power-up composition screen (Main menu> Character> Power-up Mix)"),
      &onPage<&RPT::CHAR_POWER_UP>,
      nullptr});
  // PHASE_52_POWERUP
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("この画面で、先ほど手に入れた<br>「__SKILL__」のプレートを選択し、<br>合成してみましょう。",
         "On this screen, <br>select the '__SKILL__' plate <br>you got earlier and let's mix it.")},
      L("キャラクターに「__SKILL__」を合成してみよう", "Let's mix '__SKILL__' with the character,"),
      &learnedTheTutorialSkill,
      nullptr});
  // PHASE_53_GO_SKILLEDIT
  rows.push_back(
      TutorialPhaseRow{{L("#######", "#######"),
                        L("よくできました！<br>次に、スキル編集画面から<br>スキルを設定してみましょう",
                          "Good job!<br>Next, let's set the skill <br>from the skill edit screen")},
                       L("スキル編集画面に行ってみよう(メインメニュー>キャラクター>スキル編集)",
                         "Let's go to the skill edit screen (Main Menu> Character> Skill Edit)"),
                       &onPage<&RPT::SKILL_EDIT>,
                       nullptr});
  // PHASE_54_SKILLEDIT
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("左側に、現在使用している技、<br>右側に使える技セットが表示されています。",
         "The technique currently used <br>is displayed on the left side, <br>and the technique set that can "
         "be used <br>is displayed on the right side."),
       L("今回覚えた「__SKILL__」を<br>コマンド「FA」に設定してみましょう",
         "Let's set the '__SKILL__' <br>we learned this time <br>to the command 'FA'."),
       L("左側の技コマンドから「FA」を、<br>右側から「__SKILL__」を選び、<br>「つかう」ボタンを押します。",
         "Select 'FA' from the technique command <br>on the left side <br>and '__SKILL__' from the right "
         "side, <br>and press the 'Use' button.")},
      L("FAに__SKILL__を設定しましょう", "Let's set the __SKILL__ in FA"),
      &tutorialSkillAtFinishA,
      nullptr});
  // PHASE_55_GO_LOTTERY
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("よくできました！<br>おっと、どうやらさっきの戦闘で、<br>エレメントが5つになったようです。",
         "Good job!<br>Oops, it seems that <br>there are 5 elements <br>in the previous battle."),
       L("エレメント5つで、<br>「レアくじ」を引くことができます。",
         "With 5 elements, you can draw a 'rare lottery'."),
       L("レアくじでは、<br>限定のキャラやスキルが<br>手に入ることがありますので、",
         "In the rare lottery, <br>you may get limited characters and skills,"),
       L("早速一度引いてみましょう。", "so let's draw it once."),
       L("メインメニューから「くじ引き」を選択します", "Select 'Lottery' from the main menu")},
      L("くじ引き画面に行ってみよう(メインメニュー>くじ引き)",
        "Let's go to the lottery screen (Main Menu> Lottery"),
      &onPage<&RPT::LOTTERY_SELECT>,
      nullptr});
  // PHASE_56_LOTTERY
  rows.push_back(TutorialPhaseRow{
      {L("#######", "#######"),
       L("くじには、レアくじ、フレンドくじと、<br>3種類のチケットを使うくじがあります",
         "There are three types of lottery: <br>rare lottery, friend lottery, <br>and lottery that uses 3 "
         "types of tickets."),
       L("レアくじは、<br>エレメント5個でキャラクターや<br>レアなスキルが手に入る くじ です。",
         "Rare lottery is a lottery <br>where you can get characters <br>and rare skills with 5 elements."),
       L("フレンドくじは、<br>フレンドポイント200ptで<br>引くことのできるお手軽な くじ です。",
         "Friend lottery is a handy lottery <br>that can be drawn with <br>200pt of friend points."),
       L("早速レアくじを引いてみましょう", "Let's draw a rare lottery immediately")},
      L("レアくじを引いてみよう", "Let's draw a rare lottery"),
      &drewARareLotteryOnMainMenu,
      nullptr});
  // PHASE_57
  rows.push_back(
      TutorialPhaseRow{{L("#######", "#######"),
                        L("お疲れさまでした！<br>これでチュートリアルは終了になります。",
                          "Thank you for your hard work! <br>This concludes the tutorial."),
                        L("わからないことがありましたら、<br>公式ホームページをご覧ください。",
                          "If you have any questions, <br>please see the official website."),
                        L("メインメニューの<br>「その他 > 公式ホームページ」<br>から行くことができます",
                          "You can go from <br>'Other> Official Website' <br>in the main menu"),
                        L("それでは、お楽しみください！", "Have fun!")},
                       L("", ""),
                       &always,
                       nullptr});
  // PHASE_99_ALLDONE
  rows.push_back(TutorialPhaseRow{{}, L("チュートリアル終了", "Tutorial end"), &never, nullptr});
  // The number of rows is not compared with kTutorialPhaseCount here, as reserve sets room and not
  // a size. A row missing in the middle shifts every later phase onto its neighbour's texts and
  // condition, and only the last ordinal then fails in row().
  return rows;
}

}  // namespace

// The rows stay in place once built, so callers may keep references into them. The manager relies
// on this: it tells by the address of a raw text whether its filled-in copy still fits.
const TutorialPhaseRow& TutorialPhases::row(const TutorialPhase& phase) {
  // Built once, on first use, and never changed: the same texts for every boot.
  static const std::vector<TutorialPhaseRow> rows = makeRows();
  // at() throws std::out_of_range for an ordinal without a row; a negative one becomes a huge
  // index in the cast and throws too. The manager calls this outside the try around its action, so
  // the exception would leave onUpdate.
  return rows.at(static_cast<std::size_t>(phase.ordinal()));
}

namespace {
// Looked up through the current boot at each call and not kept in a static as the rows are, so a
// new boot has a chain of its own that createChain has to fill.
TutorialChain& chain() {
  return core::PerBoot::current().get<TutorialChain>();
}
}  // namespace

// Has to run in a boot before nextPhase is asked; the manager does so in onStart. Running it again
// writes the same values, because the first phase's number is only read and each later one is
// computed from it.
void TutorialPhases::createChain() {
  TutorialChain& c = chain();
  const auto phases = TutorialPhase::values();
  if (phases.size() != static_cast<std::size_t>(kTutorialPhaseCount))
    throw std::logic_error("the tutorial chain's size does not match its phases");
  const TutorialPhase* previous = nullptr;
  for (const TutorialPhase* phase : phases) {
    // The first phase has nothing before it, so its number keeps the value the chain starts with.
    // In the first step nextPhase of PHASE_00 becomes PHASE_01, and the number of PHASE_01 is that
    // of PHASE_00 plus 1.
    if (previous) {
      c.nextPhase[static_cast<std::size_t>(previous->ordinal())] = phase;
      c.phaseNum[static_cast<std::size_t>(phase->ordinal())] =
          c.phaseNum[static_cast<std::size_t>(previous->ordinal())] + 1;
    }
    previous = phase;
  }
}

std::int32_t TutorialPhases::phaseNum(const TutorialPhase& phase) {
  return chain().phaseNum[static_cast<std::size_t>(phase.ordinal())];
}

// createChain writes no successor for the last phase, so that entry keeps its initial value; the
// manager moves on only when the result is not null.
const TutorialPhase* TutorialPhases::nextPhase(const TutorialPhase& phase) {
  return chain().nextPhase[static_cast<std::size_t>(phase.ordinal())];
}

}  // namespace Pages
