#pragma once
// GradFrame: how two units of a chain are joined. `frame` one-frame units are
// inserted between them, the i-th at the weight type->n(frame + 1, i) of the
// way to the second unit; 0 (or less) links them directly.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Chainable {

class GradFrame {
 public:
  // A weight curve. Two fixed instances; not an enumeration, compared by address.
  class GradType {
   public:
    using CalcN = double (*)(double len, double i);

    static const GradType LENEAR;   // i / len
    static const GradType QUADRIC;  // i * i / (len * len): leaves slowly, arrives with a jump

    CalcN calcN;
    double n(double len, double i) const { return calcN(len, i); }

   private:
    friend class GradFrame;
    constexpr explicit GradType(CalcN calcN) : calcN(calcN) {}
  };

  const GradType* type;
  std::int32_t frame;

  // Linear.
  constexpr explicit GradFrame(std::int32_t frame) : type(&GradType::LENEAR), frame(frame) {}
  constexpr GradFrame(const GradType* type, std::int32_t frame) : type(type), frame(frame) {}

  // "L" is linear; "Q" and anything else, no symbol included, is quadric.
  static GradFrame of(std::optional<std::string_view> symbol, std::int32_t frame);
  static constexpr GradFrame linear(std::int32_t frame) { return GradFrame(&GradType::LENEAR, frame); }
  static constexpr GradFrame quadric(std::int32_t frame) { return GradFrame(&GradType::QUADRIC, frame); }
};

inline constexpr GradFrame::GradType GradFrame::GradType::LENEAR{
    [](double len, double i) { return i / len; }};
inline constexpr GradFrame::GradType GradFrame::GradType::QUADRIC{
    [](double len, double i) { return i * i / (len * len); }};

}  // namespace Chainable
