#pragma once
// LegacyLog: the CPU brain's memory, counts of what human players did in like situations.
//
// A situation is the fighter's condition (CDT, the class of its current action) and four
// buckets of where its target is and how it moves (XXX, YYY, ZZZ, FORWARD). For each situation
// and forward value the log counts 14 log types in three groups:
//   group 0  types 0-1   an attack begun / time without attack        (drawn as CPUbrain_ATK)
//   group 1  types 2-4   stayed in the condition / broke into a run / jumped  (CPUbrain_SDJ)
//   group 2  types 5-13  direction code 0-8 (type = 5 + code)          (CPUbrain_DIR)
// and keeps each group's sum beside the counts, so a draw reads one sum and a few counts.
//
// Layout. Counts and sums sit in two flat arrays indexed by the situation's block number,
// ((CDT * 8 + XXX) * 4 + YYY) * 4 + ZZZ, the block order of the saved text: the brain reads up
// to 17 values per CPU fighter every other frame and the recorder every count of a situation
// every frame, so a lookup is a multiply-add, never a hash or an allocation. A key whose fields
// lie outside the capacities reads as 0, as an absent key would.
//
// Text. One list of fields, each a decimal integer or empty and each followed by a comma: per
// block, 42 counts (field 3 * LOGTYPE + FORWARD) and 8 empty fields; 1,664 blocks, 83,200 fields.
// The asset's lines are joined with nothing between them before the split, so a line break is
// no separator. The sums are not saved; a load rebuilds them.
//
// Limits. A log counts frames of play, so a count may approach the 32-bit limit; a sum of such
// counts, and a count the recorder raises further, stays at the limit instead of wrapping
// (saturated): a draw over a saturated sum still picks among the counts by their sizes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dim3.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace input {

struct LegacyLogKey {
  std::int32_t CDT, XXX, YYY, ZZZ, LOGTYPE, FORWARD;

  static LegacyLogKey key(std::int32_t CDT, std::int32_t XXX, std::int32_t YYY, std::int32_t ZZZ,
                          std::int32_t LOGTYPE, std::int32_t FORWARD) {
    return {CDT, XXX, YYY, ZZZ, LOGTYPE, FORWARD};
  }
  bool operator==(const LegacyLogKey&) const = default;
  // h = CDT, then h = h * 397 ^ field for the other five, wrapping.
  std::int32_t hashCode() const;
};

struct LegacyLogSumKey {
  std::int32_t CDT, XXX, YYY, ZZZ, GROUP, FORWARD;

  static LegacyLogSumKey sumKey(std::int32_t CDT, std::int32_t XXX, std::int32_t YYY, std::int32_t ZZZ,
                                std::int32_t GROUP, std::int32_t FORWARD) {
    return {CDT, XXX, YYY, ZZZ, GROUP, FORWARD};
  }
  bool operator==(const LegacyLogSumKey&) const = default;
  std::int32_t hashCode() const;
};

// Where a fighter stands relative to its target, in the log's coordinates.
struct LegacySituation {
  std::int32_t CDT, XXX, YYY, ZZZ, FORWARD;
  bool operator==(const LegacySituation&) const = default;
};

class LegacyLog {
 public:
  static constexpr std::int32_t CDT_CAPA = 13;
  static constexpr std::int32_t XXX_CAPA = 8;
  static constexpr std::int32_t YYY_CAPA = 4;
  static constexpr std::int32_t ZZZ_CAPA = 4;
  static constexpr std::int32_t LOGTYPE_CAPA = 14;
  static constexpr std::int32_t FORWARD_CAPA = 3;
  static constexpr std::int32_t GROUP_CAPA = 3;

  static constexpr std::int32_t SITUATION_COUNT = CDT_CAPA * XXX_CAPA * YYY_CAPA * ZZZ_CAPA;  // 1,664
  static constexpr std::int32_t BLOCK_FIELDS = 50;
  static constexpr std::int32_t COUNT_FIELDS = LOGTYPE_CAPA * FORWARD_CAPA;    // 42
  static constexpr std::int32_t TEXT_FIELDS = SITUATION_COUNT * BLOCK_FIELDS;  // 83,200

  // First and last log type of each group.
  static constexpr std::array<std::array<std::int32_t, 2>, GROUP_CAPA> GROUPS{{{0, 1}, {2, 4}, {5, 13}}};
  // Log type of direction code 0; code c counts under DIR_LOGTYPE_BASE + c.
  static constexpr std::int32_t DIR_LOGTYPE_BASE = 5;

