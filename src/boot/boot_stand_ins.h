#pragma once
// The pieces of the boot whose owners are not written yet, all in this one file so that each
// can be struck out as its subsystem lands. Every one does the least its caller relies on;
// none pretends to load data it does not have. What they stand in for is said once, in one log
// line at the start of the boot (StandInBootSteps::summary), not by each of them as it runs.
//
//   StandInLoader            a loader of a library or catalogue that does not exist yet: loads
//                            nothing, counts as one step of its phase
//   StandInBootSteps         the other single calls of the boot (persons for fights; the step
//                            before the CPU brain log, which loads, does nothing)
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "boot/boot_services.h"
#include "net/server_dialogs.h"
#include "platform/task.h"
#include "player/catalog/hand_over.h"
#include "system/master_library.h"

namespace sys {

class InOutManagerFP;
class ZorqSystem;

class StandInLoader final : public Library::MasterLibrary<StandInLoader, std::int32_t, std::int32_t> {
 public:
  // `name` is the missing library's name, shown in the loading log.
  explicit StandInLoader(std::string name) : name_(std::move(name)) {}
  plat::Task<> load() override;
  std::string toString() const override { return name_ + " (not built yet)"; }

 private:
  std::string name_;
};

struct StandInBootSteps {
  // The one log line that names every stand-in step of the boot; strike a step out of it as
  // its subsystem lands.
  static std::string summary();
  static plat::Task<> legacyLogLoad();
};

}  // namespace sys
