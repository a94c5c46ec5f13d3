#pragma once
// StageLibraryKey: the 159 stages, in declaration order, each naming the stage image it is built
// from: STG_wsn for world w (1 to 6), section s (1 to 8) and number n (1 to 3), STG_711 to
// STG_732, FREE_CHALLENGE and the six element stages STG_7_{element}.
//
// The image names do not follow the keys' digits for every world: the first digit goes through
// 1->1, 2->2, 3->3, 4->5, 5->4, 6->7, 7->6, so STG_411 is built from "511", STG_611 from "711"
// and STG_711 from "611"; the element stages use "6_fire" ... "6_dark", FREE_CHALLENGE
// "free_challenge".
#include <string_view>

#include "core/kelvane_enum.h"

namespace course {

// member, image name
// clang-format off
#define VOP_STAGE_LIBRARY_KEY_MEMBERS(X) \
  X(STG_111, "111") X(STG_112, "112") X(STG_113, "113") X(STG_121, "121") \
  X(STG_122, "122") X(STG_123, "123") X(STG_131, "131") X(STG_132, "132") \
  X(STG_133, "133") X(STG_141, "141") X(STG_142, "142") X(STG_143, "143") \
  X(STG_151, "151") X(STG_152, "152") X(STG_153, "153") X(STG_161, "161") \
  X(STG_162, "162") X(STG_163, "163") X(STG_171, "171") X(STG_172, "172") \
  X(STG_173, "173") X(STG_181, "181") X(STG_182, "182") X(STG_183, "183") \
  X(STG_211, "211") X(STG_212, "212") X(STG_213, "213") X(STG_221, "221") \
  X(STG_222, "222") X(STG_223, "223") X(STG_231, "231") X(STG_232, "232") \
  X(STG_233, "233") X(STG_241, "241") X(STG_242, "242") X(STG_243, "243") \
  X(STG_251, "251") X(STG_252, "252") X(STG_253, "253") X(STG_261, "261") \
  X(STG_262, "262") X(STG_263, "263") X(STG_271, "271") X(STG_272, "272") \
  X(STG_273, "273") X(STG_281, "281") X(STG_282, "282") X(STG_283, "283") \
  X(STG_311, "311") X(STG_312, "312") X(STG_313, "313") X(STG_321, "321") \
  X(STG_322, "322") X(STG_323, "323") X(STG_331, "331") X(STG_332, "332") \
  X(STG_333, "333") X(STG_341, "341") X(STG_342, "342") X(STG_343, "343") \
  X(STG_351, "351") X(STG_352, "352") X(STG_353, "353") X(STG_361, "361") \
  X(STG_362, "362") X(STG_363, "363") X(STG_371, "371") X(STG_372, "372") \
  X(STG_373, "373") X(STG_381, "381") X(STG_382, "382") X(STG_383, "383") \
  X(STG_411, "511") X(STG_412, "512") X(STG_413, "513") X(STG_421, "521") \
  X(STG_422, "522") X(STG_423, "523") X(STG_431, "531") X(STG_432, "532") \
  X(STG_433, "533") X(STG_441, "541") X(STG_442, "542") X(STG_443, "543") \
  X(STG_451, "551") X(STG_452, "552") X(STG_453, "553") X(STG_461, "561") \
  X(STG_462, "562") X(STG_463, "563") X(STG_471, "571") X(STG_472, "572") \
  X(STG_473, "573") X(STG_481, "581") X(STG_482, "582") X(STG_483, "583") \
  X(STG_511, "411") X(STG_512, "412") X(STG_513, "413") X(STG_521, "421") \
  X(STG_522, "422") X(STG_523, "423") X(STG_531, "431") X(STG_532, "432") \
  X(STG_533, "433") X(STG_541, "441") X(STG_542, "442") X(STG_543, "443") \
  X(STG_551, "451") X(STG_552, "452") X(STG_553, "453") X(STG_561, "461") \
  X(STG_562, "462") X(STG_563, "463") X(STG_571, "471") X(STG_572, "472") \
  X(STG_573, "473") X(STG_581, "481") X(STG_582, "482") X(STG_583, "483") \
  X(STG_611, "711") X(STG_612, "712") X(STG_613, "713") X(STG_621, "721") \
  X(STG_622, "722") X(STG_623, "723") X(STG_631, "731") X(STG_632, "732") \
  X(STG_633, "733") X(STG_641, "741") X(STG_642, "742") X(STG_643, "743") \
  X(STG_651, "751") X(STG_652, "752") X(STG_653, "753") X(STG_661, "761") \
  X(STG_662, "762") X(STG_663, "763") X(STG_671, "771") X(STG_672, "772") \
  X(STG_673, "773") X(STG_681, "781") X(STG_682, "782") X(STG_683, "783") \
  X(STG_711, "611") X(STG_712, "612") X(STG_713, "613") X(STG_721, "621") \
  X(STG_722, "622") X(STG_723, "623") X(STG_731, "631") X(STG_732, "632") \
  X(FREE_CHALLENGE, "free_challenge") X(STG_7_FIRE, "6_fire") X(STG_7_WATER, "6_water") X(STG_7_NATURE, "6_nature") \
  X(STG_7_THUNDER, "6_thunder") X(STG_7_SHINE, "6_shine") X(STG_7_DARK, "6_dark")

// clang-format on

class StageLibraryKey final : public core::KelvaneEnum<StageLibraryKey> {
  KELVANE_ENUM(StageLibraryKey, VOP_STAGE_LIBRARY_KEY_MEMBERS)
 public:
  std::string_view imageName;

 private:
  constexpr StageLibraryKey(core::EnumSeed seed, std::string_view imageName)
      : KelvaneEnum(seed), imageName(imageName) {}
};

#define VOP_STAGE_LIBRARY_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(StageLibraryKey, NAME, __VA_ARGS__)
VOP_STAGE_LIBRARY_KEY_MEMBERS(VOP_STAGE_LIBRARY_KEY_DEFINE)
#undef VOP_STAGE_LIBRARY_KEY_DEFINE

}  // namespace course