  static constexpr std::string_view kAssetName = "logSave/log.txt";
  static constexpr std::string_view kSaveNameFormat = "logSave/log_{0}.txt";

  // The fight's speed unit (Move.V), which the forward thresholds are written in.
  static constexpr double MOVE_V = 56.0;

  LegacyLog();

  // ------------------------------------------------------------ counts and sums
  std::int32_t value(const LegacyLogKey& key) const;
  // Storing under a key outside the capacities is a misuse (ArgumentOutOfRangeException).
  void setValue(const LegacyLogKey& key, std::int32_t value);
  std::int32_t sumValue(const LegacyLogSumKey& key) const;
  void setSumValue(const LegacyLogSumKey& key, std::int32_t value);

  // ------------------------------------------------------------ text
  // Reads "logSave/log.txt" through the file system and fills the log from it.
  plat::Task<> load(sys::InOutManagerFP& io);
  // Fills every count from the text and rebuilds every sum; gives the number of fields the
  // text held. A text that does not hold exactly 83,200 fields was cut short, or is no log, or
  // not of this layout: it is refused whole with a log line naming `source`, and every count is
  // 0, an untrained brain (as from an asset that could not be read, which gives the empty
  // text). A count field that is not a 32-bit decimal integer counts 0, and the load says how
  // many there were, naming the first.
  std::size_t loadText(std::string_view text, std::string_view source = "the CPU brain log");
  // The counts as text, in the layout above (absent counts as 0).
  std::string saveText() const;
  // Hands saveText() to the file system's note save under "logSave/log_{saveCount}.txt", then
  // raises saveCount; gives the name used.
  std::string save(const sys::InOutManagerFP& io);
  // The number of the next save file, counted per boot from 0.
  static std::int32_t& saveCount();

  // A count or sum as the log keeps it: beyond a 32-bit limit, that limit.
  static std::int32_t saturated(std::int64_t v);

  // ------------------------------------------------------------ situations
  // Each bucket boundary belongs to the upper bucket.
  static std::int32_t xxxOf(double dx);  // |dx|: 280 640 1280 2240 3520 5120 (7 is never made)
  static std::int32_t yyyOf(double dy);  // |dy|: 160 480 1120
  static std::int32_t zzzOf(double dz);  // dz signed: -960 320 1600
  // 0 moving toward the target, 1 neither, 2 away; 1 in conditions above 7 or at dx 0.
  static std::int32_t forwardOf(double dx, double vx, std::int32_t cdt);
  // d is the target's land-fixed position minus the fighter's, vx the fighter's x velocity.
  static LegacySituation situationOf(std::int32_t cdt, const arithmetic::Dim3& d, double vx);

  // Shorthands over a situation.
  std::int32_t count(const LegacySituation& s, std::int32_t logType) const {
    return value(LegacyLogKey::key(s.CDT, s.XXX, s.YYY, s.ZZZ, logType, s.FORWARD));
  }
  std::int32_t sum(const LegacySituation& s, std::int32_t group) const {
    return sumValue(LegacyLogSumKey::sumKey(s.CDT, s.XXX, s.YYY, s.ZZZ, group, s.FORWARD));
  }

  // One situation's counts and sums, found once for the many a draw reads: the same answers as
  // count and sum. A situation outside the log's capacities reads 0 throughout.
  class SituationView {
   public:
    SituationView() = default;
    std::int32_t count(std::int32_t logType) const {
      return counts_ && logType >= 0 && logType < LOGTYPE_CAPA ? counts_[logType * FORWARD_CAPA] : 0;
    }
    std::int32_t sum(std::int32_t group) const {
      return sums_ && group >= 0 && group < GROUP_CAPA ? sums_[group * FORWARD_CAPA] : 0;
    }

   private:
    friend class LegacyLog;
    SituationView(const std::int32_t* counts, const std::int32_t* sums) : counts_(counts), sums_(sums) {}
    const std::int32_t* counts_ = nullptr;  // the situation's count of log type 0, forward as asked
    const std::int32_t* sums_ = nullptr;    // its sum of group 0
  };
  SituationView situation(const LegacySituation& s) const;

 private:
  static std::int32_t blockOf(std::int32_t cdt, std::int32_t xxx, std::int32_t yyy, std::int32_t zzz);
  // -1 when a field lies outside its capacity.
  static std::ptrdiff_t countIndex(const LegacyLogKey& key);
  static std::ptrdiff_t sumIndex(const LegacyLogSumKey& key);

  std::vector<std::int32_t> counts_;
  std::vector<std::int32_t> sums_;
};

}  // namespace input
