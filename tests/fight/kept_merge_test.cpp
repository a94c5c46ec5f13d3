#include "fight/base/kept_merge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fight::KeptMerge;

struct Piece {
  int id;
};

const Piece a{1}, b{2}, c{3};

// One frame: lists `pieces`, asks whether the kept merge holds and, where it does not, merges
// (here: records the list) as the action and transition states do.
std::vector<const Piece*> frame(KeptMerge<Piece>& kept, const std::vector<const Piece*>& pieces, bool& keeps) {
  std::vector<const Piece*>& out = kept.listNow();
  out.insert(out.end(), pieces.begin(), pieces.end());
  keeps = kept.keeps();
  std::vector<const Piece*> now(kept.now().begin(), kept.now().end());
  if (!keeps) kept.madeFromNow();
  return now;
}

TEST(KeptMerge, KeepsOnlyTheSamePiecesInTheSameOrder) {
  struct Case {
    const char* name;
    std::vector<const Piece*> first;
    std::vector<const Piece*> second;
    bool keeps;
  };
  const std::vector<Case> cases = {
      {"same list", {&a, &b}, {&a, &b}, true},
      {"both empty", {}, {}, true},
      {"same pieces, other order", {&a, &b}, {&b, &a}, false},
      {"one piece fewer", {&a, &b}, {&a}, false},
      {"one piece more", {&a}, {&a, &b}, false},
      {"emptied", {&a}, {}, false},
      {"one piece changed", {&a, &b, &c}, {&a, &c, &c}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    KeptMerge<Piece> kept;
    kept.reserve(4);
    bool keeps = true;
    EXPECT_EQ(frame(kept, k.first, keeps), k.first);
    EXPECT_FALSE(keeps) << "nothing is kept before the first merge";
    EXPECT_EQ(frame(kept, k.second, keeps), k.second);
    EXPECT_EQ(keeps, k.keeps);
    // A third frame with the second's pieces keeps whatever the second made.
    EXPECT_EQ(frame(kept, k.second, keeps), k.second);
    EXPECT_TRUE(keeps);
  }
}

TEST(KeptMerge, AForgottenMergeIsMadeAgainAndAKeptOneLeavesNothingBehind) {
  KeptMerge<Piece> kept;
  bool keeps = false;
  frame(kept, {&a, &b}, keeps);
  kept.forget();
  EXPECT_EQ(frame(kept, {&a, &b}, keeps), (std::vector<const Piece*>{&a, &b}));
  EXPECT_FALSE(keeps);
  // Kept frames in a row list only their own pieces.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame(kept, {&a, &b}, keeps), (std::vector<const Piece*>{&a, &b}));
    EXPECT_TRUE(keeps);
  }
  EXPECT_EQ(frame(kept, {&c}, keeps), (std::vector<const Piece*>{&c}));
  EXPECT_FALSE(keeps);
}

}  // namespace
