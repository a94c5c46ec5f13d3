/*
 * Checks the enumeration base KelvaneEnum, whose members are single objects known by address, each
 * with a name and an ordinal. One list macro feeds both the class and the definitions of its
 * members, with the extra column going to the constructor. The tests cover order, lookup by name,
 * the save form, use as map keys and the copying of names into a field. Element has members with
 * data, and Empty has none at all.
 */
#include "core/kelvane_enum.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/map.h"

namespace {

// The order of the rows sets the ordinals. FIRE and WATER share the weight 1 on purpose: the test
// of map keys needs two members with equal data.
#define TEST_ELEMENT_MEMBERS(X) \
  X(NORMAL, 0)                  \
  X(FIRE, 1)                    \
  X(WATER, 1)                   \
  X(NATURE, 2)                  \
  X(THUNDER, 3)                 \
  X(SHINE, 4)                   \
  X(DARK, 5)

class Element final : public core::KelvaneEnum<Element> {
  KELVANE_ENUM(Element, TEST_ELEMENT_MEMBERS)
 public:
  int weight;
  static constexpr std::string_view DIR = "element/";  // class data, not a member
  // The constructor leaves this alone; copyNameTo fills it later.
  core::NameCopy nname;

 private:
  // The seed comes first, then the columns of the list in their order.
  constexpr Element(core::EnumSeed seed, int weight) : KelvaneEnum(seed), weight(weight) {}
};
#define TEST_ELEMENT_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Element, NAME, __VA_ARGS__)
TEST_ELEMENT_MEMBERS(TEST_ELEMENT_DEFINE)
#undef TEST_ELEMENT_DEFINE

#define TEST_EMPTY_MEMBERS(X)
class Empty final : public core::KelvaneEnum<Empty> {
  KELVANE_ENUM(Empty, TEST_EMPTY_MEMBERS)
};

TEST(KelvaneEnum, ValuesInDeclarationOrderAndSharedList) {
  const auto& values = Element::values();
  std::vector<std::string_view> names;
  for (const Element* e : values) names.push_back(e->name());
  EXPECT_EQ(names,
            (std::vector<std::string_view>{"NORMAL", "FIRE", "WATER", "NATURE", "THUNDER", "SHINE", "DARK"}));
  // The addresses are compared: values() hands out one shared list and does not build a new one on
  // each call.
  EXPECT_EQ(&values, &Element::values());
  EXPECT_EQ(Element::FIRE.ordinal(), 1);
  EXPECT_EQ(Element::FIRE.name(), "FIRE");
  EXPECT_EQ(Element::DARK.ordinal(), Element::memberCount() - 1);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) EXPECT_EQ(values[i]->ordinal(), i);
}

// The match is exact in case and spacing. DIR and weight are names inside the class but not
// members, and "1" shows that an ordinal is not taken for a name.
TEST(KelvaneEnum, ValueOfIsExactAndNeverThrows) {
  struct Case {
    const char* text;
    const Element* expected;
  };
  const Case cases[] = {
      {"FIRE", &Element::FIRE}, {"DARK", &Element::DARK}, {"fire", nullptr},
      {" FIRE", nullptr},       {"FIRE ", nullptr},       {"", nullptr},
      {"DIR", nullptr},         {"weight", nullptr},      {"1", nullptr},
      {"NORMAL\n", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(Element::valueOf(c.text), c.expected) << '"' << c.text << '"';
  // The cast gives the null a type, so that the form taking a pointer to a string is the one
  // called.
  EXPECT_EQ(Element::valueOf(static_cast<const std::string*>(nullptr)), nullptr);
}

TEST(KelvaneEnum, EmptyEnumeration) {
  EXPECT_TRUE(Empty::values().empty());
  EXPECT_EQ(Empty::valueOf("NORMAL"), nullptr);
  EXPECT_EQ(Empty::valueOf(""), nullptr);
}

TEST(KelvaneEnum, SaveFormByName) {
  EXPECT_EQ(Element::nameOf(&Element::SHINE), "SHINE");
  EXPECT_EQ(Element::nameOf(nullptr), "");
  for (const Element* e : Element::values()) EXPECT_EQ(Element::valueOf(Element::nameOf(e)), e);
  // A null is saved as the empty text, which is no member's name, and so it reads back as null.
  // core::str is for display and writes the word null.
  EXPECT_EQ(Element::valueOf(Element::nameOf(nullptr)), nullptr);
  EXPECT_EQ("element " + core::str(&Element::WATER), "element WATER");
  EXPECT_EQ(core::str<Element>(nullptr), "null");
}

TEST(KelvaneEnum, EqualDataAreDifferentKeys) {
  // With different weights the rest would prove nothing, so the test stops here in that case.
  ASSERT_EQ(Element::FIRE.weight, Element::WATER.weight);
  core::Map<const Element*, int> counts;
  counts.set(&Element::FIRE, 1);
  counts.set(&Element::WATER, 2);
  EXPECT_EQ(counts.Count(), 2);
  EXPECT_EQ(counts[&Element::FIRE], 1);
  EXPECT_EQ(counts[&Element::WATER], 2);
  // A null key can be looked up and gives the default 0.
  EXPECT_EQ(counts[nullptr], 0);
}

TEST(KelvaneEnum, CopyNameToFillsFieldAndEchoesEachNameTwice) {
  std::ostringstream captured;
  // std::cout writes into the local buffer for the time of the call. The old buffer has to go back
  // before captured is destroyed, or std::cout would be left pointing at a dead object.
  auto* old = std::cout.rdbuf(captured.rdbuf());
  Element::copyNameTo(&Element::nname);
  std::cout.rdbuf(old);
  for (const Element* e : Element::values()) EXPECT_EQ(e->nname.get(), e->name());
  // 26 characters are two lines of NORMAL (14), two of FIRE (10) and the first two letters of
  // WATER.
  EXPECT_EQ(captured.str().substr(0, 26), "NORMAL\nNORMAL\nFIRE\nFIRE\nWA");
}

}  // namespace
