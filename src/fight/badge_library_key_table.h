#pragma once
// The 27 badges, in their fixed order: member, board group, cell, rarity,
// cost, kind, the status values a status-up badge adds (HP, MP, PP, KP, EP,
// DP, EDP, SP), then the Japanese and English name and the Japanese and
// English text. Saved data stores badges by member name, so a name is never
// changed; the order is values() and ordinal().
//
// Texts carry the text widgets' colour markup ("<color=#FA0>" ... "</color>")
// exactly as shown, spaces included. The English names of SP_UP and EDP_DOWN
// hold two zero-width spaces before "UP" and "Down", where the name breaks on
// the badge screen.
//
// Kept out of clang-format: one row per badge reads and diffs best.

// clang-format off
#define VOP_BADGE_LIBRARY_KEY_MEMBERS(X) \
  X(HP_UP, POWER_UP, S1, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{200, 0, 0, 0, 0, 0, 0, 0}), \
    "HP アップバッジ", "HP UP Badge", \
    "HPが <color=#FA0>200</color> 上昇します", \
    "Increases HP by <color=#FA0>200</color>") \
  X(MP_UP, POWER_UP, S2, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 200, 0, 0, 0, 0, 0, 0}), \
    "MP アップバッジ", "MP UP Badge", \
    "MPが <color=#FA0>200</color> 上昇します", \
    "Increases MP by <color=#FA0>200</color>") \
  X(PP_UP, POWER_UP, S3, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 20, 0, 0, 0, 0, 0}), \
    "パンチアップバッジ", "Punch UP Badge", \
    "パンチが <color=#FA0>20 </color>上昇します", \
    "Increases Punch by <color=#FA0>20</color>") \
  X(KP_UP, POWER_UP, S4, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 20, 0, 0, 0, 0}), \
    "キックアップバッジ", "Kick UP Badge", \
    "キックが <color=#FA0>20 </color>上昇します", \
    "Increases Kick by <color=#FA0>20</color>") \
  X(EP_UP, POWER_UP, S5, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 20, 0, 0, 0}), \
    "魔法アップバッジ", "Magic UP Badge", \
    "魔法が <color=#FA0>20 </color>上昇します", \
    "Increases Magic by <color=#FA0>20</color>") \
  X(DP_UP, POWER_UP, S6, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 20, 0, 0}), \
    "防御アップバッジ", "Defence UP Badge", \
    "防御が <color=#FA0>20 </color>上昇します", \
    "Increases Defense by <color=#FA0>20</color>") \
  X(EDP_UP, POWER_UP, S7, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 20, 0}), \
    "魔法防御アップバッジ", "Magic-Defence UP Badge", \
    "魔法防御が <color=#FA0>20 </color>上昇します", \
    "Increases Magic Defense by <color=#FA0>20</color>") \
  X(SP_UP, POWER_UP, S8, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 20}), \
    "素早さアップバッジ", "Speed \u200b\u200bUP Badge", \
    "素早さが <color=#FA0>20 </color>上昇します", \
    "Increases Speed by <color=#FA0>20</color>") \
  X(ALL_UP, POWER_UP, S9, SRP, 100, BadgeKind::STATUS_UP, (BadgeEffect{100, 100, 10, 10, 10, 10, 10, 10}), \
    "オールアップバッジ", "ALL UP Badge", \
    "全ての能力が上昇します", \
    "Increases all abilities") \
  X(HP_DOWN, POWER_SAVE, S1, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{-200, 0, 0, 0, 0, 0, 0, 0}), \
    "HP ダウンバッジ", "HP Down Badge", \
    "HPが <color=#FA0>200 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases HP by <color=#FA0>200</color>. Instead, you can afford the cost") \
  X(MP_DOWN, POWER_SAVE, S2, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, -200, 0, 0, 0, 0, 0, 0}), \
    "MP ダウンバッジ", "MP Down Badge", \
    "MPが <color=#FA0>200 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases MP by <color=#FA0>200</color>. Instead, you can afford the cost") \
  X(PP_DOWN, POWER_SAVE, S3, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, -20, 0, 0, 0, 0, 0}), \
    "パンチダウンバッジ", "Punch Down Badge", \
    "パンチが <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Punch by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(KP_DOWN, POWER_SAVE, S4, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, -20, 0, 0, 0, 0}), \
    "キックダウンバッジ", "Kick Down Badge", \
    "キックが <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Kick by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(EP_DOWN, POWER_SAVE, S5, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, -20, 0, 0, 0}), \
    "魔法ダウンバッジ", "Magic Down Badge", \
    "魔法が <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Magic by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(DP_DOWN, POWER_SAVE, S6, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, -20, 0, 0}), \
    "防御ダウンバッジ", "Defence Down Badge", \
    "防御が <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Defense by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(EDP_DOWN, POWER_SAVE, S7, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, -20, 0}), \
    "魔法防御ダウンバッジ", "Magic-Defence \u200b\u200bDown Badge", \
    "魔法防御が <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Magic Defense by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(SP_DOWN, POWER_SAVE, S8, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, -20}), \
    "素早さダウンバッジ", "Speed Down Badge", \
    "スピードが <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます", \
    "Decreases Speed by <color=#FA0>20</color>. Instead, you can afford the cost") \
  X(ALL_DOWN, POWER_SAVE, S9, SR, -80, BadgeKind::STATUS_UP, (BadgeEffect{-100, -100, -10, -10, -10, -10, -10, -10}), \
    "オールダウンバッジ", "ALL Down Badge", \
    "全ての能力が下がる代わりに、コストに大きな余裕ができます", \
    "Decreases all abilities. Instead, you can afford a lot of cost") \
  X(CARTWHEEL, OTHER, S1, RP, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "カートホイールバッジ", "Cart Wheel Badge", \
    "↑↑または↓↓を入力することで、手前と奥に素早く動くことができます", \
    "You can move quickly to the front and back by entering ↑↑ or ↓↓") \
  X(AIR_SCREW, OTHER, S2, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "エアースクリューバッジ", "Air Screw Badge", \
    "空中にいる間、体を回転させ周りの敵を巻き込みます", \
    "While in the air, rotate your body and involve enemies around you") \
  X(JUMP_SKILL_MIRROR, OTHER, S3, SR, 40, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "ジャンプスキルミラーバッジ", "Jump Skill Mirror Badge", \
    "ジャンプのスキルが設定されていない場合、ダッシュジャンプに設定されているスキルを出すことができます。", \
    "If the jump skill is not set, you can put out the skill set for dash jump") \
  X(STAY_WING, OTHER, S4, SRP, 50, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "ウィングバッジ", "Wing Badge", \
    "空中で下降している間、翼を使って空中に浮遊します", \
    "Float in the air with wings while descending in the air") \
  X(EXP_BONUS, OTHER, S5, R, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "EXPアップバッジ", "EXP UP Badge", \
    "戦闘で貰える経験値が<color=#FA0>1.5倍</color>になります", \
    "'Experience points' gained in battle will be increased by <color=#FA0>1.5 times</color>") \
  X(COIN_HEART_DROPUP, OTHER, S6, RP, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "コインハートドロップアップバッジ", "Coin Heart Drop UP Badge", \
    "敵を倒した際にコインかハートが出る確率が<color=#FA0>2倍</color>になります", \
    "<color=#FA0>Doubles</color> the chance of getting 'Coin' or 'Heart' when defeating an enemy") \
  X(ELEMENT_DROPUP, OTHER, S7, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "エレメントドロップアップバッジ", "Element Drop UP Badge", \
    "ボスを倒した際に低確率でエレメントをドロップするようになります", \
    "When defeating a boss, there is a low chance that an 'Element' will be dropped") \
  X(POWERUP_DROPUP, OTHER, S8, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "強化アイテムドロップアップバッジ", "Power-UP Item Drop UP Badge", \
    "敵を倒した際に食べ物・プラス・リボーンスターをドロップする確率が<color=#FA0>2倍</color>になります", \
    "<color=#FA0>Doubles</color> the chance of dropping 'Food', 'Plus', 'Reborn Star' when defeating an enemy") \
  X(RARE_DROPUP, OTHER, S9, SRP, 30, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}), \
    "レアドロップアップバッジ", "Rare Drop UP Badge", \
    "ボスを倒した際にスキル・バッジ・キャラクターが手に入る確率が<color=#FA0>2倍</color>になります", \
    "<color=#FA0>Doubles</color> the chance of getting a 'Skill', 'Badge', 'Character' when you defeat a boss")
// clang-format on
