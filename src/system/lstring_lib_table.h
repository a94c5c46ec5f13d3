#pragma once
// The rows of the shared interface text table, in their fixed order: the
// member's name, then its Japanese and English text. Screens key their text
// widgets by these names, so a name is never changed once screens use it; the
// order is the order of values() and of ordinal().
//
// Texts carry the text widgets' markup as they are shown: "<br>" breaks a line
// (the L_ labels are vertical, one character per line), "<color=#RGB>" or
// "<color=#RRGGBB>" ... "</color>" colours a run, and ideographic spaces
// indent the continuation lines of help panels. Figures inside a text (a
// date, a count) are the sample values the authored screen is laid out with.
//
// Kept out of clang-format: one row per line reads and diffs best.

// clang-format off
#define VOP_LSTRING_LIB_MEMBERS(X) \
  X(LAST_LOGIN_09102020_0919, "最終ログイン: 2020年09月10日 09:19", "Last login: 09/10/2020 09:19") \
  X(BEST_RECORD, "最高記録", "Best Record") \
  X(TO_TRANSFER_DATA_TO_ANOTHER_DEVICE, "★ 他端末へのデータの移行には、<br>　 事前に「引継ぎコード」の発行が必要となります。<br>　 引継ぎコード発行のための、パスワードを登録してください。", "★ To transfer data to another device, <br>it is necessary to get a 'transfer code' in advance. <br>Please register the password for getting the transfer code.") \
  X(YOU_CAN_REARRANGE, "プラスの振り分けを組み替えることができます", "You can rearrange how your Plus points are allocated.") \
  X(DONE, "完了", "Done") \
  X(POWER_UP, "合成", "Power UP") \
  X(POWER_UP_, "合成する", "Power UP") \
  X(COINS_REQUIRED_FOR_POWER_UP, "合成に必要なコイン", "Coins Required to Power Up") \
  X(ITEM_LIST_, "アイテムリスト", "Items") \
  X(MIX_CONFIRM, "合成確認へ", "Mix Confirm") \
  X(NUMBER_OF_SIMULTANEOUS_FIGHTERS, "同時出撃数", "Fighters at Once") \
  X(NAME_, "名前: ", "Name: ") \
  X(NONPARTICIPATION, "不参加", "Sit Out") \
  X(GO, "出撃", "Go!") \
  X(DEFEATED_BOSS, "撃破したボス", "Bosses Defeated") \
  X(DO_NOT_DRAW, "引かない", "Don't Draw") \
  X(DATA_TRANSFER, "アカウント引継ぎ", "Account Transfer") \
  X(ACCOUNT_TRANSFER, "アカウント引継ぎ", "Account Transfer") \
  X(TRANSFER_CODE, "引継ぎコード", "Transfer Code") \
  X(BE_SURE_TO_MAKE_A_NOTE_OF_THE_TRANSFER, "※ 引継ぎコードとパスワードは、<br>　 必ずメモなどに控えておいてください。", "* Be sure to make a note of your transfer code and password.") \
  X(GOT_A_TRANSFER_CODE, "引継ぎコードを発行しました", "Your transfer code has been issued.") \
  X(TRANSFER_SETTING, "引継ぎ設定", "Transfer Setting") \
  X(REMOVE, "外す", "Remove") \
  X(NORMAL_SKILL, "通常スキル", "Normal Skill") \
  X(TOTAL, "合計", "Total") \
  X(TITLE_PAGE, " タイトル画面へ", " Title Page") \
  X(SPEED, "スピード", "Speed") \
  X(SPEED_, "素早さ", "Agility") \
  X(UNTIL_THE_NEXT_LV_45883_EXP, "次のLvまで 45883 EXP", "Until the next Lv 45883 EXP") \
  X(UNTIL_THE_NEXT_BONUS_, "次のボーナスまで あと", "Next bonus in") \
  X(SELECT_A_CHARACTER_TO_PARTICIPATE, "参加するキャラクターを選んでください", "Choose the characters to join the fight.") \
  X(FIGHT_START, "戦闘開始", "Start Fight") \
  X(CURRENTLY_OWNS_100, "(現在<color=#FFA>100個</color>所持)", "(Currently owns 100)") \
  X(CONFIGURATION, "設定", "Settings") \
  X(RETRY, "リトライ", "Retry") \
  X(UP_TO_1345, "/ 最大 1345", "/ Up to 1345") \
  X(PLEASE_ENTER_1_TO_12_CHARACTERS, "1~12文字で入力してください", "Please enter 1 to 12 characters") \
  X(PLEASE_ENTER_1_TO_30_CHARACTERS, "1~30文字で入力してください", "Please enter 1 to 30 characters") \
  X(REWARD, "報酬", "Reward") \
  X(DEFENSE, "防御力", "Defense") \
  X(DEFENSE_, "防御", "DEF") \
  X(PAID_1_FREE_2, "3  (有償: 1   無償: 2)", "3 (Paid: 1  Free: 2)") \
  X(DO_NOT_APPLY, "申請しない", "Don't Send") \
  X(APPLY, "申請する", "Send Request") \
  X(WATER_ATTRIBUTE_PROBABILITY_IS_INCREASING, "水属性の当選確率アップ中！", "Water attribute odds up!") \
  X(STRONG_ARIA_ADVENT, "強いアリア降臨", "Strong Aria Advent") \
  X(STRENGTHENING_POINTS, "強化ポイント", "Enhancement Points") \
  X(PLEASE_ENTER_8_TO_12, "8~12文字の英数字で入力してください", "Please enter 8 to 12 alphanumeric characters") \
  X(AFTER_CLEARING_THE_VIDEO, "※ クリア後に動画が流れます", "* The video plays after you clear the course.") \
  X(YOU_CAN_TAKE_THE_ACQUIRED_ITEMS, "獲得したアイテムを持ち帰ることができます", "You can take home the items you've earned.") \
  X(RETURN, "戻る", "Back") \
  X(BADGE_EDIT_SCREEN, "<color=#FFAA00>バッジ編集画面</color><br><br>★ 右のバッジ一覧から、<br>　 セットしたいバッジを選び<br>　 「セット」ボタンを<br>　 タップしてください。<br><br>★ セットできるバッジは、<br>　 コストの合計が上限を<br>　 超えない範囲までです", "<color=#FFAA00>Badge Edit Page</color><br><br>★ From the badge list on the right, select the badge you want and tap the 'Set' button.<br><br>★ You can set badges as long as their total cost stays within the limit") \
  X(THE_CURRENTLY_SET_ITEMS_WILL_BE_RELEASED, "現在セットされているアイテムは解除されます", "The items currently set will be cleared.") \
  X(ITEM_SALE_SCREEN, "<color=#FFAA00>アイテム一覧・売却画面</color><br><br>★ 右のアイテムリストから、<br>　 売りたいアイテムを選び<br>　 「売却確認へ」ボタンを<br>　 タップしてください。<br><br>★ アイテムを長押しすると、<br>　 詳細を確認できます", "<color=#FFAA00>Item List/Sale Page</color><br><br>★ From the item list on the right, select the item you want to sell and tap the 'Sell Confirm' button.<br><br>★ Hold down the item to check the details") \
  X(POWERUP_COMPOSITE_SCREEN, "<color=#FFAA00>パワーアップ合成画面</color><br><br>★ 右のアイテムリストから、<br>　 合成したいアイテムを選び<br>　 「合成確認へ」ボタンを<br>　 タップしてください。<br><br>★ 食べ物で経験値、<br>　 プラスジュエルでプラス、<br>　 スキルプレートでスキルが<br>　 パワーアップします", "<color=#FFAA00>Power-up Mix Page</color><br><br>★ From the item list on the right, select the items you want to mix and tap the 'Mix Confirm' button.<br><br>★ Food raises experience, plus jewels add Plus points and skill plates power up skills") \
  X(PLUS_REARRANGEMENT_SCREEN, "<color=#FFAA00>プラス組み替え画面</color><br><br>★ キャラクターに振り分けた<br>　 プラスを組み替えることが<br>　 できます。<br><br>★ 組み替えにはコインが<br>　 必要です", "<color=#FFAA00>Plus Recombination Page</color><br><br>★ You can rearrange the Plus points allocated to this character.<br><br>★ Rearranging costs coins") \
  X(POSSESSION_CHARACTER, "所持キャラクター", "Owned Characters") \
  X(POSSESSION_CHARACTER_, "所持キャラ", "Characters Owned") \
  X(POSSESSION_CHARACTER_RANKING, "所持キャラクターランキング", "Your Characters' Rankings") \
  X(POSSESSION_BADGE_LIST, "所持バッジ一覧", "Owned Badges") \
  X(OWNING_USER, "所持ユーザー", "Owners") \
  X(BOSS_ARIA, "ボス: アリア", "Boss: Aria") \
  X(BOX_EXPANSION, "BOX拡張", "Box Expansion") \
  X(FRIEND_EXPANSION, "フレンド拡張", "Friend Expansion") \
  X(LATER, "あとで", "Later") \
  X(YOUR_RANKING, "あなたの順位", "Your Ranking") \
  X(UNDO, "元に戻す", "Undo") \
  X(KUMITE, "組み手", "Challenge") \
  X(RECOMBINED, "組み替えました", "Rearranged!") \
  X(COINS_REQUIRED_FOR_REARRANGEMENT, "組み替えに必要なコイン", "Coins Required to Rearrange") \
  X(STATUS_AFTER_REARRANGEMENT, "組み替え後のステータス", "Status After Rearranging") \
  X(BATTLE_WITH_EREMEN, "ヴォプファイト", "Vop-Fight") \
  X(LIGHT_ATTRIBUTE_PROBABILITY_IS_INCREASING, "光属性の当選確率アップ中！", "Shine attribute odds up!") \
  X(J_JUMP_L_LANDING_F_DECISIVE_SKILL, "J: ジャンプ<br>L: 着地<br>F: 決め技", "J: Jump <br>L: Landing <br>F: Finish Skill") \
  X(RANDOM, "ランダム", "Random") \
  X(NOTICE, "お知らせ", "Notice") \
  X(THERE_IS_NO_NOTIFICATION, "お知らせはありません", "There are no notices.") \
  X(LOTTERY_CANNOT_BE_DRAWN_OFFLINE, "くじは、オフラインでは<br>引くことができません。<br>インターネットに接続して、<br>もう一度お試しください", "Lottery cannot be drawn offline. Please connect to the internet and try again") \
  X(TOLMAC_OFFICIAL_STRONG_ARIA, "Tolmac公式<br>強いアリア", "Tolmac Official Strong Aria") \
  X(TOLMAC_OFFICIAL_CHARACTER, "Tolmac公式の<br>キャラクター", "Tolmac official character") \
  X(MAGIC, "魔法", "Magic") \
  X(MAGIC_, "魔法力", "Magic Power") \
  X(MAGIC_DEFENSE, "魔法防御力", "Magic Defense") \
  X(MAGIC_DEFENSE_INCREASED_BY_10, "魔法防御が <color=#FA0>10</color> 上昇します", "Increases Magic Defense by <color=#FA0>10</color>") \
  X(MAGIC_DEFENSE_UP_BADGE, "魔法防御アップバッジ", "Magic-Defence UP Badge") \
  X(MAGIC_DEFENSE_, "魔法防御", "M-DEF") \
  X(TEST_YOUR_SKILLS, "腕試し", "Test Your Skills") \
  X(TEST_YOUR_SKILLS_CHARACTER_SELECTION, "腕試しキャラクター選択", "Test Your Skills: Character Selection") \
  X(DO_NOT_DO, "しない", "Don't") \
  X(REMAINDER, "残り", "Remaining") \
  X(USE, "つかう", "Use") \
  X(A_STRONG_ARIA_IS_COMING_FROM, "つよいアリア降臨中！<br>クエスト画面のイベントバトルから挑戦できます", "The Strong Aria is coming!<br>Take up the challenge from Event Battle on the quest screen.") \
  X(FIRE_ATTRIBUTE_PROBABILITY_IS_INCREASING, "火属性の当選確率アップ中！", "Fire attribute odds up!") \
  X(REMOVE_, "はずす", "Unequip") \
  X(A_WORD_OF_GREETING, "ひとこと", "Greeting") \
  X(I_GOT_IT_IT_WILL_BE_SENT_TO_THE_INBOX, "ゲットしました！<br>受信ボックスに送られます", "You got it!<br>It will be sent to your inbox.") \
  X(YOU_GOT_IT, "ゲットしました！", "You got it!") \
  X(ITEMS_EARNED, "獲得アイテム", "Items Earned") \
  X(ACQUIRED_CHARACTERS_ITEMS, "獲得したキャラクター・アイテム", "Characters & Items Obtained") \
  X(EARNED_COINS, "獲得コイン", "Coins Earned") \
  X(EARNED_COINS_, "獲得したコイン", "Earned Coins") \
  X(EARNED_FRIEND_POINTS, "獲得フレンドポイント", "Friend Points Earned") \
  X(NUMBER_OF_ACQUISITIONS_1000200, "獲得数: 1000200", "Number of acquisitions: 1000200") \
  X(EXPERIENCE_EARNED, "獲得経験値", "EXP Earned") \
  X(PRESS_AND_HOLD_TO_EDIT_BADGE, "長押しでバッジ編集", "Press and hold to edit badges") \
  X(SKILLS_TO_CHOOSE, "選べるスキル", "Skills to Choose From") \
  X(DECISION, "決定", "Confirm") \
  X(REGISTRATION, "登録", "Register") \
  X(DO_YOU_WANT_TO_REGISTER, "登録しますか？", "Do you want to register?") \
  X(I_COULDNT_REGISTER_PLEASE_CHECK, "登録できませんでした。<br>入力内容をご確認ください", "Registration failed.<br>Please check what you entered.") \
  X(CAN_BE_USED, "使用可能", "Available") \
  X(IN_USE, "使用中", "In Use") \
  X(SPECIAL_SKILL_IN_USE, "使用中の必殺スキル", "Special Skill in Use") \
  X(NORMAL_SKILLS_IN_USE, "使用中の通常スキル", "Normal Skills in Use") \
  X(DEFEATED_0, "撃破数: 0", "Defeated: 0") \
  X(NUMBER_OF_DEFEATS, "撃破数", "Defeats") \
  X(START_OVER, "最初からやり直す", "Start Over") \
  X(SUPER_CLASS, "超級", "Very Hard") \
  X(IS_IT_OK, "よろしいですか？", "Is that OK?") \
  X(THANK_YOU, "ありがとうございます！", "Thank you!") \
  X(NICE_TO_MEET_YOU, "はじめまして！よろしくお願いします！", "Nice to meet you! Let's have fun!") \
  X(CLOSE, "閉じる", "Close") \
  X(DO_NOT_LOOK, "見ない", "Skip") \
  X(REMAINING_16_BODIES_IN_TOTAL, "残り3 /全16体", "3 remaining / 16 bodies in total") \
  X(TO_SEE, "見る", "Watch") \
  X(DONE_, "完了しました", "Completed") \
  X(RESUME, "再開", "Resume") \
  X(HIERARCHY, "階層", "Floor") \
  X(PRESS_AND_HOLD_TO_EDIT_SKILL_, "長押しでスキル編集", "Press and hold to edit skills") \
  X(DRAW_PLEASE_CHOOSE_A_ROPE, "くじを引きます！<br>ひもを1本選んでください", "Time to draw!<br>Choose a rope.") \
  X(ADD, "追加", "Add") \
  X(THE_ITEM_IS_FULL, "アイテムがいっぱいです", "Your item box is full.") \
  X(THE_FRIEND_IS_FULL, "フレンドがいっぱいです", "Your friend list is full.") \
  X(SYNTHESIZE_AND_SELL_ITEMS_OR_EXPAND, "アイテムを合成・売却するか、<br>アイテムBOXを拡張してください", "Mix or sell some items,<br>or expand your item box.") \
  X(ITEM_LIST, "アイテム一覧", "Item List") \
  X(EVENT_BATTLE, "イベントバトル", "Event Battle") \
  X(ELEMENT_X_3, "エレメント×3", "Element x3") \
  X(CONTINUE_WITH_ONE_ELEMENT, "エレメント1個で<br>コンティニューします", "Continue with<br>one element") \
  X(ELEMENT, "エレメント", "Elements") \
  X(YOU_CAN_DRAW_ONCE_WITH_5_ELEMENTS, "エレメント 5つで1回引けます", "You can draw once with 5 elements") \
  X(YOU_CAN_GET_3_ELEMENTS, "エレメントが3個もらえます", "You can get 3 elements") \
  X(HELPER_SELECTION, "助っ人選択", "Choose a Helper") \
  X(SELECT_A_HELPER_PRESS_THE_FRIEND, "助っ人を選んでください。<br>戦闘中にフレンドボタンを押すと、<br>助っ人が参戦します", "Choose a helper.<br>Press the Friend button during the fight<br>to call your helper in.") \
  X(GACHA, "ガチャ", "Gacha") \
  X(LOADING, "ロード中...", "Loading...") \
  X(KICK, "キック", "Kick") \
  X(KICK_, "キック力", "Kick Power") \
  X(CHARACTER, "キャラクター", "Character") \
  X(CHARACTER_LIST, "キャラクター一覧", "Character List") \
  X(CHARACTER_SELECTION, "キャラクター選択", "Character Selection") \
  X(RANKING_BY_CHARACTER, "キャラクター別ランキング", "Ranking by Character") \
  X(CANCEL, "キャンセル", "Cancel") \
  X(QUEST, "クエスト", "Quest") \
  X(CLEARED, "クリア済み", "Cleared") \
  X(COINS, "コイン", "Coins") \
  X(COST, "コスト", "Cost") \
  X(COPY, "コピー", "Copy") \
  X(CONTINUE, "コンティニュー", "Continue") \
  X(DO_YOU_WANT_TO_CONTINUE, "コンティニューしますか？", "Do you want to continue?") \
  X(CONFIG, "コンフィグ", "Config") \
  X(GET_OUT_OF_THE_COURSE_TAKE_YOUR_GAINS_HOME, "コースを抜けて、<br>獲得したものを持ち帰ります", "Leave the course<br>and take your gains home.") \
  X(SUB_01, "サブ01", "Sub 01") \
  X(SUB_02, "サブ02", "Sub 02") \
  X(SUB_03, "サブ03", "Sub 03") \
  X(SKILL, "スキル", "Skill") \
  X(YOU_WILL_BE_ABLE_TO_USE_THE_SKILL, "スキルが使えるようになります", "You will be able to use the skill.") \
  X(SKILL_EDITING, "スキル編集", "Skill Editing") \
  X(SKILL_EDIT_SCREEN, "<color=#FFAA00>スキル編集画面</color><br><br>★ 左側の技コマンドから、<br>　 スキルを設定したい<br>　 コマンドを選んでください。<br><br>★ 右側のスキル一覧から<br>　 スキルを選び、<br>　 「つかう」ボタンで<br>　 設定します", "<color=#FFAA00>Skill Edit Page</color><br><br>★ On the left, select the technique command you want to set.<br><br>★ Then choose a skill from the list on the right and tap 'Use' to set it") \
  X(IT_BECAME_A_STAR_RANK_, "スターランクが上がりました！", "Your star rank went up!") \
  X(STATUS, "ステータス", "Status") \
  X(SET, "セット", "Set") \
  X(BADGE_SET, "バッジセット", "Set Badge") \
  X(DO_NOT_PARTICIPATE_IN_THE_WAR, "参戦しない", "Don't Join") \
  X(SPECIAL_SKILL, "必殺スキル", "Special Skill") \
  X(REQUIRED_COST_100, "必要Cost: 100", "Required Cost: 100") \
  X(DATA, "データ", "Data") \
  X(DARKNESS_ATTRIBUTE_PROBABILITY_IS_INCREASING, "闇属性の当選確率アップ中！", "Dark attribute odds up!") \
  X(HOW_TO_OPERATE_A_A_BUTTON_B_B_BUTTON_D_DASH, "操作方法<br>A: Aボタン<br>B: Bボタン<br>D: ダッシュ", "Controls<br>A: A button<br>B: B button<br>D: dash") \
  X(TOTAL_NUMBER_OF_DEFEATS, "累計撃破数", "Total Defeats") \
  X(BADGE, "バッジ", "Badge") \
  X(BADGE_EDITING, "バッジ編集", "Badge Editing") \
  X(VIRTUAL_BUTTON_KEYBOARD_BUTTON, "バーチャルボタン / キーボードボタン", "Virtual Button / Keyboard Button") \
  X(PASSWORD, "パスワード", "Password") \
  X(REENTER_PASSWORD, "パスワード(再入力)", "Re-enter Password") \
  X(POWERUP_SYNTHESIS, "パワーアップ合成", "Power-up Mix") \
  X(PUNCH, "パンチ", "Punch") \
  X(PUNCH_, "パンチ力", "Punch Power") \
  X(PARTY, "パーティ", "Party") \
  X(REMOVE_FROM_PARTY, "パーティから外す", "Remove from Party") \
  X(ADD_TO_PARTY, "パーティに入れる", "Add to Party") \
  X(PARTY_EDITING, "パーティ編集", "Party Editing") \
  X(SMALL_FISH_KUMITE, "組み手", "Challenge") \
  X(ITEMS_IN_THE_FIELD_WILL_BE_OBTAINED, "※ フィールドに残ったアイテムも獲得できます", "* Items left on the field will be collected too.") \
  X(FLARE, "フレア", "Flare") \
  X(FLAID, "フレイド", "Flade") \
  X(FRIEND, "フレンド", "Friend") \
  X(FRIEND_LOTTERY, "フレンドくじ", "Friend Lottery") \
  X(FRIEND_CHARACTER, "フレンドのキャラクター", "Friend's Character") \
  X(JOIN_A_FRIENDS_CHARACTER, "フレンドのキャラクターを参戦させる", "Bring in a friend's character") \
  X(ALLOWS_YOUR_FRIENDS_CHARACTER_TO, "フレンドのキャラクターを<br>助っ人として参戦させることができます", "Lets your friend's character<br>join the fight as a helper.") \
  X(FRIEND_POINTS_CAN_BE_CLOSED_ONCE, "フレンドポイント 200pt で1回引けます", "Friend points can be closed once with 200pt") \
  X(DO_YOU_WANT_TO_APPLY_FOR_A_FRIEND, "フレンド申請しますか？", "Send a friend request?") \
  X(FRIEND_APPLY, "フレンド申請する", "Send Friend Request") \
  X(IN_THE_VIDEO, "動画で", "With a video") \
  X(WATCH_THE_VIDEO_AND_CONTINUE, "動画を見て<br>コンティニュー", "Watch a video<br>and continue") \
  X(WATCH_THE_VIDEO_AND_GET_THE_ITEM_, "動画を見てアイテムをゲットしよう！", "Watch a video to get an item!") \
  X(WATCH_THE_VIDEO_AND_CONTINUE_, "動画を見てコンティニューしますか？", "Watch a video to continue?") \
  X(NOT_ENOUGH_PLUS, "プラスが足りません", "Not enough Plus points.") \
  X(PLUS_ALLOCATION, "プラス振り分け", "Plus Allocation") \
  X(PROFILE, "プロフィール", "Profile") \
  X(A_HIGHSPEED_PUNCH_THREE_TIMES, "高速パンチを3回繰り出します", "Throws a high-speed punch three times.") \
  X(MAIN_MENU, "メインメニュー", "Main Menu") \
  X(MENU, "メニュー", "Menu") \
  X(BACK_TO_MENU, "メニューへ戻る", "Back to Menu") \
  X(RETURN_TO_THE_MENU_SCREEN, "メニュー画面に戻る", "Return to the Menu Screen") \
  X(DO_YOU_WANT_TO_RETURN_TO_THE_MENU_SCREEN, "メニュー画面に戻りますか？", "Return to the menu screen?") \
  X(DAILY_COIN_EARNED_RANKING, "デイリー獲得コインランキング", "Daily Coins Earned Ranking") \
  X(USER_RANKING, "ユーザーランキング", "User Ranking") \
  X(CHANGE_USER_NAME, "ユーザー名変更", "Change User Name") \
  X(EDIT, "編集", "Edit") \
  X(THERE_IS_NO_RANKING_INFORMATION_, "ランキング情報がありません", "There is no ranking information yet.") \
  X(I_CANT_GET_THE_RANKING_INFORMATION_, "ランキング情報を取得できませんでした。<br>通信状況をご確認ください", "Couldn't get the ranking information.<br>Please check your connection.") \
  X(RANK, "ランク", "Rank") \
  X(LEADER, "リーダー", "Leader") \
  X(MY_CHARACTER, "マイキャラクター", "My Character") \
  X(NATURAL_ATTRIBUTE_PROBABILITY_IS, "自然属性の当選確率アップ中！", "Nature attribute odds up!") \
  X(RARE_LOTTERY, "レアくじ", "Rare Lottery") \
  X(RARE_LOTTERY_CHARACTER_PROBABILITY, "レアくじ キャラクター当選確率", "Rare Lottery: Character Odds") \
  X(CHARACTER_PROBABILITY, "キャラクター当選確率", "Character Odds") \
  X(LOGIN_BONUS, "ログインボーナス", "Login Bonus") \
  X(LOGIN_BONUSES_CANNOT_BE_RECEIVED, "ログインボーナスを受け取れませんでした。<br>インターネットに接続して、<br>もう一度お試しください", "Login bonuses cannot be received. Please connect to the internet and try again.") \
  X(LOGIN_DAYS, "ログイン日数", "Login Days") \
  X(SALE, "売却", "Sale") \
  X(ITEM_LIST_SALE, "アイテム一覧・売却", "Item List/Sale") \
  X(SELL, "売却する", "Sell") \
  X(ITEM_LIST_FOR_SALE, "売却アイテム一覧", "Items to Sell") \
  X(COINS_AFTER_SALE, "売却後のコイン", "Coins After Sale") \
  X(TO_CONFIRMATION_OF_SALE, "売却確認へ", "Sell Confirm") \
  X(YOU_CAN_SELECT_AND_SET_THE_BADGE, "バッジを選んでセットできます", "Select a badge to set it.") \
  X(VOLUME_SETTING, "音量設定", "Volume Settings") \
  X(LIGHTNING_ATTRIBUTE_PROBABILITY, "雷属性の当選確率アップ中！", "Thunder attribute odds up!") \
  X(CURRENT_COIN, "現在のコイン", "Current Coins") \
  X(CURRENT_COST, "現在のコスト", "Current Cost") \
  X(THERE_ARE_NO_EVENT_COMPETITIONS, "現在開催中のイベントバトルはありません", "There are no event battles running right now.") \
  X(FRIEND_EMPTY, "フレンドがいません", "No friends yet.") \
  X(FRIEND_REQUEST_EMPTY, "フレンド申請はありません", "No friend requests.") \
  X(INBOX_EMPTY, "受信ボックスは空です", "Your inbox is empty.") \
  X(ELEM, "エレメント", "ELEM") \
  X(ALREADY, "獲得済み", "Acquired") \
  X(DO_YOU_WANT_TO_TAKE_OVER, "このアカウントを引き継ぎますか？", "Transfer this account to this device?") \
  X(TAKE_OVER, "引き継ぐ", "Transfer") \
  X(POSSESSION_CHARACTER_DATA, "所持キャラクターデータ", "Owned Character Data") \
  X(A_A_BUTTON_B_B_BUTTON_D_DASH, "A: Aボタン<br>B: Bボタン<br>D: ダッシュ", "A: A button<br>B: B button<br>D: dash") \
  X(RANDOM_SET, "ランダムセット", "Random Set") \
  X(WHICH_CHARACTER_WOULD_YOU_LIKE_TO_CHALLENGE, "どのキャラクターで挑戦しますか？", "Which character will take the challenge?") \
  X(I_COULDNT_REGISTER_PLEASE_CHECK_THE_COM, "登録できませんでした。<br>通信状況をご確認ください", "Registration failed.<br>Please check your connection.") \
  X(THE_RE_ENTERED_PASSWORD_DOES_NOT_MATCH_, "再入力したパスワードが一致しません", "The re-entered password does not match.") \
  X(PLEASE_CHECK_YOUR_INBOX, "受信ボックスをご確認ください", "Please check your inbox.") \
  X(IS_THAT_ALL_RIGHT, "これでよろしいですか？", "Is this all right?") \
  X(DO_YOU_WANT_TO_RECEIVE_IT, "受け取りますか？", "Receive it?") \
  X(I_COULDNT_TAKE_OVER_PLEASE_CHECK, "引継ぎできませんでした。<br>引継ぎコードとパスワードをご確認ください", "The transfer failed.<br>Please check your transfer code and password.") \
  X(USER_FOUND, "ユーザーが見つかりました", "User found.") \
  X(GET_THE_FIRST_CLEAR_BONUS, "初回クリアボーナス獲得！", "First Clear Bonus earned!") \
  X(GET_REWARDS, "報酬を受け取る", "Get Rewards") \
  X(TERMS_OF_SERVICE, "利用規約", "Terms of Service") \
  X(EARN_FRIEND_POINTS, "フレンドポイント獲得", "Earn Friend Points") \
  X(YES, "はい", "Yes") \
  X(NO, "いいえ", "No") \
  X(DO_NOT_CONTINUE, "コンティニューしない", "Don't Continue") \
  X(DO_YOU_AGREE, "同意しますか？", "Do you agree?") \
  X(USER_NAME_REGISTRATION, "ユーザー名登録", "Register User Name") \
  X(RECEIVE_IN_BULK, "一括受け取り", "Receive All") \
  X(RECEIVE, "受け取る", "Receive") \
  X(FRIEND_LIST, "フレンドリスト", "Friend List") \
  X(FRIEND_REQUEST, "フレンド申請", "Friend Requests") \
  X(ID_SEARCH, "ID検索", "ID Search") \
  X(APPROVE, "承認", "Approve") \
  X(REJECT, "拒否", "Reject") \
  X(SEARCH, "検索", "Search") \
  X(TO_TAKE_OVER_YOUR_ACCOUNT_YOU_WILL_NEED_TO, "★ アカウントを引き継ぐには、<br>　 「引継ぎコード」とパスワードが必要です。<br>　 前の端末で発行した引継ぎコードと、<br>　 登録したパスワードを入力してください。", "★ To take over your account, <br>you will need your 'transfer code' and password. <br>Please enter the transfer code issued on your previous device and the password you registered.") \
  X(OTHER, "その他", "Other") \
  X(CONTROLLER_TYPE, "操作タイプ", "Controller Type") \
  X(DO_YOU_WANT_TO_DECIDE, "これで決定しますか？", "Confirm this choice?") \
  X(FRIEND_SEARCH_FAILED_PLEASE, "フレンド検索に失敗しました。<br>ユーザーIDをご確認ください", "Friend search failed.<br>Please check the user ID.") \
  X(PLEASE_ENTER_THE_USER_ID_IN_NUMBERS, "ユーザーIDを数字で入力してください", "Please enter the user ID using numbers only.") \
  X(NOT_ENOUGH_FRIEND_POINTS, "フレンドポイントが足りません", "Not enough friend points.") \
  X(DO_YOU_WANT_TO_APPROVE, "承認しますか？", "Approve this request?") \
  X(SELECTED, "選択中", "Selected") \
  X(CAN_NOT_USE, "使用不可", "Unavailable") \
  X(YOU_CANT_USE_THAT_SKILL, "そのスキルは使えません", "You can't use that skill.") \
  X(BADGE_EDIT_SCREEN_YOU_CAN_SELECT, "バッジ編集画面では、<br>キャラクターにセットするバッジを<br>選ぶことができます", "On the badge edit screen,<br>you can choose the badges<br>to set on your character.") \
  X(PARTY_EDIT_SCREEN_YOU_CAN_SELECT, "パーティ編集画面では、<br>クエストに出撃するキャラクターを<br>選ぶことができます", "On the party edit screen,<br>you can choose the characters<br>who go on quests.") \
  X(L_USE_NORMAL, "使<br>用<br>中<br>の<br>通<br>常<br>ス<br>キ<br>ル", "U<br>S<br>E<br><br>N<br>O<br>R<br>M<br>A<br>L") \
  X(L_USE_SPECIAL, "使<br>用<br>中<br>の<br>必<br>殺<br>ス<br>キ<br>ル", "U<br>S<br>E<br><br>S<br>P<br>E<br>C<br>I<br>A<br>L") \
  X(L_NORMAL, "通<br>常<br>ス<br>キ<br>ル", "N<br>O<br>R<br>M<br>A<br>L") \
  X(L_SPECIAL, "必<br>殺<br>ス<br>キ<br>ル", "S<br>P<br>E<br>C<br>I<br>A<br>L") \
  X(L_YOUR_SKILLS, "所<br>持<br>ス<br>キ<br>ル", "Y<br>O<br>U<br>R<br><br>S<br>K<br>I<br>L<br>L<br>S") \
  X(HOLD_DOWN_TO_BADGE_EDIT, "→<br>長<br>押<br>し<br>で<br>バ<br>ッ<br>ジ<br>編<br>集<br>へ<br>→", "→<br>H<br>O<br>L<br>D<br> <br>D<br>O<br>W<br>N<br> <br>T<br>O<br> <br>B<br>A<br>D<br>G<br>E<br> <br>E<br>D<br>I<br>T<br>→") \
  X(HOLD_DOWN_TO_SKILL_EDIT, "→<br>長<br>押<br>し<br>で<br>ス<br>キ<br>ル<br>編<br>集<br>へ<br>→", "→<br>H<br>O<br>L<br>D<br> <br>D<br>O<br>W<br>N<br> <br>T<br>O<br> <br>S<br>K<br>I<br>L<br>L<br> <br>E<br>D<br>I<br>T<br>→") \
  X(FRIEND_APPLICATION_COMPLETED, "フレンド申請が完了しました", "Friend request sent.") \
  X(WITH_ONE_ELEMENT, "エレメント1個で", "With one element") \
  X(ITEM_BOX_EXPAN, "アイテムBOX拡張", "Expand Item Box") \
  X(FRIEND_EXPAN, "フレンド枠拡張", "Expand Friend Slots") \
  X(DATA_MENU, "データメニュー", "Data Menu") \
  X(REFUSE_FRIEND_REQUEST, "フレンド申請を拒否する", "Decline Friend Request") \
  X(DELETE_FRIEND, "フレンド削除", "Remove Friend") \
  X(DELETE_FRIEND_COMPLETE, "フレンドを削除しました", "Friend removed.") \
  X(DELETE_FRIEND_MENU, "フレンド削除メニュー", "Remove Friends") \
  X(FAILED_TO_GET_THE_RANKING, "ランキングの取得に失敗しました", "Failed to get the ranking.") \
  X(FREEBIE_ELEMENT_1ST_PLACE_5, "景品[エレメント] <color=#FAA>1位:2個</color>/<color=#FFA>2-10位:1個</color>", "[Prize Elements] <color=#FAA>1st: 2 pieces</color>/<color=#FFA>2-10th: 1 pieces</color>") \
  X(USER_RANKING_BY_CHARACTER, "キャラクター別ユーザーランキング", "User Ranking by Character") \
  X(USER_RANK_AND_TOTAL_NUMBER, "ユーザー順位 / 総人数", "User Rank / Total Players") \
  X(YOU_CAN_CHECK_THE_RANKING_BY_CHARACTER, "キャラクターごとのランキングを確認できます", "You can check the ranking for each character.") \
  X(RANKING_CONFIRMATION, "ランキング確認", "Check Rankings") \
  X(LOTTERY_SELECT, "くじ選択", "Lottery Selection") \
  X(BADGE_COMPLETED_INSTEAD, "バッジはすべて獲得済みです。<br>代わりに他のくじを引いてみましょう", "You've collected every badge!<br>Try another lottery instead.") \
  X(DRAW_YES, "引く", "Draw") \
  X(DRAW_NO, "引かない", "Don't Draw") \
  X(KEY_CONFIG, "キーコンフィグ", "Key Config") \
  X(TAP_THE_BUTTON_YOU_WANT, "設定したいボタンをタップしてください", "Tap the button you want to set.") \
  X(CONTINUE_WITHOUT_SAVING, "保存せずに続ける", "Continue Without Saving") \
  X(LOAD_THE_LATEST_DATA, "最新データを読み込む", "Load the Latest Data") \
  X(USER_DATA_UPDATE_IS_COMPLETE, "ユーザーデータの更新が完了しました", "User data update complete.") \
  X(SAVE_DATA_SEEMS_TO_BE_OLD, "【セーブデータが古いようです！】", "【Save data seems to be old!】") \
  X(DO_YOU_WANT_TO_LOAD_THE_LATEST_DATA_FROM_THE, "サーバーから最新のデータを読み込みますか？", "Do you want to load the latest data from the server?") \
  X(USER_DATA_COULD_NOT_BE_UPDATED, "ユーザーデータを更新できませんでした", "User data could not be updated.") \
  X(PLEASE_CHECK_THE_COMMUNICATION_STATUS, "通信状況をご確認ください", "Please check your connection.") \
  X(TRY_AGAIN, "再試行", "Try Again") \
  X(VIRTUAL_BUTTON, "バーチャルボタン", "Virtual Buttons") \
  X(KEYBOARD_JOYPAD, "キーボード・ジョイパッド", "Keyboard / Joypad") \
  X(AUTO, "オート", "Auto") \
  X(THE_INTRODUCED_TECHNIQUE_COMMANDS, "これまでに紹介した<br>技コマンドの一覧です", "Here are the technique commands<br>introduced so far.") \
  X(THE_GREEN_GAUGE_IS_THE_HP_GAUGE, "緑のゲージはHPゲージです。<br>0になると戦闘不能になります", "The green gauge is the HP gauge.<br>When it reaches 0, the character is knocked out.") \
  X(THIS_ICON_IS_SPECIAL_MOVE_GAUGE, "このアイコンは必殺技ゲージです。<br>ゲージが溜まると、<br>必殺技を出すことができます", "This icon is the Special Move gauge.<br>When it is full,<br>you can perform a special move.") \
  X(THE_BUTTON_ON_THE_LEFT_IS_A_BUTTON_FOR, "左のボタンは、<br>操作タイプを切り替えるボタンです。<br>バーチャルボタン、キーボード・ジョイパッド、<br>オートから選べます", "The button on the left is for<br>switching the controller type.<br>Choose from virtual buttons,<br>keyboard/joypad or auto.") \
  X(THE_BUTTON_ON_THE_RIGHT_IS_THE, "右のボタンは、<br>フレンドを呼ぶボタンです。<br>助っ人として一緒に戦ってくれます", "The button on the right<br>calls your friend,<br>who joins the fight as a helper.") \
  X(THERE_ARE_SUCH_TYPES_OF_ITEMS, "アイテムには、次のような種類があります<br><br>★ 食べ物: 経験値が上がります<br>★ プラスジュエル: ステータスにプラスが付きます<br>★ スキルプレート: スキルを覚えたり、<br>　 スキルレベルが上がったりします", "There are these types of items:<br><br>★ Food: raises experience<br>★ Plus jewels: add Plus points to a status<br>★ Skill plates: teach a skill or raise its level") \
  X(OPERATION_SWITCHING, "操作切替", "Switch Controls") \
  X(LOTTERY, "くじ引き", "Lottery") \
  X(INBOX, "受信ボックス", "Inbox") \
  X(YOU_HAVENT_GOT_THAT_BADGE_YET, "そのバッジはまだ持っていません", "You haven't got that badge yet.") \
  X(DELETE_A_FRIEND_OR_PLEASE, "フレンドを削除するか、<br>フレンド枠を拡張してください", "Please remove a friend<br>or expand your friend slots.") \
  X(SORT, "並び替え", "Sort") \
  X(DISPLAY_SWITCHING, "表示切替", "Switch Display") \
  X(DISPLAY_SWITCHING_2, "表示を切り替える", "Change Display") \
  X(RANKING_SUMMARY, "ランキング集計結果", "Ranking Summary") \
  X(DO_YOU_WANT_TO_SET_SKILLS_AND_BADGES, "スキルとバッジをセットしますか？", "Set skills and badges now?") \
  X(NOT_YET, "未獲得", "Not Yet") \
  X(ACQUIRED, "獲得済み", "Acquired") \
  X(USER_ID_SEARCH, "ユーザーID検索", "Search by User ID") \
  X(CONGRATULATIONS_ON_WINNING, "当選おめでとうございます！", "Congratulations on winning!") \
  X(GREETING, "ひとこと", "Greeting") \
  X(TIPS_LOADING, "Tips 読み込み中..", "Tips Loading..") \
  X(CHARACTER_LOTTERY, "キャラクターくじ", "Character Lottery") \
  X(SKILL_LOTTERY, "スキルくじ", "Skill Lottery") \
  X(BADGE_LOTTERY, "バッジくじ", "Badge Lottery") \
  X(USE_ONE_TICKET, "チケットを1枚使う", "Use 1 Ticket") \
  X(OFFICIAL_WEBSITE, "公式ホームページ", "Official Website") \
  X(DEMO_CAN_BE_VIEWED, "「戦闘デモ」ボタンで<br>デモを見ることができます", "Tap 'Fight Demo'<br>to watch the demo.") \
  X(FIGHT_DEMO, "戦闘デモ", "Fight Demo") \
  X(CLEARED_TIME, "クリアタイム", "Clear Time") \
  X(CLEARED_COUNT, "クリア回数", "Times Cleared") \
  X(CONTINUE_WHEN_CLEARING, "クリア時のコンティニュー数", "Continues Used to Clear") \
  X(CLEARED_TIME_BEST_RECORD, "クリアタイム最高記録", "Best Clear Time") \
  X(EARNED_EXP_BEST_RECORD, "獲得EXP最高記録", "Best EXP Earned") \
  X(EARNED_COIN_BEST_RECORD, "獲得コイン最高記録", "Best Coins Earned") \
  X(HERE_YOU_CAN_DECIDE_WHICH, "ここでは、組み手に挑戦する<br>キャラクターを決めることができます", "Here you can decide which character<br>takes on the challenge.") \
  X(FIGHT_ONE_BY_ONE, "1人ずつ戦う", "Fight One by One") \
  X(DETAIL, "詳細", "Details") \
  X(STRENGTHEN, "強化", "Enhance") \
  X(CHOOSE_SKILLS_AND_BADGES, "スキル・バッジを選ぶ", "Choose Skills & Badges") \
  X(FIGHT, "戦う", "Fight") \
  X(PRESENT_FOR_PRE_REGISTERED_USERS, "<color=#FFA>★</color>事前登録者用特典<color=#FFA>★</color>", "<color=#FFA>★</color>Present for pre-registered users<color=#FFA>★</color>") \
  X(FAILED_TO_RECEIVE_THE_PRESENT, "プレゼントを受け取れませんでした", "Failed to receive the present.") \
  X(FAILED_TO_RECEIVE_THE_PRESENT2, "プレゼントを受け取れませんでした。<br>通信状況をご確認のうえ、<br>もう一度お試しください", "Failed to receive the present.<br>Please check your connection and try again.") \
  X(PRESENTCONFIRM, "プレゼント確認", "Check Present") \
  X(DISPLAY, "表示", "Display") \
  X(GAME_SPEED, "ゲームスピード(FPS 30 が標準です)", "Game Speed (FPS 30 is standard)")
// clang-format on
