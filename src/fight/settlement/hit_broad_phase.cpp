#include "fight/settlement/hit_broad_phase.h"

#include <algorithm>
#include <cmath>

#include "fight/owner/owner.h"
#include "fight/settlement/hit_spot.h"
#include "fight/settlement/owner_hit_lists.h"

namespace Hits {

namespace {
// Room left for rounding when the start of the sweep is worked out from the widest extent; the
// test of each entry itself is exact.
constexpr double kSweepSlack = 1.0;
}  // namespace

HitBroadPhase::HitBroadPhase() {
  // Sized for a crowded fight once, so that a steady step grows nothing.
  sorted_.reserve(256);
  placeOf_.reserve(256);
  boxes_.reserve(256);
  spotsBegin_.reserve(64);
  spotsEnd_.reserve(64);
  stepped_.reserve(128);
}

void HitBroadPhase::stepBegins(const std::vector<HitSpot*>& spots, const std::vector<fight::Owner*>& owners) {
  spots_ = &spots;
  spotCount_ = static_cast<std::uint32_t>(spots.size());
  owners_ = &owners;
  armed_ = true;
  built_ = false;
  stepping_ = NONE;
  stepped_.clear();
  // The fight collects each owner's live spots in its list's order, owner by owner.
  spotsBegin_.assign(owners.size(), 0);
  spotsEnd_.assign(owners.size(), 0);
  std::uint32_t at = 0;
  for (std::size_t k = 0; k < owners.size(); ++k) {
    spotsBegin_[k] = at;
    if (const fight::Owner* o = owners[k]) {
      for (const auto& spot : o->hitLists().hitSpots.list())
        if (spot) ++at;
    }
    spotsEnd_[k] = at;
  }
  // Should the collection ever differ from that rule, no owner's spots are told apart.
  if (at != spots.size()) {
    std::fill(spotsBegin_.begin(), spotsBegin_.end(), 0);
    std::fill(spotsEnd_.begin(), spotsEnd_.end(), static_cast<std::uint32_t>(spots.size()));
  }
}

void HitBroadPhase::extentAlong(const fight::CuboidArea& box, double& lo, double& hi) const {
  // Both tests of the overlap have one form: the other's high end at or above the low end, its
  // low end at or below the high end (LT holds the smaller x and y).
  lo = alongY_ ? box.LT_y : box.LT_x;
  hi = alongY_ ? box.RB_y : box.RB_x;
}

void HitBroadPhase::extentOf(std::uint32_t index, double& lo, double& hi) {
  fight::CuboidArea& box = boxes_[index];
  box = index < spotCount_ ? (*spots_)[index]->area() : (*owners_)[index - spotCount_]->area();
  extentAlong(box, lo, hi);
}

void HitBroadPhase::build() {
  const std::size_t count = spotCount_ + owners_->size();
  sorted_.clear();
  placeOf_.assign(count, NONE);
  widest_ = 0.0;
  // The boxes now, to choose the axis along which they overlap least: the one where the sum of
  // their lengths is the smaller share of the span they cover.
  boxes_.clear();
  double sumX = 0, sumY = 0;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const bool owner = i >= spotCount_;
    if (owner && (*owners_)[i - spotCount_] == nullptr) {
      boxes_.push_back(fight::CuboidArea::DUMMY);
      continue;
    }
    const fight::CuboidArea box = owner ? (*owners_)[i - spotCount_]->area() : (*spots_)[i]->area();
    boxes_.push_back(box);
    if (std::isnan(box.LT_x) || std::isnan(box.RB_x) || std::isnan(box.LT_y) || std::isnan(box.RB_y))
      continue;
    sumX += box.RB_x - box.LT_x;
    sumY += box.RB_y - box.LT_y;
    minX = any ? std::min(minX, box.LT_x) : box.LT_x;
    maxX = any ? std::max(maxX, box.RB_x) : box.RB_x;
    minY = any ? std::min(minY, box.LT_y) : box.LT_y;
    maxY = any ? std::max(maxY, box.RB_y) : box.RB_y;
    any = true;
  }
  // sumX / spanX > sumY / spanY, without dividing by a span of 0.
  alongY_ = any && sumX * (maxY - minY) > sumY * (maxX - minX);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (i >= spotCount_ && (*owners_)[i - spotCount_] == nullptr) continue;
    double lo, hi;
    extentAlong(boxes_[i], lo, hi);
    if (std::isnan(lo) || std::isnan(hi)) continue;
    sorted_.push_back(Entry{lo, hi, i});
    widest_ = std::max(widest_, hi - lo);
  }
  std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
    return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
  });
  for (std::size_t p = 0; p < sorted_.size(); ++p) placeOf_[sorted_[p].index] = static_cast<std::uint32_t>(p);
  built_ = true;
}

