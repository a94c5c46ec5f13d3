// The save form: a document read into a saved class with a field of every kind.
#include <cstdint>
#include <string>
#include <vector>

#include "core/save_form.h"
#include "fuzz_support.h"

namespace {

struct Item {
  std::int16_t count = 0;
  std::uint8_t level = 0;
  std::string name;
  template <class F>
  void saveFields(F& f) {
    f("count", count);
    f("level", level);
    f("name", name);
  }
};

struct Document {
  std::int32_t version = 1;
  std::int64_t coin = 0;
  std::uint32_t seconds = 0;
  float speed = 1;
  double rate = 0.5;
  bool tutorial = false;
  std::vector<std::int32_t> days;
  std::vector<Item> items;
  Item favourite;
  template <class F>
  void saveFields(F& f) {
    f("version", version);
    f("coin", coin);
    f("seconds", seconds);
    f("speed", speed);
    f("rate", rate);
    f("tutorial", tutorial);
    f("days", days);
    f("items", items);
    f("favourite", favourite);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Document doc;
  if (core::fromJsonText(fuzz::text(data, size), doc)) {
    // What was read writes back and reads again.
    Document again;
    if (!core::fromJsonText(core::toJsonText(doc), again)) __builtin_trap();
  }
  return 0;
}
