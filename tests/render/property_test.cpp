// Property files, their page ring, tips and the built-in tips.
#include "render/property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_tree.h"
#include "render/property_assets.h"
#include "render/property_tips.h"

namespace rendertest {
namespace {

using render::Property;
using render::Tips;
using render::TipsUtil;

// Checks key:value files from their text to their uses: the ordered values, the ring that leads
// from each key to its neighbours, and the tips split out of the values. Loading a file also makes
// its ring, whereas a Property built from a map has none until createChain runs. Lookups return
// pointers, null for an unknown key, so the tests dereference only keys that they know exist.
// PropertyAssets adds the built-in tips and finds files by fixed names once they are loaded.
std::vector<std::string> keysOf(const Property::TextMap& map) {
  return std::vector<std::string>(map.Keys().begin(), map.Keys().end());
}

class PropertyFile : public AssetTree {
 protected:
  // Loads the text as a file and returns the finished Property by value. The check is an EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  Property loaded(const std::string& text) {
    build({{"property/p.txt", text}});
    Property p("property/p.txt");
    auto out = start(p.load(io));
    runUntil(out);
    EXPECT_TRUE(out->done) << out->error;
    return p;
  }
};

// Blank lines and lines of spaces are passed over, and a line without a colon is logged and
// skipped. Values lose their surrounding blanks and the carriage return: "a: 3\r" gives "3".
TEST_F(PropertyFile, ReadsKeyValueLinesAndRingsTheKeysInFileOrder) {
  const Property p = loaded("a:1\n\n  \nb:2\nx: 10:30\nno colon here\na: 3\r\n");
  EXPECT_EQ(keysOf(p.props), (std::vector<std::string>{"a", "b", "x"}));
  EXPECT_EQ(*p["a"], "3");  // a later line replaces the value; the key keeps its place
  EXPECT_EQ(*p["b"], "2");
  EXPECT_EQ(*p["x"], "10");  // text after a second ":" is dropped
  EXPECT_EQ(p["zzz"], nullptr);
  EXPECT_TRUE(logs.contains("no colon here"));

  EXPECT_EQ(*p.nextKey("a"), "b");
  EXPECT_EQ(*p.nextKey("b"), "x");
  EXPECT_EQ(*p.nextKey("x"), "a");
  EXPECT_EQ(*p.previousKey("a"), "x");
  EXPECT_EQ(*p.previousKey("b"), "a");
  EXPECT_EQ(p.nextKey("zzz"), nullptr);
}

// A single key is its own neighbour on both sides, and with two keys next and previous agree, so
// three is the smallest ring that tells the directions apart.
TEST(PropertyRing, ClosesOverAnyNumberOfKeys) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::string> nextOfEach;
    std::vector<std::string> previousOfEach;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{"only"}, {"only"}, {"only"}},
      {{"a", "b"}, {"b", "a"}, {"b", "a"}},
      {{"a", "b", "c"}, {"b", "c", "a"}, {"c", "a", "b"}},
  };
  for (const Case& c : cases) {
    Property::TextMap values;
    for (const std::string& k : c.keys) values.set(k, "v");
    Property p(values);
    EXPECT_EQ(p.nextKeyOf.Count(), 0);  // nothing until the ring is made
    p.createChain();
    ASSERT_EQ(p.nextKeyOf.Count(), static_cast<int>(c.keys.size()));
    ASSERT_EQ(p.previousKeyOf.Count(), static_cast<int>(c.keys.size()));
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(*p.nextKey(c.keys[i]), c.nextOfEach[i]);
      EXPECT_EQ(*p.previousKey(c.keys[i]), c.previousOfEach[i]);
    }
  }
}

// Making the ring again must drop old entries as well as add new ones; otherwise "b" would still
// lead to a key after its removal.
TEST(PropertyRing, IsMadeAfreshOverTheCurrentKeys) {
  Property p(Property::TextMap{{"a", "1"}, {"b", "2"}});
  p.createChain();
  p.props.Remove("b");
  p.createChain();
  EXPECT_EQ(*p.nextKey("a"), "a");
  EXPECT_EQ(p.nextKey("b"), nullptr);
  EXPECT_EQ(p.previousKey("b"), nullptr);
}

