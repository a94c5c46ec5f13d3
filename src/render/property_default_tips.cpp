// The built-in tips of the loading page, shown when no "loadingTips" file is there.
#include "render/property.h"

namespace render {

// Builds the whole map anew on each call and returns it by value. A value must hold exactly three
// "#" so that TipsUtil::toTips finds its four pieces; one "#" more inside a text, or one fewer,
// and it returns no tip. Nothing here checks that. Neighbouring literals join with no character
// between them, so source line breaks never reach the text, and a space between two English words
// has to stand inside one of the literals.
Property::TextMap defaultTipsValues() {
  Property::TextMap tips;
  // Split, this gives title pieces 0 and 2 (アイコンの長押し, Press and hold the icon) and content pieces
  // 1 and 3. Where the literals break plays no part; just the "#" count does.
  tips.set("Tips01",
           "アイコンの長押し#"
           "メニュー画面で、キャラクターやアイテムのアイコンを長押しすると、詳細を確認することができます。#"
           "Press and hold the icon#You can check the details by long-pressing the character or item icon on "
           "the menu screen.");
  // The factor is cut between literals, "1." and "25倍", and joins to 1.25倍. From rank 10 on, the
  // quoted points lie on one line of 0.01 a rank: 1.25 + 25 * 0.01 = 1.5 at 35, and 1.5 + 50 *
  // 0.01 = 2 at 85.
  tips.set("Tips02",
           "スターランク#スターランクが上がると、少しだけ全能力が上昇します。スターランク1と比べて、10だと1."
           "25倍、35だと1.5倍、85だと2倍の能力になります#Star rank#As the star rank increases, all abilities "
           "will increase slightly. Compared to Star Rank 1, 10 is 1.25 times more powerful, 35 is 1.5 times "
           "more powerful, and 85 is twice as powerful.");
  // Shares its title with Tips04 in both languages, so only the key tells the two apart; a title
  // cannot identify a tip.
  tips.set("Tips03",
           "技のヒット優先度#技と技がぶつかり合った場合、技のヒット優先度が高い方の攻撃が通ります。#Skill "
           "hit priority#If a skill collides with another skill, the attack with the higher hit priority "
           "will be applied.");
  // Names what moves the priority that Tips03 introduces: skill level, quickness and the time
  // since the skill was performed. Tips05 and Tips16 repeat parts of this, so a changed rule
  // touches all of them.
  tips.set("Tips04",
           "技のヒット優先度#"
           "技のヒット優先度は、技ごとに基本の値が決まっていて、スキルレベルや素早さのステータスに応じて変化"
           "します。また、技を出した直後が最も高くなります。#Skill hit priority#The hit priority has a basic "
           "value for each skill, and changes according to the skill level and quickness status. In "
           "addition, it will be the highest immediately after performing the skill.");
  // The stat 素早さ is "speed" in this English text and "quickness" in Tips04; search by the Japanese
  // word to find both.
  tips.set("Tips05",
           "素早さステータス#"
           "素早さのステータスは、足の速さや起き上がりの速さだけでなく、技のヒット優先度にも寄与します。戦い"
           "を自分のペースで進めやすくなります。#Speed status#The speed status contributes not only to the "
           "speed of the legs and the speed of getting up, but also to the priority of the skill. It makes "
           "it easier for you to fight at your own pace.");
  tips.set("Tips06",
           "MPステータス#MPの能力が高いほど、屈みづらく、また、必殺スキルゲージの回復が早くなります。#MP "
           "status#The higher the MP ability, the harder it is to bend down and the faster the Special Skill "
           "Gauge will recover.");
  // The Japanese content ends without 。 before its "#". Pieces are kept as written, so it is shown
  // without one too.
  tips.set("Tips07",
           "スキルキャンセル#"
           "多くの技は、出した直後ならキャンセルしてジャンプできます。出の早い技の場合、これを使って素早い連"
           "続攻撃ができます#Skill cancellation#Many skills can be canceled and jumped immediately after "
           "they are performed. For fast-moving moves, you can use this to make quick continuous attacks.");
  tips.set("Tips08",
           "属性技の依存ステータス#"
           "打撃技でも、火や水をまとった技の場合、わずかに魔法攻撃、魔法防御の能力値も影響してきます#"
           "Dependency status of skill#Even in striking skills, in the case of skills that wear fire or "
           "water, the ability values of magic attack and magic defense will also have a slight effect.");
  // Together with Tips02: nine repeats take a character from rank 1 to rank 10, which is 1.25
  // times the abilities.
  tips.set("Tips09",
           "持っているキャラクターの再獲得#"
           "すでに使用できるキャラクターをレアくじやダンジョンで仲間にした場合、スターランクが1上がります#"
           "Reacquisition of the character you have#If you join a character that can already be used in a "
           "rare lottery or dungeon, the star rank will increase by 1.");
  tips.set("Tips10",
           "動画ログインボーナス#"
           "動画ログインボーナスは、デイリーログインボーナスよりも貴重なアイテムが手に入ります。エレメントや"
           "、SRのスキル、バッジも入手可能です。#Movie login bonus#The Video Login Bonus gives you more "
           "valuable items than the Daily Login Bonus. Elements, SR skills, and badges are also available.");
  // The promised prizes are plain text here. They do not follow the property "loginBonus_total",
  // so a change of that file leaves this tip as it is.
  tips.set("Tips11",
           "累計ログインボーナス#累計ログインボーナスは、SR+などのとても貴重なアイテムが手に入ります#Total "
           "login bonus#Cumulative login bonus gives you very valuable items such as SR +");
  tips.set(
      "Tips12",
      "バッジの装備#"
      "バッジは、1種類につき1つまでしか付けることができませんが、1つ入手すれば誰にでもつけることができます。#"
      "Badge setting#You can only attach one badge to each type, but if you get one, anyone can attach it.");
  // States just an order, standing below jumping and dashing, with the finish skill on top.
  // Without figures it stays true when the factors change but their order does not.
  tips.set("Tips13",
           "状態ごとの技威力#"
           "同じ技でも、出し方によって威力が変わります。立ち状態に比べ、ジャンプ、ダッシュ時の方が強く、フィ"
           "ニッシュスキルが最も高威力になります。#Skill power for each state#Even with the same skill, the "
           "power will change depending on how you put it out. Compared to the standing state, it is "
           "stronger when jumping and dashing, and the finish skill is the most powerful.");
  // Another factor cut between literals: "1." and "5倍" read 1.5倍. A skill worth 100 as a normal
  // one is worth 150 as a special one.
  tips.set("Tips14",
           "必殺スキルの技威力#必殺スキルとして技を繰り出した場合、通常スキルとして繰り出した時よりも1."
           "5倍の威力が出ます。#Special skill power#If you use the skill as a special skill, it will be 1.5 "
           "times more powerful than when you use it as a normal skill.");
  // The space that ends the literal "World " is part of the text: joined with the next literal it
  // reads "World 7".
  tips.set("Tips15",
           "次の World に進むには#8番目のステージをクリアすることで、次の World に行くことができます。World "
           "7 に行くには、それまでの全ステージをクリアしている必要があります。#How to move on to the next "
           "World#You can go to the next World by clearing the 8th stage. In order to go to World 7, you "
           "need to clear all the stages up to that point.");
  tips.set("Tips16",
           "スキルレベルの上昇#"
           "すでに覚えているスキルを更に覚えると、スキルレベルが上昇し、技の威力やヒット優先後が上昇します#"
           "Increased skill level#If you learn more skills that you already remember, the skill level will "
           "increase, and the power of the skill and the hit priority will increase.");
  // A stat dependency like the one in Tips08, but here punch counts first and magic is the
  // addition.
  tips.set("Tips17",
           "武器スキルの依存ステータス#"
           "剣などの武器を使う技は、パンチのステータスが高いほど強くなります。また、魔法のステータスも影響し"
           "ます。#Weapon skill dependency status#Techniques that use weapons such as swords become stronger "
           "as the punch status increases. It also affects magical stats.");
  tips.set(
      "Tips18",
      "ウィングバッジの空中ダッシュ#"
      "ウィングバッジを付けている場合空中でダッシュすることができます。この時に技を出すと、地上と同じくダッシ"
      "ュ技を出すことができます#Wing badge aerial dash#If you have a wing badge, you can dash in the air. If "
      "you perform a skill at this time, you can perform a dash skill as well as on the ground.");
  // Explains the term "melee skill", which Tips20 uses without explaining it. The names stand in
  // single quotes because a double quote would have to be escaped inside the literal.
  tips.set("Tips19",
           "近接スキル#"
           "ムーンサルトキック、ホーリーオーバーヘッド、スパーキングスパイクの3つは「近接スキル」で、敵が近く"
           "にいる時だけ出すことができます。#Melee skill#Moonsault Kick, 'Holy Overhead', and 'Sparking "
           "Spike' are three 'melee skills' that can only be used when an enemy is nearby.");
  // J and DJ are written alike in both languages. With a melee skill in J and a normal one in DJ,
  // a distant enemy gets the normal skill and a close one the melee skill.
  tips.set("Tips20",
           "ジャンプスキルミラーバッジの隠し機能#"
           "Jに近接スキル、DJに普通のスキルをセットした状態でジャンプスキルミラーバッジを付けると、敵が遠い時"
           "は普通のスキル、近い時は近接スキルを出すことができるようになります#Secret function of jump skill "
           "mirror badge#If you attach the jump skill mirror badge with J set to melee skill and DJ set to "
           "normal skill, you will be able to use normal skill when the enemy is far away and melee skill "
           "when the enemy is close.");
  tips.set("Tips21",
           "補助スキル使用時のアイコン#"
           "フリーズバリアなどの補助技を使った時に現れるアイコンは、剣がパンチ・キック・魔法、盾が防御・魔法"
           "防御、ブーツが素早さの能力変化を意味しています#Icon when using assistive skill#The icon that "
           "appears when using assistive skills such as freeze barrier means that the sword is punch / kick "
           "/ magic, the shield is defense / magic defense, and the boots are quick ability changes.");
  // The quoted steps fit 1 + 0.25 * n: 1.25 for one, 1.5 for two, 2 for four. Three steps are not
  // mentioned.
  tips.set("Tips22",
           "補助スキルの能力上昇効果#補助技によって能力が上昇している場合、1段階で1.25倍、2段階で1."
           "5倍、4段階で 2倍にまで上昇します#Ability lowering effect of assistive skill#If the ability is "
           "increased by the assistive skill, it will increase by 1.25 times in 1 step, 1.5 times in 2 "
           "steps, and 2 times in 4 steps.");
  // The falling side is not the inverse of Tips22 but fits 1 - n / 8: 7/8 for one step, 6/8 = 3/4
  // for two, 4/8 = 1/2 for four.
  tips.set("Tips23",
           "補助スキルの能力下降効果#補助技で能力が下降している場合、1段階で 7/8 倍、2段階で 3/4倍、4段階で "
           "1/2 倍まで下降します#Ability increase effect of assistive skill#If the ability is reduced by the "
           "assistive skill, it will be reduced to 7/8 times in 1 step, 3/4 times in 2 steps, and 1/2 times "
           "in 4 steps.");
  tips.set("Tips24",
           "キャラクターの属性#"
           "どのキャラクターも、第1属性と第2属性を持っています。属性ごとの相性は無く、みんな平等に戦うことが"
           "できます。#Character attributes#Every character has a first attribute and a second attribute. "
           "There is no compatibility for each attribute, and everyone can fight equally.");
  // A skill of power 100 becomes 120 when it matches the first attribute and 110 when it matches
  // the second. This does not contradict Tips24, which speaks of attributes against each other.
  tips.set("Tips25",
           "属性とスキル威力の関係#自分の第1属性と同じスキルは、威力やヒット優先後が1."
           "2倍になります。第2属性と同じスキルは1.1倍です。#Relationship between character attributes and "
           "skill power#The same skill as your 1st attribute has 1.2 times more power and hit priority. The "
           "same skill as the second attribute is 1.1 times.");
  tips.set("Tips26",
           "戦闘終了時のアイテム獲得#"
           "戦闘で敵が落としたアイテムを拾いそびれても、戦闘が終わると全てゲットできます。負けた場合や中断し"
           "た場合も同じです。#Item acquisition at the end of battle#Even if you miss the items dropped by "
           "the enemy in the battle, you can get them all when the battle is over. The same is true if you "
           "lose or are interrupted.");
  // The two limits work together: 100 / 25 = 4, so a character can bring four abilities to their
  // maximum and then has no plus left for a fifth.
  tips.set("Tips27",
           "プラス値の上限#"
           "プラスは、1つの能力に最大25個、1キャラクターに合計100個まで付けることができます。ゲームを進めてい"
           "くと、プラスの配分を調整することができるようになります。#Upper limit of 'plus value'#You can add "
           "up to 25 pluses to one ability and up to 100 pluses per character. As you progress through the "
           "game, you will be able to adjust the positive distribution.");
  // The mark for HP and MP is ten times that of the other stats, 2000 against 200, and both
  // languages give it in brackets.
  tips.set("Tips28",
           "能力値200#"
           "1つの能力値を200（HPMPについては2000）以上にするのはとても難しいですが、プラス値やバッジ、スター"
           "ランクで能力を上げると達成することができます。#Status 200#It's very difficult to get one stat "
           "above 200 (2000 for HP or MP), but you can achieve it by increasing your stats with pluses, "
           "badges, and star ranks.");
  tips.set("Tips29",
           "スキルの習得#"
           "スキルは、スキルプレートの合成以外にも、レベルアップ時や、その技を覚えている敵を倒したときにも覚"
           "えることがあります。#Acquisition of skills#Skills can be learned not only when synthesizing "
           "skill plates, but also when leveling up or when defeating an enemy who remembers the skill.");
  tips.set("Tips30",
           "ドロップ確率系バッジの効果#"
           "ドロップ確率アップ系のバッジは、所持しているキャラクターが画面に表示されている間、有効になります"
           "。控えている時や、倒された後は効果が消えてしまいます。#Effect of drop probability badge#The drop "
           "probability up badge will be active while the character you have is displayed on the screen. The "
           "effect disappears when you are holding back or after being defeated.");
  // Belongs with Tips34: experience saved beyond level 100 softens the level drop that the Reborn
  // Star brings. The "Lv." that ends one literal joins the next to read Lv.100.
  tips.set(
      "Tips31",
      "Lvの上限と経験値の上限#Lv "
      "は最大100ですが、経験値は上限がありません。Lv."
      "100になった後も経験値を溜めておくことで、リボーンスター使用時のLv減少を和らげることができます#Upper "
      "limit of Lv and upper limit of EXP#Lv is up to 100, but EXP are unlimited. By accumulating experience "
      "points even after reaching Lv.100, you can mitigate the decrease in Lv when using Reborn Star.");
  // Same titles as Tips33, opposite case: one skill used twice adds time and no strength, while
  // two different skills in Tips33 add up their steps.
  tips.set("Tips32",
           "補助スキルの重ね掛け#"
           "1種類の補助系スキルを2回連続で使用した場合、能力上昇は重ね掛けされません。ただし、効果時間は上乗"
           "せされます。#Overlapping assistive skills#If you use one type of auxiliary skill twice in a row, "
           "the ability increase will not be repeated. However, the effect time will be added.");
  tips.set("Tips33",
           "補助スキルの重ね掛け#"
           "2種類の補助系スキルを使用した場合、能力上昇が重ね掛けされます。例えば、ボルテージ爆発とドーピング"
           "を一緒に使うと、攻撃力が3段階上昇します。#Overlapping assistive skills#If you use two types of "
           "auxiliary skills, the ability will be increased. For example, using voltage explosion and doping "
           "together will increase your attack power by 3 levels.");
  // The price is written 30000 in the Japanese text and 30,000 in the English one; change both
  // together. The rank gained counts as in Tips02.
  tips.set(
      "Tips34",
      "リボーンスターの効果#"
      "リボーンスターは、経験値30000と引き換えにスターランクを1上げることができます。一時的にレベルは下がりま"
      "すが、潜在的な能力は上昇します。#Effect of Reborn Star#Reborn Star can increase their Star Rank by 1 "
      "in exchange for 30,000 EXP. The level will drop temporarily, but the potential will increase.");
  return tips;
}

}  // namespace render
