#pragma once
// A part with the draw priority computed for one pose; sorted ascending, so
// larger priorities are drawn later, in front.
namespace body {

class Parts;

class PartsWithDrawOrder {
 public:
  PartsWithDrawOrder(const Parts* parts, double drawPriority) : parts(parts), drawPriority(drawPriority) {}

  const Parts* parts;
  double drawPriority;

  // -1 when this priority is below o's, otherwise 1: never "equal".
  int compareTo(const PartsWithDrawOrder& o) const { return below(drawPriority, o.drawPriority) ? -1 : 1; }
  // compareTo on bare priorities: a below b (a difference, so that infinities
  // and NaN order as they always have).
  static constexpr bool below(double a, double b) { return a - b < 0; }
};

}  // namespace body