// The pieces are Japanese title, Japanese body, English title, English body, while Tips takes the
// two titles first and then the two bodies. "###" is a tip because empty pieces count, the last
// one included. Spaces around a piece stay.
TEST(TipsUtil, ATipIsExactlyFourPiecesKeptAsWritten) {
  struct Case {
    const char* value;
    bool isTip;
    Tips tip;
  };
  const Case cases[] = {
      {"題#本文#Title#Body", true, Tips({"題", "Title"}, {"本文", "Body"})},
      {"###", true, Tips({"", ""}, {"", ""})},
      {" 題 # 本文 #Title # Body ", true, Tips({" 題 ", "Title "}, {" 本文 ", " Body "})},
      {"題#本文#Title", false, {}},
      {"題#本文#Title#Body#more", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    const auto tip = TipsUtil::toTips(c.value);
    ASSERT_EQ(tip.has_value(), c.isTip) << c.value;
    if (tip) {
      EXPECT_EQ(*tip, c.tip) << c.value;
    }
  }
}

TEST_F(PropertyFile, LinesThatAreNoTipsAreToldWithTheirFileAndLine) {
  const Property p = loaded("t1: a#b#c#d\n\nt2: only#two\nno colon\nt3: a#b#c#d#e\n");
  const auto tips = p.toTipsMap();
  EXPECT_EQ(std::vector<std::string>(tips.Keys().begin(), tips.Keys().end()),
            (std::vector<std::string>{"t1"}));
  const struct {
    const char* logged;
  } cases[] = {
      {"makeMap: skipped line 4 without ':' in assets/property/p.txt: no colon"},
      {"property/p.txt: line 3: \"t2\" is not a tip (four pieces separated by \"#\" needed, found 2); "
       "skipped"},
      {"property/p.txt: line 5: \"t3\" is not a tip (four pieces separated by \"#\" needed, found 5); "
       "skipped"},
  };
  for (const auto& c : cases) EXPECT_TRUE(logs.contains(c.logged)) << c.logged;
}

TEST(PropertyTips, TakeTheValuesThatAreTipsInKeyOrder) {
  // t2 stands before t1 to show that the tips keep the map's order and are not sorted. Values that
  // are no tips are left out.
  const Property p(
      Property::TextMap{{"t2", "a#b#c#d"}, {"note", "plain"}, {"t1", "e#f#g#h"}, {"bad", "a#b"}});
  const auto tips = p.toTipsMap();
  EXPECT_EQ(std::vector<std::string>(tips.Keys().begin(), tips.Keys().end()),
            (std::vector<std::string>{"t2", "t1"}));
  EXPECT_EQ(tips.get("t1").content.en, "h");
}

TEST(DefaultTips, AreThirtyFourTipsInARing) {
  const Property& p = render::PropertyAssets::DEFAULT_TIPS_PROPERTY();
  // Each call returns the same object, so references to it stay usable between calls.
  EXPECT_EQ(&p, &render::PropertyAssets::DEFAULT_TIPS_PROPERTY());
  EXPECT_FALSE(p.fileFullPath.has_value());
  ASSERT_EQ(p.props.Count(), 34);
  EXPECT_EQ(*p.props.Keys().begin(), "Tips01");
  EXPECT_EQ(*p.nextKey("Tips34"), "Tips01");
  EXPECT_EQ(*p.previousKey("Tips01"), "Tips34");
  EXPECT_EQ(*p.nextKey("Tips09"), "Tips10");

  const auto& tips = render::PropertyAssets::DEFAULT_TIPS_MAP();
  EXPECT_EQ(&tips, &render::PropertyAssets::DEFAULT_TIPS_MAP());
  // The same count as the property above: no built-in value is left out as malformed.
  ASSERT_EQ(tips.Count(), 34);
  const Tips& first = tips.get("Tips01");
  EXPECT_EQ(first.title.ja, "アイコンの長押し");
  EXPECT_EQ(first.title.en, "Press and hold the icon");
  EXPECT_EQ(tips.get("Tips34").content.en,
            "Reborn Star can increase their Star Rank by 1 in exchange for 30,000 EXP. The level will drop "
            "temporarily, but the potential will increase.");
}

TEST_F(PropertyFile, TheCatalogueFindsTheFilesWithFixedRoles) {
  build({{"property/loadingTips.txt", "Tips01: 題#本文#Title#Body\nTips02: 題2#本文2#Title2#Body2"},
         {"property/loginBonus_total.txt", "1: gem"}});
  auto& properties = add<render::PropertyAssets>(*io);
  // Null until the files are loaded, so a caller has to allow for that.
  EXPECT_EQ(properties.loadingTips(), nullptr);
  loadAll(properties);

  const Property* tips = properties.loadingTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->fileFullPath, "property/loadingTips.txt");
  // The ring is already made when the catalogue has loaded the file: the last key leads back to
  // the first without a createChain call here.
  EXPECT_EQ(*tips->nextKey("Tips02"), "Tips01");
  EXPECT_EQ(tips->toTipsMap().get("Tips02").title.en, "Title2");
  ASSERT_NE(properties.totalBonuses(), nullptr);
  EXPECT_EQ(*(*properties.totalBonuses())["1"], "gem");
}

}  // namespace
}  // namespace rendertest
