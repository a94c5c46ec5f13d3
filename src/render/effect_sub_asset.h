#pragma once
// EffectSubAsset: the effects by key. The effect-file load fills it with every effect file
// under its file name at normal speed; ggetOrCreate adds speed variants on demand:
//
//   "FIRE_BALL"     the effect of the file FIRE_BALL at 100 %
//   "FIRE_BALL@50"  the same file played at 50 %, kept under the whole key, apart from
//                   "FIRE_BALL"
//
// The holder owns its effects. A replaced effect (set, Clear) is retired, not freed: effect
// creators keep pointers to the effects they fire.
//
// How an effect is made and read belongs to the effects themselves: the holder is given an
// EffectLoader, which builds the effect of a file path at a speed percent and waits for its
// load. It is a class template over the effect type so that the holder can be tried with an
// effect of the test's own.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace Aura {
class Effect;
}

namespace render {

template <class EFFECT>
class EffectSubAssetOf {
 public:
  using Row = Library::Row<EFFECT>;
  // Builds the effect of a file at a speed percent and waits for its load. A free coroutine
  // function, or a lambda without captures that calls one: its arguments must not dangle.
  using EffectLoader = std::function<plat::Task<Row>(std::string fullPath, std::int32_t speedPercent)>;

  // The effect key -> file path map that the effect-file load fills; it outlives the holder.
  explicit EffectSubAssetOf(const core::Map<std::string, std::string>& effectFullPathMap,
                            EffectLoader loader = {})
      : effectFullPathMap_(&effectFullPathMap), loader_(std::move(loader)) {}

  core::Map<std::string, Row> map;

  void setLoader(EffectLoader loader) { loader_ = std::move(loader); }

  // The effect of the key, or nullptr.
  EFFECT* get(const std::string& key) const { return map.get(key).get(); }
  EFFECT* operator[](const std::string& key) const { return get(key); }
  // Stores the effect under the key, retiring one stored there before.
  void set(const std::string& key, Row effect);
  bool contains(const std::string& key) const { return map.ContainsKey(key); }
  // Empties the holder (the effect preview reloads every file); the effects are retired.
  void Clear();

  // The effect of "name" or "name@speed": the cached one, else the file of the name (from the
  // effect path map) loaded at that speed percent (100 without "@") and cached under the whole
  // key. A name with no effect file gives nullptr, logged, and caches nothing. A speed below 1 %
  // (0, negative, or not a number) would stretch the effect without end: it is logged and
  // taken as 1 %.
  plat::Task<EFFECT*> ggetOrCreate(std::string key);

  // The name and speed percent a key names.
  struct NameAndSpeed {
    std::string name;
    std::int32_t speedPercent;
  };
  static NameAndSpeed parseKey(std::string_view key);

 private:
  const core::Map<std::string, std::string>* effectFullPathMap_;
  EffectLoader loader_;
  std::vector<Row> retired_;
};

// The system object's effect holder.
using EffectSubAsset = EffectSubAssetOf<Aura::Effect>;

template <class EFFECT>
void EffectSubAssetOf<EFFECT>::set(const std::string& key, Row effect) {
  if (Row* slot = map.find(key)) {
    if (*slot) retired_.push_back(std::move(*slot));
    *slot = std::move(effect);
    return;
  }
  map.set(key, std::move(effect));
}

template <class EFFECT>
void EffectSubAssetOf<EFFECT>::Clear() {
  for (auto& entry : map)
    if (entry.second) retired_.push_back(std::move(entry.second));
  map.Clear();
}

template <class EFFECT>
typename EffectSubAssetOf<EFFECT>::NameAndSpeed EffectSubAssetOf<EFFECT>::parseKey(std::string_view key) {
  const auto pieces = core::split(core::trim(key), "@");
  NameAndSpeed out{core::trim(pieces[0]), 100};
  if (pieces.size() < 2) return out;
  const std::string speed = core::trim(pieces[1]);
  out.speedPercent = core::toInt(speed);
  if (out.speedPercent < 1) {
    core::log::write("effect key \"" + std::string(key) + "\": speed \"" + speed + "\" taken as 1 %");
    out.speedPercent = 1;
  }
  return out;
}

template <class EFFECT>
plat::Task<EFFECT*> EffectSubAssetOf<EFFECT>::ggetOrCreate(std::string key) {
  if (EFFECT* cached = get(key)) co_return cached;
  const NameAndSpeed wanted = parseKey(key);
  const std::string* path = effectFullPathMap_->find(wanted.name);
  if (!path) {
    core::log::write("no effect file for the effect key \"" + key + "\"");
    co_return nullptr;
  }
  if (!loader_) throw core::IllegalStateException("EffectSubAsset: no effect loader to make \"" + key + "\"");
  auto load = loader_(*path, wanted.speedPercent);
  Row effect = co_await load;
  EFFECT* made = effect.get();
  set(key, std::move(effect));
  co_return made;
}

}  // namespace render
