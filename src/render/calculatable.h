#pragma once
// Calculatable: the arithmetic that the visual values share, so that motions,
// particles and render effectors can interpolate a value between two states
// and merge it into a draw without knowing which kind they handle.
//
// Two forms:
//  - the concept CalculatableValue, met by Angle, Alpha, Zoom, Color and Flash:
//    code that knows its kind calls the value's own operations, and an operand
//    of another kind does not compile;
//  - the class Calculatable, one value of any of those kinds, for code that
//    does not know the kind (a tween's output, a draw's merge). Its operations
//    dispatch to the value's own; an operand of another kind is a misuse and
//    fails with IllegalArgumentException.
// Both are small values; nothing here allocates.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/angle.h"
#include "core/exceptions.h"
#include "render/alpha.h"
#include "render/color.h"
#include "render/flash.h"
#include "render/zoom.h"

namespace render {

template <class T>
concept CalculatableValue = requires(const T& a, const T& o, double d) {
  a.plus(o);
  a.plus(d);
  a.minus(o);
  a.minus(d);
  a.multiple(o);
  a.multiple(d);
  a.divide(o);
  a.divide(d);
  a.saturate();
  a.baseInstance();
  a.provideZero();
  a.provideOne();
  a.merge(o);
  a.midOf(o, d, d);
};

static_assert(CalculatableValue<body::Angle>);
static_assert(CalculatableValue<Alpha>);
static_assert(CalculatableValue<Zoom>);
static_assert(CalculatableValue<Color>);
static_assert(CalculatableValue<Flash>);

class Calculatable {
 public:
  using Value = std::variant<body::Angle, Alpha, Zoom, Color, Flash>;

  // Implicit: a value of any of the kinds is a Calculatable.
  constexpr Calculatable(body::Angle v) : value_(v) {}
  constexpr Calculatable(Alpha v) : value_(v) {}
  constexpr Calculatable(Zoom v) : value_(v) {}
  constexpr Calculatable(Color v) : value_(v) {}
  constexpr Calculatable(Flash v) : value_(v) {}

  const Value& value() const { return value_; }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value_);
  }
  // The value as its kind, or null when it is another kind.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }
  // The value as its kind; another kind fails with IllegalArgumentException.
  template <class T>
  const T& get() const {
    if (const T* v = as<T>()) return *v;
    throw core::IllegalArgumentException(std::string("a ") + std::string(kindName()) + " is not a " +
                                         std::string(kindNameOf<T>()));
  }
  // "Angle", "Alpha", "Zoom", "Color" or "Flash".
  std::string_view kindName() const;

  Calculatable plus(const Calculatable& o) const {
    return binary(o, [](const auto& a, const auto& b) { return a.plus(b); });
  }
  Calculatable plus(double o) const {
    return unary([o](const auto& a) { return a.plus(o); });
  }
  Calculatable minus(const Calculatable& o) const {
    return binary(o, [](const auto& a, const auto& b) { return a.minus(b); });
  }
  Calculatable minus(double o) const {
    return unary([o](const auto& a) { return a.minus(o); });
  }
  Calculatable multiple(const Calculatable& o) const {
    return binary(o, [](const auto& a, const auto& b) { return a.multiple(b); });
  }
  Calculatable multiple(double o) const {
    return unary([o](const auto& a) { return a.multiple(o); });
  }
  Calculatable divide(const Calculatable& o) const {
    return binary(o, [](const auto& a, const auto& b) { return a.divide(b); });
  }
  Calculatable divide(double o) const {
    return unary([o](const auto& a) { return a.divide(o); });
  }
  Calculatable saturate() const {
    return unary([](const auto& a) { return a.saturate(); });
  }
  Calculatable baseInstance() const {
    return unary([](const auto& a) { return a.baseInstance(); });
  }
  Calculatable provideZero() const {
    return unary([](const auto& a) { return a.provideZero(); });
  }
  Calculatable provideOne() const {
    return unary([](const auto& a) { return a.provideOne(); });
  }
  Calculatable merge(const Calculatable& o) const {
    return binary(o, [](const auto& a, const auto& b) { return a.merge(b); });
  }
  Calculatable midOf(const Calculatable& oo, double n, double m) const {
    return binary(oo, [n, m](const auto& a, const auto& b) { return a.midOf(b, n, m); });
  }

 private:
  template <class T>
  static constexpr std::string_view kindNameOf() {
    if constexpr (std::is_same_v<T, body::Angle>) return "Angle";
    if constexpr (std::is_same_v<T, Alpha>) return "Alpha";
    if constexpr (std::is_same_v<T, Zoom>) return "Zoom";
    if constexpr (std::is_same_v<T, Color>) return "Color";
    if constexpr (std::is_same_v<T, Flash>) return "Flash";
  }

  template <class F>
  Calculatable unary(F f) const {
    return std::visit([&](const auto& a) { return Calculatable(f(a)); }, value_);
  }
  template <class F>
  Calculatable binary(const Calculatable& o, F f) const {
    return std::visit(
        [&](const auto& a) {
          using T = std::decay_t<decltype(a)>;
          return Calculatable(f(a, o.get<T>()));
        },
        value_);
  }

  Value value_;
};

}  // namespace render
