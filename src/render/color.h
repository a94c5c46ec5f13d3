#pragma once
// Color: an integer RGB colour, the tint of a flash. Channels are 0..255 when
// drawn and any int meanwhile (sums and differences of colours pass through).
// EMPTY (-1, -1, -1) stands for "no colour": a colour is empty when its r is
// -1, and an empty colour gives way to the other one when two are blended.
//
// An immutable value. Channel arithmetic wraps at the 32-bit limits instead of
// overflowing; a double operand or result is truncated toward zero through the
// one saturating helper.
#include <cstdint>

namespace render {

class Color {
 public:
  static const Color EMPTY;  // (-1, -1, -1)
  static const Color BLACK;  // (0, 0, 0)

  constexpr Color(std::int32_t r, std::int32_t g, std::int32_t b) : r_(r), g_(g), b_(b) {}
  static constexpr Color getInstance(std::int32_t r, std::int32_t g, std::int32_t b) {
    return Color(r, g, b);
  }

  constexpr std::int32_t r() const { return r_; }
  constexpr std::int32_t g() const { return g_; }
  constexpr std::int32_t b() const { return b_; }
  constexpr bool isEmpty() const { return r_ == -1; }

  // A channel clamped to 0..255, and that as a share of 255.
  std::int32_t saturateGetR() const;
  std::int32_t saturateGetG() const;
  std::int32_t saturateGetB() const;
  double saturateOneR() const;
  double saturateOneG() const;
  double saturateOneB() const;

  Color plus(const Color& o) const;
  Color plus(double o) const;  // each channel + trunc(o)
  Color minus(const Color& o) const;
  Color minus(double o) const;
  Color multiple(const Color& o) const;
  Color multiple(double o) const;  // each channel trunc(channel * o)
  // Integer division per channel; a zero channel in o fails.
  Color divide(const Color& o) const;
  Color divide(double o) const;  // each channel trunc(channel / o)
  Color saturate() const;        // each channel clamped to 0..255
  Color baseInstance() const { return Color(0, 0, 0); }
  Color provideZero() const { return Color(0, 0, 0); }
  Color provideOne() const { return Color(1, 1, 1); }
  // The truncated mean: midOf(o, 0.5, 0.5).
  Color merge(const Color& o) const;
  // An empty colour gives o, an empty o gives this colour; else each channel
  // trunc((channel * m + o's channel * n) / (n + m)).
  Color midOf(const Color& o, double n, double m) const;

  // Colour keys: (c * 64) / 256 in integer division, and back as (k * 256)
  // shifted right by 6 bits (arithmetic shift).
  static std::int32_t color2key(std::int32_t c);
  static std::int32_t key2color(std::int32_t k);
  static Color color2key(const Color& c);
  static Color key2color(const Color& k);

  constexpr bool operator==(const Color& o) const { return r_ == o.r_ && g_ == o.g_ && b_ == o.b_; }
  // ((r * 397) ^ g) * 397 ^ b in 32-bit wrapping arithmetic.
  std::int32_t hashCode() const;

 private:
  std::int32_t r_;
  std::int32_t g_;
  std::int32_t b_;
};

inline constexpr Color Color::EMPTY{-1, -1, -1};
inline constexpr Color Color::BLACK{0, 0, 0};

}  // namespace render
