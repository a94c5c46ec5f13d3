#include "core/object_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts lives: made, destroyed.
struct Lives {
  int made = 0;
  int destroyed = 0;
};

struct Plain {
  Plain(Lives& lives, int value) : lives(&lives), value(value) { ++lives.made; }
  ~Plain() { ++lives->destroyed; }
  Lives* lives;
  int value;
};

// A kind that keeps its list's memory between lives.
struct Kept : std::enable_shared_from_this<Kept> {
  explicit Kept(int first) { reuse(first); }
  void reuse(int first) {
    ++starts;
    items.push_back(first);
  }
  void poolReturn() {
    ++returns;
    items.clear();
    held.reset();
  }
  std::vector<int> items;
  std::shared_ptr<Plain> held;
  int starts = 0;
  int returns = 0;
};

// A kept kind that makes spares: the pool grows it by half again, and a spare's first life is
// made by reuse() as every later one is.
struct KeptSpare {
  explicit KeptSpare(core::PoolSpare) { items.reserve(4); }
  explicit KeptSpare(int first) { reuse(first); }
  void reuse(int first) {
    ++starts;
    items.push_back(first);
  }
  void poolReturn() { items.clear(); }
  std::vector<int> items;
  int starts = 0;
};

struct Throws {
  explicit Throws(bool fail) {
    if (fail) throw std::runtime_error("refused");
  }
};

TEST(ObjectPool, AnObjectGoesBackWithItsLastHolderAndIsMadeAgainInTheSameMemory) {
  Lives lives;
  core::Pool<Plain> pool;
  std::shared_ptr<Plain> a = pool.make(lives, 1);
  std::shared_ptr<Plain> other = a;
  const Plain* first = a.get();
  a.reset();
  // Still held: not destroyed, not free.
  EXPECT_EQ(lives.destroyed, 0);
  EXPECT_EQ(pool.freeCount(), 0u);
  EXPECT_EQ(other->value, 1);
  other.reset();
  EXPECT_EQ(lives.destroyed, 1);
  EXPECT_EQ(pool.freeCount(), 1u);

  std::shared_ptr<Plain> b = pool.make(lives, 2);
  EXPECT_EQ(b.get(), first);
  EXPECT_EQ(b->value, 2);
  EXPECT_EQ(lives.made, 2);
  EXPECT_EQ(pool.made(), 1u);
  // A second object while the first is held comes from the heap.
  std::shared_ptr<Plain> c = pool.make(lives, 3);
  EXPECT_NE(c.get(), b.get());
  EXPECT_EQ(pool.made(), 2u);
}

TEST(ObjectPool, AKeptKindIsReusedWithItsMemoryAndLetsGoOfWhatItHeldWhenItGoesBack) {
  Lives lives;
  core::Pool<Plain> plains;
  core::Pool<Kept> pool;
  std::shared_ptr<Kept> k = pool.make(7);
  for (int i = 0; i < 100; ++i) k->items.push_back(i);
  k->held = plains.make(lives, 1);
  const std::size_t capacity = k->items.capacity();
  const Kept* address = k.get();
  k.reset();
  EXPECT_EQ(lives.destroyed, 1) << "what the object held goes when it goes back";
  std::shared_ptr<Kept> again = pool.make(8);
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->starts, 2);
  EXPECT_EQ(again->returns, 1);
  EXPECT_EQ(again->items, std::vector<int>{8});
  EXPECT_EQ(again->items.capacity(), capacity);
  // shared_from_this answers in every life.
  EXPECT_EQ(again->shared_from_this().get(), again.get());
  std::weak_ptr<Kept> weak = again;
  again.reset();
  EXPECT_TRUE(weak.expired());
  std::shared_ptr<Kept> third = pool.make(9);
  EXPECT_EQ(third->shared_from_this(), third);
  EXPECT_TRUE(weak.expired()) << "a weak reference of an earlier life never reaches the next";
}

// A fight's churn: objects made and let go in an interleaved order, some held long. A live
// object is never handed out again, and once the pool has grown to the most held at a time it
// asks the heap for nothing more.
template <class T, class Make>
void churn(core::Pool<T>& pool, Make make) {
  std::vector<std::shared_ptr<T>> held;
  std::size_t madeAfterWarmUp = 0;
  unsigned seed = 12345;
  for (int round = 0; round < 4000; ++round) {
    seed = seed * 1103515245u + 12345u;
    const unsigned r = (seed >> 16) % 7;
    if (r < 4 || held.empty()) {
      if (held.size() >= 40) continue;
      std::shared_ptr<T> fresh = make(round);
      for (const auto& live : held) ASSERT_NE(live.get(), fresh.get()) << "round " << round;
      held.push_back(std::move(fresh));
    } else {
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(seed % held.size()));
    }
    if (round == 1000) madeAfterWarmUp = pool.made();
  }
  EXPECT_LE(pool.made(), 40u + 20u) << "at most the most held at a time, and half again";
  EXPECT_EQ(pool.made(), madeAfterWarmUp) << "a steady churn reuses what it made";
  EXPECT_EQ(pool.freeCount() + held.size(), pool.made());
}

