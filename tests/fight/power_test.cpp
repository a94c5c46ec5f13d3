/*
 * Checks how a Power keeps punch, kick and magic units apart and how they add up to one sum. That
 * sum is the units times an element factor times a level rate. The fake person supplies nothing
 * but an ordered element list, because the position of a match in that list decides the factor.
 */
#include "fight/hits/power.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/catalog/element.h"
#include "fight/seams/person_elements.h"

namespace fight {
namespace {

class FakePerson final : public PersonElements {
 public:
  explicit FakePerson(std::vector<const Element*> e) : list(std::move(e)) {}
  // The span views the list and holds no copy, so the fake must outlive its use.
  std::span<const Element* const> elements() const override { return list; }
  std::vector<const Element*> list;
};

TEST(Power, HoldsPunchKickAndMagicOnly) {
  const Power p = Power::pow(10, 0, 5);
  ASSERT_NE(p.powerUnits(&Status::PP), nullptr);
  EXPECT_EQ(p.powerUnits(&Status::PP)->value, 10);
  // A kick of 0 still has an entry: it is found with the value 0, whereas a status that Power does
  // not hold gives null.
  ASSERT_NE(p.powerUnits(&Status::KP), nullptr);
  EXPECT_EQ(p.powerUnits(&Status::KP)->value, 0);
  EXPECT_EQ(p.powerUnits(&Status::EP)->value, 5);
  EXPECT_EQ(p.powerUnits(&Status::DP), nullptr);
  EXPECT_EQ(p.powerUnits(&Status::HP), nullptr);
  EXPECT_EQ(p.powerUnits(nullptr), nullptr);
  EXPECT_EQ(&p.peek(), &p);
  EXPECT_EQ(Power::pow(1.5, 2.5, 3.5).powerUnits(&Status::KP)->value, 2.5);
}

TEST(Power, UnitsSumWithElementFactorsAndLevelRate) {
  const FakePerson fireDark({&Element::FIRE, &Element::DARK});
  const FakePerson waterFire({&Element::WATER, &Element::FIRE});
  const FakePerson fireFire({&Element::FIRE, &Element::FIRE});
  const FakePerson nullFirst({nullptr, &Element::FIRE});
  const FakePerson none({});
  // A match with the first element gives 1.2, with the second 1.1 and with neither 1.0. Levels 0
  // and 1 have the rate 1, and from level 2 the cases follow 1 + 0.05 x level, so level 2 gives
  // 1.1 and level 10 gives 1.5.
  struct Case {
    const char* what;
    int level;
    const Element* elem;
    const PersonElements* person;
    double sum;
  };
  // punch 10, kick 0, magic 5: 15 units
  const std::vector<Case> cases{
      {"first element matches", 3, &Element::FIRE, &fireDark, 1.2 * 15 * 1.15},
      {"second element matches", 3, &Element::FIRE, &waterFire, 1.1 * 15 * 1.15},
      {"both match: the first wins", 3, &Element::FIRE, &fireFire, 1.2 * 15 * 1.15},
      {"neither matches", 3, &Element::THUNDER, &fireDark, 1.0 * 15 * 1.15},
      {"no person, normal attack", 1, &Element::NORMAL, nullptr, 1.2 * 15},
      {"no person, other element", 1, &Element::FIRE, nullptr, 15},
      {"no elements count as normal", 1, &Element::NORMAL, &none, 1.2 * 15},
      {"null first entry is normal", 2, &Element::NORMAL, &nullFirst, 1.2 * 15 * 1.1},
      {"level 0 rate 1", 0, &Element::DARK, &fireDark, 1.1 * 15},
      {"level 10 rate 1.5", 10, &Element::DARK, &fireDark, 1.1 * 15 * 1.5},
  };
  const Power p = Power::pow(10, 0, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(p.powerUnitsSum(c.level, c.elem, c.person), c.sum);
  }
  // The first case again as a plain number: 1.2 x 15 = 18, and 18 x 1.15 = 20.7.
  EXPECT_DOUBLE_EQ(p.powerUnitsSum(3, &Element::FIRE, &fireDark), 20.7);
}

TEST(Power, EmptyPowerSumsToZero) {
  const FakePerson fireDark({&Element::FIRE, &Element::DARK});
  for (int level : {0, 1, 5, 10}) {
    for (const Element* e : Element::values()) {
      // Zero units stay zero under every factor and rate, so the comparison can be exact.
      EXPECT_EQ(Power::EMPTY().powerUnitsSum(level, e, &fireDark), 0);
      EXPECT_EQ(Power::EMPTY().powerUnitsSum(level, e, nullptr), 0);
    }
  }
}

}  // namespace
}  // namespace fight
