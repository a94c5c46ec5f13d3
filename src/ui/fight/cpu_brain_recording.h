#pragma once
// CpuBrainRecording: a free battle's recording of the human player for the CPU brain, as every
// fight screen sets it up (the fight page in development builds, the direct fight when asked).
//
//   who        the first free-battle slot's fighter (the slot's one fighter on stage, or its one
//              fallen fighter), measured against the second slot's
//   when       at a check that finds both slots held and either of them changed since the last
//              check (a fighter came on stage or fell): a fresh recorder then replaces the last
//              one as the first slot's fighter's recorder
//   where      into the log of the controller services the fight's fighters take: the game's
//              own (the settlement saves it where the build asks), or a log the screen records
//              into instead (recordInto), handed to the fighters through controllerServices()
#include <memory>

namespace fight {
class Fight;
class Owner;
}  // namespace fight
namespace input {
class CpuBrainRegister;
class LegacyLog;
struct ControllerServices;
}  // namespace input

namespace Pages {

class CpuBrainRecording {
 public:
  // The first two free-battle slots: each one's fighter (null for an empty slot) and whether it
  // has fallen.
  struct Slots {
    fight::Owner* first = nullptr;
    bool firstDead = false;
    fight::Owner* second = nullptr;
    bool secondDead = false;
    bool operator==(const Slots&) const = default;
  };

  CpuBrainRecording();
  ~CpuBrainRecording();
  CpuBrainRecording(const CpuBrainRecording&) = delete;
  CpuBrainRecording& operator=(const CpuBrainRecording&) = delete;

  // The first two slots of the fight's free battle now (empty ones outside a free battle).
  static Slots slotsOf(const fight::Fight& fight);

  // The check: a fresh recorder joins when the slots changed since the last check and both are
  // held. True when one joined.
  bool check(const fight::Fight& fight, const Slots& now);
  bool check(const fight::Fight& fight) { return check(fight, slotsOf(fight)); }

  // The counts go to `log` instead of the log of `game` (the game's controller services, which
  // the fighters take otherwise); both must outlive the recording.
  void recordInto(const input::ControllerServices& game, input::LegacyLog& log);
  // The controller services the fight's fighters take: game, or its copy with the log set by
  // recordInto.
  const input::ControllerServices* controllerServices(const input::ControllerServices* game) const;

  // The recorder of the last join; null before.
  input::CpuBrainRegister* recorder() const { return recorder_.get(); }
  const Slots& slots() const { return slots_; }
  // A new fight: the slots and the recorder of the last one are forgotten.
  void forget();

 private:
  Slots slots_;
  std::unique_ptr<input::ControllerServices> into_;
  std::unique_ptr<input::CpuBrainRegister> recorder_;
};

}  // namespace Pages
