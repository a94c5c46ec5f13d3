// The damage and heal numbers of a fight between the game's own fighters: the boot's interface
// graphics hold both digit sheets with a section a digit, and a blow that lands in the scripted
// duel queues its popup's digits from the damage sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "booted_game.h"
#include "fight/loop/facilitator.h"
#include "fight/owner/owner.h"
#include "fight/gauges/pop_figure.h"
#include "media/graphic.h"
#include "render/scr_manager_fp.h"

namespace {

using boottest::BootedGame;
using fight::PopFigure;

// The digit sections a number shows, most significant first.
std::vector<std::string> digitSectionsOf(std::int32_t value) {
  const std::string text = std::to_string(value);
  std::vector<std::string> out;
  for (const char c : text) out.push_back(std::string(PopFigure::SECTION_PREFIX) + c);
  return out;
}

TEST(PopFigureBoot, BothDigitSheetsLoadWithASectionADigit) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(fight::FightMode::FREE_BATTLE, 2024);
  for (const std::string_view name : {PopFigure::DAMAGE_GRAPHIC, PopFigure::HEAL_GRAPHIC}) {
    const sys::Graphic* sheet = df->graphicOf(name);
    ASSERT_NE(sheet, nullptr) << name;
    for (int d = 0; d < 10; ++d) {
      const std::string section = std::string(PopFigure::SECTION_PREFIX) + std::to_string(d);
      const render::SpriteWithOption* sprite = sheet->scr.spriteWithOption(section);
      ASSERT_NE(sprite, nullptr) << name << " " << section;
      // Each digit is its own cut of the sheet, side by side from 0 at the left.
      EXPECT_NE(sprite->sprite.texture, nullptr) << name << " " << section;
      EXPECT_GT(sprite->sprite.width, 0) << name << " " << section;
      EXPECT_EQ(sprite->sprite.x, d * sprite->sprite.width) << name << " " << section;
    }
  }
  // The two are different sheets: a heal does not show in the colours of a blow.
  EXPECT_NE(df->graphicOf(PopFigure::DAMAGE_GRAPHIC)->scr.image,
            df->graphicOf(PopFigure::HEAL_GRAPHIC)->scr.image);
}

TEST(PopFigureBoot, ALandedBlowQueuesItsDamageDigitsFromTheDamageSheet) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(fight::FightMode::FREE_BATTLE, 2024);
  const sys::Graphic* damage = df->graphicOf(PopFigure::DAMAGE_GRAPHIC);
  ASSERT_NE(damage, nullptr);
  const render::ScrManagerFP& sm = *df->facilitator().scrManager;
  // Every popup seen so far (held, so that a later one cannot take its address), and those whose
  // digits were queued.
  std::vector<std::shared_ptr<PopFigure>> seen;
  int drawn = 0;
  for (int i = 0; i < 3000 && !df->ended() && drawn < 3; ++i) {
    df->step();
    for (const fight::Owner* o : df->ownersOnStage()) {
      for (const auto& popup : o->popFigures.list()) {
        if (!popup || std::find(seen.begin(), seen.end(), popup) != seen.end()) continue;
        std::vector<std::string> sections;
        for (const auto& info : sm.renderInfos()) {
          if (!info.srkey.starts_with(popup->uniqueKey())) continue;
          sections.emplace_back(info.sectionKey);
          EXPECT_EQ(info.partScr, &damage->scr);
          EXPECT_NE(info.spriteWithOption, nullptr);
        }
        // A popup made after the popups ran this step draws from the next one on.
        if (sections.empty() && popup->frame == 0) continue;
        seen.push_back(popup);
        ++drawn;
        EXPECT_GT(popup->value, 0);
        EXPECT_EQ(sections, digitSectionsOf(popup->value)) << "step " << i << ", " << popup->value;
      }
    }
  }
  EXPECT_GT(drawn, 0);
}

}  // namespace
