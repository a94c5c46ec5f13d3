// Per-boot state: each engine is a boot of its own, current while it exists, and its state
// outlives every task and object of that engine.
#include "core/per_boot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"

namespace {

struct Counter {
  int count = 0;
};

struct Noted {
  std::vector<std::string>* trace = nullptr;
  std::string name;
  ~Noted() {
    if (trace) trace->push_back(name + " freed");
  }
};

TEST(PerBoot, EachEngineIsABootOfItsOwnAndThePreviousComesBack) {
  core::PerBoot& outside = core::PerBoot::current();
  {
    plat::headless::HeadlessEngine first;
    EXPECT_EQ(&core::PerBoot::current(), &first.perBoot());
    core::PerBoot::current().get<Counter>().count = 7;
    EXPECT_EQ(&first.perBoot().get<Counter>(), &first.perBoot().get<Counter>());
    {
      plat::headless::HeadlessEngine second;
      EXPECT_EQ(&core::PerBoot::current(), &second.perBoot());
      EXPECT_EQ(core::PerBoot::current().get<Counter>().count, 0);  // a new boot starts clean
    }
    EXPECT_EQ(&core::PerBoot::current(), &first.perBoot());
    EXPECT_EQ(core::PerBoot::current().get<Counter>().count, 7);
  }
  EXPECT_EQ(&core::PerBoot::current(), &outside);
}

TEST(PerBoot, StatesAreFreedInTheReverseOrderOfMaking) {
  std::vector<std::string> trace;
  struct First : Noted {};
  struct Second : Noted {};
  {
    core::PerBoot boot;
    boot.get<First>() = {{&trace, "first"}};
    boot.get<Second>() = {{&trace, "second"}};
    trace.clear();  // the temporaries above
    trace.push_back("made");
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"made", "second freed", "first freed"}));
}

}  // namespace
