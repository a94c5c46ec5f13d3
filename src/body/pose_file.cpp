// The pose file: one "p" line per part (its four angles in whole degrees and
// its offset) and one "j" line per joint (its position), fields separated by
// ",". Reading and writing live together so that the two forms stay in step.
#include <string>
#include <string_view>
#include <vector>

#include "body/joint.h"
#include "body/parts.h"
#include "body/pmex_property.h"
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

void needFields(const std::vector<std::string>& fields, std::size_t count, std::string_view line) {
  if (fields.size() < count) {
    throw core::ArgumentOutOfRangeException("pose line needs " + std::to_string(count) +
                                            " fields: " + std::string(line));
  }
}

Angle wholeDegrees(const std::string& field) {
  // A field that is no whole number (12.5, or nothing) reads as 0 degrees.
  return Angle::getInstance(core::toInt(std::string_view(field)));
}

}  // namespace

void PmexProperty::load(const std::vector<std::string>& lines, double jointStretch) {
  drawPartsOrder.clear();
  for (const std::string& line : lines) {
    std::vector<std::string> fields = core::split(line, ",");
    for (std::string& f : fields) f = core::trim(f);
    const std::string& head = fields.front();
    if (head == "p") {
      needFields(fields, kPartFields, line);
      const PK* key = PK::valueOf(upperCased(fields[1]));
      if (!key) throw core::ArgumentException("no part is named " + fields[1]);
      drawPartsOrder.push_back(key);
      const Dim3 vec(core::toInt(std::string_view(fields[6])), core::toInt(std::string_view(fields[7])),
                     core::toInt(std::string_view(fields[8])));
      pMap.set(key, PartsProperty(partsRow(key), wholeDegrees(fields[2]), wholeDegrees(fields[3]),
                                  wholeDegrees(fields[4]), wholeDegrees(fields[5]), vec));
    } else if (head == "j") {
      needFields(fields, kJointFields, line);
      const JK* key = JK::valueOf(currentJointName(fields[1]));
      if (!key) throw core::ArgumentException("no joint is named " + fields[1]);
      const double x = core::toDouble(std::string_view(fields[2]));
      const double y = core::toDouble(std::string_view(fields[3]));
      const double z = core::toDouble(std::string_view(fields[4]));
      jMap.set(key,
               JointProperty::of(jointRow(key), Dim3(x * jointStretch, y * jointStretch, z * jointStretch)));
    }
  }
  // Files hold absolute positions; a pose is kept relative to its waist.
  const Dim3 lumbar = LUMBAR().xyz;
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::sub(jp.xyz, lumbar);
}

std::string PmexProperty::toSaveString(const PartsProperty& pp) {
  std::string s = "p,";
  s += pp.parts->param.nname;
  for (const Angle* a : {&pp.relazi, &pp.azi, &pp.ele, &pp.rot}) s += "," + std::to_string(AngleExt::deg(*a));
  for (double v : {pp.vec.x(), pp.vec.y(), pp.vec.z()}) s += "," + std::to_string(core::truncToInt(v));
  return s;
}

std::string PmexProperty::toSaveString(const JointProperty& jp) {
  std::string s = "j,";
  s += jp.joint->key->name();
  for (double v : {jp.xyz.x(), jp.xyz.y(), jp.xyz.z()}) s += "," + std::to_string(core::truncToInt(v));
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
