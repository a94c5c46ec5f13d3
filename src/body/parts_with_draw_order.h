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
  int compareTo(const PartsWithDrawOrder& o) const { return drawPriority - o.drawPriority < 0 ? -1 : 1; }
};

}  // namespace body
