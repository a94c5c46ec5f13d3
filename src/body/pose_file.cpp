// The pose file: one "p" line per part (its four angles in whole degrees and
// its offset) and one "j" line per joint (its position), fields separated by
// ",". Reading and writing live together so that the two forms stay in step.
#include <string>
#include <string_view>
#include <vector>

#include "body/joint.h"
#include "body/parts.h"
#include "body/pmex_property.h"
#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

namespace {

constexpr std::size_t kPartFields = 9;
constexpr std::size_t kJointFields = 5;

// Older files named the shoulder points after the shoulders.
std::string_view currentJointName(std::string_view name) {
  if (name == "SHOULDER_L") return "SHOULDER_POINT_L";
  if (name == "SHOULDER_R") return "SHOULDER_POINT_R";
  return name;
}

std::string upperCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// How far from the origin a joint or a part's offset can stand. The solver keeps every bone at
// its length, so the joints of a solved pose, which the editor writes, lie within the body's
// reach (the largest body spans some 1,500 units, a weapon 150 more); a file naming a point
// farther away than several bodies does not describe a body (a weapon tip at 2^31 - 1 is a typo
// or a broken file) and is refused.
constexpr double kMaxReach = 10000.0;

void needFields(const std::vector<std::string>& fields, std::size_t count, std::string_view line) {
  if (fields.size() < count) {
    throw core::ArgumentOutOfRangeException("pose line needs " + std::to_string(count) +
                                            " fields: " + std::string(line));
  }
}

// A part field is a whole number; one that is not (12.5, nothing) reads as 0,
// and one that is written but cannot be read is said so in the log. An offset
// beyond the body's reach reads as 0 too.
std::int32_t wholeNumber(const std::string& field, std::string_view file, int lineNumber, bool offset) {
  if (field.empty()) return 0;
  const auto n = offset ? core::checked::parseInt32(field, static_cast<std::int32_t>(-kMaxReach),
                                                    static_cast<std::int32_t>(kMaxReach))
                        : core::checked::parseInt32(field);
  if (!n) core::checked::logAt(file, lineNumber, n.problem + "; read as 0");
  return n.valueOr(0);
}

// Rethrows a line's error with the file and line in front, keeping its kind.
[[noreturn]] void rethrowAt(std::string_view file, int lineNumber) {
  const std::string at = core::checked::where(file, lineNumber) + ": ";
  try {
    throw;
  } catch (const core::ArgumentOutOfRangeException& e) {
    throw core::ArgumentOutOfRangeException(at + e.what());
  } catch (const core::ArgumentException& e) {
    throw core::ArgumentException(at + e.what());
  } catch (const core::FormatException& e) {
    throw core::FormatException(at + e.what());
  } catch (const core::OverflowException& e) {
    throw core::OverflowException(at + e.what());
  }
}

}  // namespace

bool PmexProperty::loadLine(const std::string& line, double jointStretch, std::string_view file,
                            int lineNumber) {
  std::vector<std::string> fields = core::split(line, ",");
  for (std::string& f : fields) f = core::trim(f);
  const std::string& head = fields.front();
  if (head == "p") {
    needFields(fields, kPartFields, line);
    const PK* key = PK::valueOf(upperCased(fields[1]));
    if (!key) throw core::ArgumentException("no part is named " + fields[1]);
    std::int32_t n[7];
    // Four angles, then the offset.
    for (std::size_t i = 0; i < 7; ++i) n[i] = wholeNumber(fields[i + 2], file, lineNumber, i >= 4);
    drawPartsOrder.push_back(key);
    pMap.set(key, PartsProperty(partsRow(key), Angle::getInstance(n[0]), Angle::getInstance(n[1]),
                                Angle::getInstance(n[2]), Angle::getInstance(n[3]), Dim3(n[4], n[5], n[6])));
    return true;
  }
  if (head == "j") {
    needFields(fields, kJointFields, line);
    const JK* key = JK::valueOf(currentJointName(fields[1]));
    if (!key) throw core::ArgumentException("no joint is named " + fields[1]);
    double xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
      // Not a number at all fails the load, as it always has; a number no pose can hold
      // leaves this joint where it was.
      xyz[i] = core::toDouble(std::string_view(fields[i + 2]));
      const auto inRange = core::checked::parseFiniteDouble(fields[i + 2], -kMaxReach, kMaxReach);
      if (!inRange) {
        core::checked::logAt(file, lineNumber,
                             "joint " + fields[1] + ": " + inRange.problem + "; line skipped");
        return false;
      }
    }
    jMap.set(key, JointProperty::of(jointRow(key), Dim3(xyz[0] * jointStretch, xyz[1] * jointStretch,
                                                        xyz[2] * jointStretch)));
    return true;
  }
  return false;
}

void PmexProperty::load(const std::vector<std::string>& lines, double jointStretch) {
  drawPartsOrder.clear();
  const std::string_view file = fileFullPathContainsExten_;
  int lineNumber = 0;
  int readLines = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    try {
      readLines += loadLine(line, jointStretch, file, lineNumber) ? 1 : 0;
    } catch (const core::KelvaneError&) {
      rethrowAt(file, lineNumber);
    }
  }
  if (readLines == 0) {
    core::log::write(std::string(file.empty() ? "(no file)" : file) +
                     (lines.empty() || (lines.size() == 1 && core::trim(lines.front()).empty())
                          ? ": the pose file is empty"
                          : ": no part or joint line could be read") +
                     "; the default pose stays");
  }
  // Files hold absolute positions; a pose is kept relative to its waist.
  const Dim3 lumbar = LUMBAR().xyz;
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::sub(jp.xyz, lumbar);
}

std::string PmexProperty::toSaveString(const PartsProperty& pp) {
  std::string s = "p,";
  s += pp.parts->param.nname;
  for (const Angle* a : {&pp.relazi, &pp.azi, &pp.ele, &pp.rot}) {
    s += ',';
    s += std::to_string(AngleExt::deg(*a));
  }
  for (double v : {pp.vec.x(), pp.vec.y(), pp.vec.z()}) {
    s += ',';
    s += std::to_string(core::truncToInt(v));
  }
  return s;
}

std::string PmexProperty::toSaveString(const JointProperty& jp) {
  std::string s = "j,";
  s += jp.joint->key->name();
  for (double v : {jp.xyz.x(), jp.xyz.y(), jp.xyz.z()}) {
    s += ',';
    s += std::to_string(core::truncToInt(v));
  }
  return s;
}

std::string PmexProperty::saveText() const {
  std::string text;
  const auto addLine = [&text](const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
  };
  for (const PK* key : drawPartsOrder) addLine(toSaveString(prop(key)));
  for (const auto& [key, jp] : jMap) addLine(toSaveString(jp));
  return text;
}

}  // namespace body
