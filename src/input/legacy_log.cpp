/*
 * Keeps counts and group sums in two flat arrays that share one block numbering, and converts the
 * counts to and from comma-separated text. Keys and situations are range-checked and turned into
 * array positions; reads outside the range give 0 and writes throw. Loading rebuilds the sums from
 * the counts, but the single-value setters touch one array only, so whoever changes a count must
 * also update its sum. The bucket functions turn raw distances and speed into the coordinates used
 * for lookup.
 */
#include "input/legacy_log.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/checked_number.h"
#include "core/composite_format.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/per_boot.h"
#include "media/in_out_manager_fp.h"

namespace input {

namespace {

// 1,664 blocks of 14 * 3 counts, 69,888 in all.
constexpr std::size_t kCountSize =
    static_cast<std::size_t>(LegacyLog::SITUATION_COUNT) * LegacyLog::LOGTYPE_CAPA * LegacyLog::FORWARD_CAPA;
// 1,664 blocks of 3 * 3 sums, 14,976 in all.
constexpr std::size_t kSumSize =
    static_cast<std::size_t>(LegacyLog::SITUATION_COUNT) * LegacyLog::GROUP_CAPA * LegacyLog::FORWARD_CAPA;

// Works in unsigned arithmetic because signed overflow would be undefined. Starting from 1, a
// field of 2 gives 397 ^ 2 = 399.
std::int32_t hashOf(std::int32_t first, std::initializer_list<std::int32_t> rest) {
  std::uint32_t h = static_cast<std::uint32_t>(first);
  for (std::int32_t f : rest) h = (h * 397u) ^ static_cast<std::uint32_t>(f);
  return static_cast<std::int32_t>(h);
}

bool inside(std::int32_t v, std::int32_t capa) {
  return v >= 0 && v < capa;
}

struct SaveCounter {
  std::int32_t count = 0;
};

}  // namespace

std::int32_t LegacyLogKey::hashCode() const {
  return hashOf(CDT, {XXX, YYY, ZZZ, LOGTYPE, FORWARD});
}

std::int32_t LegacyLogSumKey::hashCode() const {
  return hashOf(CDT, {XXX, YYY, ZZZ, GROUP, FORWARD});
}

LegacyLog::LegacyLog() : counts_(kCountSize, 0), sums_(kSumSize, 0) {}

// Mixed-radix number with ZZZ running fastest: (1, 2, 3, 1) gives ((1 * 8 + 2) * 4 + 3) * 4 + 1 =
// 173. It checks nothing, so callers must range-check the fields first.
std::int32_t LegacyLog::blockOf(std::int32_t cdt, std::int32_t xxx, std::int32_t yyy, std::int32_t zzz) {
  return ((cdt * XXX_CAPA + xxx) * YYY_CAPA + yyy) * ZZZ_CAPA + zzz;
}

// Each field is checked by itself, since a ZZZ of 4 would otherwise land silently in the next
// YYY's block. In block 173, LOGTYPE 5 with FORWARD 2 gives (173 * 14 + 5) * 3 + 2 = 7283.
std::ptrdiff_t LegacyLog::countIndex(const LegacyLogKey& k) {
  if (!inside(k.CDT, CDT_CAPA) || !inside(k.XXX, XXX_CAPA) || !inside(k.YYY, YYY_CAPA) ||
      !inside(k.ZZZ, ZZZ_CAPA) || !inside(k.LOGTYPE, LOGTYPE_CAPA) || !inside(k.FORWARD, FORWARD_CAPA)) {
    return -1;
  }
  return (static_cast<std::ptrdiff_t>(blockOf(k.CDT, k.XXX, k.YYY, k.ZZZ)) * LOGTYPE_CAPA + k.LOGTYPE) *
             FORWARD_CAPA +
         k.FORWARD;
}

std::ptrdiff_t LegacyLog::sumIndex(const LegacyLogSumKey& k) {
  if (!inside(k.CDT, CDT_CAPA) || !inside(k.XXX, XXX_CAPA) || !inside(k.YYY, YYY_CAPA) ||
      !inside(k.ZZZ, ZZZ_CAPA) || !inside(k.GROUP, GROUP_CAPA) || !inside(k.FORWARD, FORWARD_CAPA)) {
    return -1;
  }
  return (static_cast<std::ptrdiff_t>(blockOf(k.CDT, k.XXX, k.YYY, k.ZZZ)) * GROUP_CAPA + k.GROUP) *
             FORWARD_CAPA +
         k.FORWARD;
}

// Both pointers start at the wanted FORWARD, so the view steps by FORWARD_CAPA from one type or
// group to the next. The view owns nothing: it shows later changes to the log and must not outlive
// it.
LegacyLog::SituationView LegacyLog::situation(const LegacySituation& s) const {
  if (!inside(s.CDT, CDT_CAPA) || !inside(s.XXX, XXX_CAPA) || !inside(s.YYY, YYY_CAPA) ||
      !inside(s.ZZZ, ZZZ_CAPA) || !inside(s.FORWARD, FORWARD_CAPA)) {
    return {};
  }
  const auto block = static_cast<std::size_t>(blockOf(s.CDT, s.XXX, s.YYY, s.ZZZ));
  const auto forward = static_cast<std::size_t>(s.FORWARD);
  return {counts_.data() + block * LOGTYPE_CAPA * FORWARD_CAPA + forward,
          sums_.data() + block * GROUP_CAPA * FORWARD_CAPA + forward};
}

std::int32_t LegacyLog::value(const LegacyLogKey& key) const {
  const std::ptrdiff_t i = countIndex(key);
  return i < 0 ? 0 : counts_[static_cast<std::size_t>(i)];
}

// Leaves the group's sum as it was; a caller that changes a count has to store the new sum through
// setSumValue.
void LegacyLog::setValue(const LegacyLogKey& key, std::int32_t value) {
  const std::ptrdiff_t i = countIndex(key);
  if (i < 0) throw core::ArgumentOutOfRangeException("LegacyLogKey");
  counts_[static_cast<std::size_t>(i)] = value;
}

std::int32_t LegacyLog::sumValue(const LegacyLogSumKey& key) const {
  const std::ptrdiff_t i = sumIndex(key);
  return i < 0 ? 0 : sums_[static_cast<std::size_t>(i)];
}

void LegacyLog::setSumValue(const LegacyLogSumKey& key, std::int32_t value) {
  const std::ptrdiff_t i = sumIndex(key);
  if (i < 0) throw core::ArgumentOutOfRangeException("LegacyLogSumKey");
  sums_[static_cast<std::size_t>(i)] = value;
}

// The value must still be 64-bit when it arrives, because the clamp has to come before the
// narrowing.
std::int32_t LegacyLog::saturated(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The coroutine keeps only a reference to io, so io must live until the task has finished.
plat::Task<> LegacyLog::load(sys::InOutManagerFP& io) {
  std::string text =
      co_await io.readDataToString(sys::InOutManagerFP::LoadType::ASSETS, std::string(kAssetName));
  loadText(text, io.assetPath(kAssetName));
}

std::size_t LegacyLog::loadText(std::string_view text, std::string_view source) {
  // Cleared before any check, so a refused text leaves zeros and not the previous log.
  std::fill(counts_.begin(), counts_.end(), 0);
  std::fill(sums_.begin(), sums_.end(), 0);
  // Every field ends at a comma; a last piece after the final comma is a field only when it
  // holds more than white space (the line feed that ends a file read as it is).
  const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  const std::size_t lastComma = text.rfind(',');
  const std::string_view last = lastComma == std::string_view::npos ? text : text.substr(lastComma + 1);
  // "1,2," followed by a line feed has 2 fields, while "1,2,3" has 3; the empty text has 0.
  const std::size_t fields = commas + (core::trim(last).empty() ? 0 : 1);
  if (fields != static_cast<std::size_t>(TEXT_FIELDS)) {
    core::log::write(
        core::format("{0}: {1} fields, not the {2} of a CPU brain log: refused, the brain "
                     "stays untrained",
                     source, static_cast<std::int64_t>(fields), TEXT_FIELDS));
    return fields;
  }

  std::size_t notNumbers = 0;
  std::size_t firstNotNumber = 0;
  std::string_view firstText;
  std::size_t from = 0;
  for (std::int32_t b = 0; b < SITUATION_COUNT; ++b) {
    const std::size_t c = static_cast<std::size_t>(b) * COUNT_FIELDS;
    for (std::int32_t i = 0; i < BLOCK_FIELDS; ++i) {
      const std::size_t comma = text.find(',', from);
      // Without a further comma the length is npos, which takes the rest of the text. The field
      // count checked above means this can happen only at the last field.
      const std::string_view piece =
          text.substr(from, comma == std::string_view::npos ? comma : comma - from);
      from = comma == std::string_view::npos ? text.size() : comma + 1;
      // The 8 trailing fields of a block are skipped only after from has moved past them; their
      // content is not looked at.
      if (i >= COUNT_FIELDS) continue;
      std::int32_t v = 0;
      if (!core::isInteger(piece)) {
        if (notNumbers++ == 0) {
          // Numbered from 1 across the whole text: block 1, field index 2 is field 1 * 50 + 2 + 1
          // = 53.
          firstNotNumber = static_cast<std::size_t>(b) * BLOCK_FIELDS + static_cast<std::size_t>(i) + 1;
          firstText = piece;
        }
      } else {
        v = core::toInt(piece);
      }
      counts_[c + static_cast<std::size_t>(i)] = v;
    }
    // Runs once the block's 42 counts are stored. Group 1 with forward 2 adds the block's slots 8,
    // 11 and 14.
    for (std::int32_t g = 0; g < GROUP_CAPA; ++g) {
      for (std::int32_t f = 0; f < FORWARD_CAPA; ++f) {
        std::int64_t s = 0;
        for (std::int32_t t = GROUPS[static_cast<std::size_t>(g)][0];
             t <= GROUPS[static_cast<std::size_t>(g)][1]; ++t) {
          s += counts_[c + static_cast<std::size_t>(t * FORWARD_CAPA + f)];
        }
        // The same position sumIndex computes, with b as the block number.
        sums_[(static_cast<std::size_t>(b) * GROUP_CAPA + static_cast<std::size_t>(g)) * FORWARD_CAPA +
              static_cast<std::size_t>(f)] = saturated(s);
      }
    }
  }
  if (notNumbers > 0) {
    core::log::write(
        core::format("{0}: {1} counts are not 32-bit whole numbers and count 0 (the first is "
                     "field {2}, {3})",
                     source, static_cast<std::int64_t>(notNumbers), static_cast<std::int64_t>(firstNotNumber),
                     core::checked::quoted(firstText)));
  }
  return fields;
}

// Writes blocks in the order loadText reads them, so the text loads back to the same counts.
std::string LegacyLog::saveText() const {
  std::string out;
  out.reserve(static_cast<std::size_t>(TEXT_FIELDS) * 2);
  for (std::int32_t b = 0; b < SITUATION_COUNT; ++b) {
    const std::size_t c = static_cast<std::size_t>(b) * COUNT_FIELDS;
    for (std::size_t i = 0; i < static_cast<std::size_t>(COUNT_FIELDS); ++i) {
      out += std::to_string(counts_[c + i]);
      out += ',';
    }
    // Eight bare commas are the eight empty fields that bring the block to 50. The text ends on a
    // comma, so no extra field is counted.
    out.append(static_cast<std::size_t>(BLOCK_FIELDS - COUNT_FIELDS), ',');
  }
  return out;
}

std::string LegacyLog::save(const sys::InOutManagerFP& io) {
  std::string fileName = core::format(kSaveNameFormat, saveCount());
  io.notesave(fileName, saveText());
  // Raised after the save call, so an exception from it leaves the number unused.
  ++saveCount();
  return fileName;
}

// Returns a reference into the per-boot store, which lets save raise the count in place.
std::int32_t& LegacyLog::saveCount() {
  return core::PerBoot::current().get<SaveCounter>().count;
}

// Uses the distance without its side: both 280 and -280 give 1.
std::int32_t LegacyLog::xxxOf(double dx) {
  const double a = std::abs(dx);
  if (a < 280) return 0;
  if (a < 640) return 1;
  if (a < 1280) return 2;
  if (a < 2240) return 3;
  if (a < 3520) return 4;
  if (a < 5120) return 5;
  // From 7040 the bucket would be 7, but the recorded logs never had one: 6 from 5120 on.
  return 6;
}

std::int32_t LegacyLog::yyyOf(double dy) {
  const double a = std::abs(dy);
  if (a < 160) return 0;
  if (a < 480) return 1;
  if (a < 1120) return 2;
  return 3;
}

// Keeps the sign, unlike the other two distances, and the bands are not centred on 0: -960 and 0
// both give 1, 320 gives 2.
std::int32_t LegacyLog::zzzOf(double dz) {
  if (dz < -960) return 0;
  if (dz < 320) return 1;
  if (dz < 1600) return 2;
  return 3;
}

// With MOVE_V at 56 the thresholds are -952 and about 67.2. For a target at dx 300, vx 100 gives
// 0, vx -500 gives 1 and vx -1000 gives 2; at dx -300, vx 100 gives 2 and vx -1000 gives 0.
std::int32_t LegacyLog::forwardOf(double dx, double vx, std::int32_t cdt) {
  if (cdt > 7 || dx == 0) return 1;
  // Not mirrored: moving left counts only from -17 units, moving right from 1.2. The recorded
  // logs were counted so.
  const bool fastLeft = vx <= -17 * MOVE_V;
  const bool right = vx >= 1.2 * MOVE_V;
  if (dx > 0) return fastLeft ? 2 : right ? 0 : 1;
  return fastLeft ? 0 : right ? 2 : 1;
}

// cdt passes through unchecked; one outside the capacities simply reads as 0 later. With cdt 1, d
// = (700, -200, 0) and vx 100 the result is {1, 2, 1, 1, 0}.
LegacySituation LegacyLog::situationOf(std::int32_t cdt, const arithmetic::Dim3& d, double vx) {
  return {cdt, xxxOf(d.x()), yyyOf(d.y()), zzzOf(d.z()), forwardOf(d.x(), vx, cdt)};
}

}  // namespace input