TEST(ObjectPool, AChurnNeverHandsOutALiveObjectAndSettlesOnWhatItMade) {
  Lives lives;
  core::Pool<Plain> plains;
  churn(plains, [&](int round) {
    auto p = plains.make(lives, round);
    EXPECT_EQ(p->value, round);
    return p;
  });
  EXPECT_EQ(lives.made - lives.destroyed, static_cast<int>(plains.made() - plains.freeCount()));
  core::Pool<Kept> kept;
  churn(kept, [&](int round) {
    auto k = kept.make(round);
    EXPECT_EQ(k->items, std::vector<int>{round}) << "nothing of an earlier life is left";
    return k;
  });
  core::Pool<KeptSpare> spares;
  churn(spares, [&](int round) {
    auto k = spares.make(round);
    EXPECT_EQ(k->items, std::vector<int>{round}) << "nothing of an earlier life is left";
    return k;
  });
  // Grown by half again: the third object brings a spare, which the fourth is made from.
  core::Pool<KeptSpare> growing;
  std::vector<std::shared_ptr<KeptSpare>> held;
  for (int i = 0; i < 3; ++i) held.push_back(growing.make(i));
  EXPECT_EQ(growing.made(), 4u);
  EXPECT_EQ(growing.freeCount(), 1u);
  held.push_back(growing.make(3));
  EXPECT_EQ(growing.made(), 4u);
  EXPECT_EQ(held.back()->items, std::vector<int>{3});
  EXPECT_EQ(held.back()->starts, 1);
}

TEST(ObjectPool, ObjectsHeldElsewhereOutliveThePool) {
  Lives lives;
  std::shared_ptr<Plain> survivor;
  std::shared_ptr<Kept> kept;
  std::weak_ptr<Kept> watch;
  {
    core::Pool<Plain> pool;
    core::Pool<Kept> keptPool;
    survivor = pool.make(lives, 5);
    pool.make(lives, 6);  // free again at once
    kept = keptPool.make(1);
    watch = kept;
    keptPool.make(2);
  }
  EXPECT_EQ(lives.destroyed, 1);
  EXPECT_EQ(survivor->value, 5);
  EXPECT_EQ(kept->items, std::vector<int>{1});
  survivor.reset();
  EXPECT_EQ(lives.destroyed, 2);
  kept.reset();
  EXPECT_TRUE(watch.expired());
  // The sanitizer's leak check sees the memory go with the last object.
}

TEST(ObjectPool, AFailingConstructionLeavesThePoolUsable) {
  core::Pool<Throws> pool;
  EXPECT_THROW(pool.make(true), std::runtime_error);
  EXPECT_EQ(pool.made(), 0u);
  { auto ok = pool.make(false); }
  EXPECT_EQ(pool.freeCount(), 1u);
  EXPECT_THROW(pool.make(true), std::runtime_error);
  EXPECT_EQ(pool.freeCount(), 1u) << "the memory of the failed construction stays free";
  auto ok = pool.make(false);
  EXPECT_EQ(pool.made(), 1u);
}

}  // namespace

namespace {

// Between fights a set's pools grow to half again their busiest moment, so that a fight a little
// busier than any before finds room without the heap; topping up twice grows nothing more.
TEST(ObjectPool, ATopUpGrowsEachPoolToHalfAgainItsPeakOnce) {
  Lives lives;
  core::PoolSet set;
  core::Pool<Plain>& plains = set.of<Plain>();
  core::Pool<Kept>& kept = set.of<Kept>();
  const auto busyMoment = [&](int plainCount, int keptCount) {
    std::vector<std::shared_ptr<Plain>> p;
    std::vector<std::shared_ptr<Kept>> k;
    for (int i = 0; i < plainCount; ++i) p.push_back(plains.make(lives, i));
    for (int i = 0; i < keptCount; ++i) k.push_back(kept.make(i));
  };
  busyMoment(10, 10);
  EXPECT_EQ(plains.peak(), 10u);
  EXPECT_EQ(kept.peak(), 10u);
  set.topUp();
  EXPECT_EQ(plains.made(), 15u);
  EXPECT_EQ(plains.countsMade(), 15u);
  EXPECT_EQ(plains.freeCount(), 15u);
  // A kept kind without spares cannot be made ahead: only its count blocks are.
  EXPECT_EQ(kept.made(), 10u);
  EXPECT_EQ(kept.countsMade(), 15u);
  set.topUp();
  EXPECT_EQ(plains.made(), 15u) << "no new peak, no growth";
  EXPECT_EQ(plains.countsMade(), 15u);
  // The next fight's busier moment is served from what the top-up made.
  busyMoment(15, 0);
  EXPECT_EQ(plains.made(), 15u);
  EXPECT_EQ(plains.countsMade(), 15u);
  EXPECT_EQ(plains.peak(), 15u);
  EXPECT_EQ(lives.made, lives.destroyed);
  // Every object and block came back: the free lists held them all without growing past them.
  EXPECT_EQ(plains.freeCount(), plains.made());
  set.topUp();
  EXPECT_EQ(plains.made(), 22u);
}

TEST(ObjectPool, ASetHoldsOnePoolPerKindMadeWhenFirstAskedFor) {
  Lives lives;
  std::shared_ptr<Plain> outlives;
  {
    core::PoolSet set;
    core::Pool<Plain>& plains = set.of<Plain>();
    EXPECT_EQ(&set.of<Plain>(), &plains);
    EXPECT_NE(static_cast<void*>(&set.of<Kept>()), static_cast<void*>(&plains));
    outlives = core::makeShared(core::poolOf<Plain>(&set), lives, 4);
    EXPECT_EQ(plains.made(), 1u);
  }
  EXPECT_EQ(outlives->value, 4);
  // Without a set, the heap.
  auto loose = core::makeShared(core::poolOf<Plain>(nullptr), lives, 5);
  EXPECT_EQ(loose->value, 5);
}

}  // namespace