void HitBroadPhase::place(std::size_t at) {
  // One entry changed: it moves left or right past its neighbours until the order holds again.
  const auto before = [](const Entry& a, const Entry& b) {
    return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
  };
  while (at > 0 && before(sorted_[at], sorted_[at - 1])) {
    std::swap(sorted_[at], sorted_[at - 1]);
    placeOf_[sorted_[at].index] = static_cast<std::uint32_t>(at);
    --at;
  }
  while (at + 1 < sorted_.size() && before(sorted_[at + 1], sorted_[at])) {
    std::swap(sorted_[at], sorted_[at + 1]);
    placeOf_[sorted_[at].index] = static_cast<std::uint32_t>(at);
    ++at;
  }
  placeOf_[sorted_[at].index] = static_cast<std::uint32_t>(at);
}

void HitBroadPhase::refresh(std::uint32_t index) {
  double lo, hi;
  extentOf(index, lo, hi);
  const bool nan = std::isnan(lo) || std::isnan(hi);
  std::uint32_t at = placeOf_[index];
  if (at == NONE) {
    if (nan) return;
    sorted_.push_back(Entry{lo, hi, index});
    at = static_cast<std::uint32_t>(sorted_.size() - 1);
    placeOf_[index] = at;
  } else if (nan) {
    sorted_.erase(sorted_.begin() + at);
    placeOf_[index] = NONE;
    for (std::size_t p = at; p < sorted_.size(); ++p)
      placeOf_[sorted_[p].index] = static_cast<std::uint32_t>(p);
    return;
  } else {
    sorted_[at].lo = lo;
    sorted_[at].hi = hi;
  }
  widest_ = std::max(widest_, hi - lo);
  place(at);
}

void HitBroadPhase::volatileRange(std::uint32_t owner, std::uint32_t& spotsBegin,
                                  std::uint32_t& spotsEnd) const {
  spotsBegin = spotsBegin_[owner];
  spotsEnd = spotsEnd_[owner];
}

void HitBroadPhase::ownerStepBegins(const fight::Owner& owner) {
  if (!armed_) return;
  std::uint32_t k = stepping_ == NONE ? 0 : stepping_ + 1;
  // Owners step in the order of the list; another order is looked up.
  if (k >= owners_->size() || (*owners_)[k] != &owner) {
    const auto found = std::find(owners_->begin(), owners_->end(), &owner);
    if (found == owners_->end()) return;
    k = static_cast<std::uint32_t>(found - owners_->begin());
  }
  if (built_ && stepping_ != NONE) stepped_.push_back(stepping_);
  stepping_ = k;
}

void HitBroadPhase::candidates(const fight::CuboidArea& box, std::size_t from,
                               std::vector<std::uint32_t>& out) {
  out.clear();
  if (!built_) {
    build();
    stepped_.clear();
  }
  // The owners that stepped since: their boxes as they left them.
  for (const std::uint32_t k : stepped_) {
    std::uint32_t b, e;
    volatileRange(k, b, e);
    for (std::uint32_t i = b; i < e; ++i) refresh(i);
    refresh(spotCount_ + k);
  }
  stepped_.clear();
  double lo, hi;
  extentAlong(box, lo, hi);
  const auto first = static_cast<std::uint32_t>(from);
  // The stepping owner's body and spots: tested whatever their extents were.
  std::uint32_t vb = 0, ve = 0, vo = NONE;
  if (stepping_ != NONE) {
    volatileRange(stepping_, vb, ve);
    vo = spotCount_ + stepping_;
  }
  const auto isVolatile = [&](std::uint32_t i) { return (i >= vb && i < ve) || i == vo; };
  if (!std::isnan(lo) && !std::isnan(hi)) {
    // An entry meets [lo, hi] when entry.hi >= lo and entry.lo <= hi; one with entry.hi >= lo
    // starts at lo - widest or later.
    const double start = lo - widest_ - kSweepSlack;
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), start,
                               [](const Entry& e, double v) { return e.lo < v; });
    // A candidate whose known box does not meet the spot's fails the walk's test of that same
    // box: only those that meet it are handed on.
    for (; it != sorted_.end() && it->lo <= hi; ++it) {
      if (it->hi >= lo && it->index >= first && !isVolatile(it->index) && boxes_[it->index].meets(box))
        out.push_back(it->index);
    }
  }
  for (std::uint32_t i = std::max(vb, first); i < ve; ++i) out.push_back(i);
  if (vo != NONE && vo >= first) out.push_back(vo);
  std::sort(out.begin(), out.end());
}

const fight::CuboidArea* HitBroadPhase::knownBox(std::uint32_t index) const {
  if (!built_ || index >= boxes_.size()) return nullptr;
  if (stepping_ != NONE) {
    std::uint32_t vb, ve;
    volatileRange(stepping_, vb, ve);
    if ((index >= vb && index < ve) || index == spotCount_ + stepping_) return nullptr;
  }
  return &boxes_[index];
}

}  // namespace Hits
