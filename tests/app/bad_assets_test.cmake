# vopfight over assets that cannot all be had: every run ends, within a bounded number of frames,
# with the failure in its output naming the folder or the address, and with the right exit code.
#
#   cmake -DVOPFIGHT=<vopfight> -DBUNDLER=<vop_asset_bundle> -DSOURCE_ASSETS=<assets/>
#         -DFIXTURES=<tests/fixtures> -DSCRATCH=<empty folder> -DCASE=<name> -P bad_assets_test.cmake
#
# A case's tree is the game's own assets with the files of tests/fixtures/<overlay>/ laid over
# them (a shadow that is text, a body-part image that is text or empty), run with --assets so
# that the game reads the tree as it is, or with a bundle made from it by the asset build.
#
# The cases (CASE), one row each: the command line, the exit code, and what the output must hold.
#   missing_folder     --assets names nothing: a start-up error naming the folder, exit 1
#   plain_file         --assets names a plain file: the same
#   missing_bundle     --bundle names nothing: a start-up error naming it, exit 1
#   empty_bundle       --bundle names a folder without the index: the same
#   shadow_not_png     the shadow is text: the store says so, the wait for it gives up, the boot
#                      loads (the shadow counts as failed), exit 0
#   shadow_bundle      the same through a bundle folder made from the tree
#   body_part_text     a body-part image is text: the person is drawn without that part, exit 0
#   body_part_empty    a body-part image is an empty file: the same
#   broken_<row>       one file of every format the game reads broken (the table of rows below):
#                      the direct fight runs on for RUN_FIGHT_FRAMES fight frames, its step never
#                      throws, the output names the broken file, exit 0

# The longest a boot may take here: a normal boot loads in some 555 frames (most of them the twelve
# persons' pictures, one person after another, and some 40 the enemies' and their packs' rows
# through the loading throttle), and a missing asset adds at most one wait's time-out (a few
# hundred frames) to the phase that asked for it. NORMAL_BOOT_FRAMES: a boot that waited for nothing.
set(NORMAL_BOOT_FRAMES 600)
set(MAX_BOOT_FRAMES 1050)
set(RUN_FRAMES 1100)

set(tree "${SCRATCH}/assets")
set(bundle "${SCRATCH}/bundle")

function(make_tree overlay)
  file(REMOVE_RECURSE "${SCRATCH}")
  file(MAKE_DIRECTORY "${SCRATCH}")
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${tree}")
  if(overlay)
    # One by one: file(COPY) would skip a file whose copy in the tree has the same time stamp.
    file(GLOB_RECURSE laid RELATIVE "${FIXTURES}/${overlay}" "${FIXTURES}/${overlay}/*")
    foreach(relative IN LISTS laid)
      file(COPY_FILE "${FIXTURES}/${overlay}/${relative}" "${tree}/${relative}")
    endforeach()
  endif()
endfunction()

# ---------------------------------------------------------------- broken copies
# One row per broken file: row(NAME <how the file is broken> [FILE <below assets/>]
# [BUNDLE <file of the bundle folder>] [CONTROL played] [EXPECT <fragments the output holds...>]
# [ABSENT <fragments it must not hold...>] [LOADED_WITHIN <frames>]). A broken file is EMPTY,
# NOISE (1,500 bytes of every value but NUL, the same each run), REMOVEd, cut to its first HALF,
# WRITE <text>, REPLACE <regex> WITH <text> (on the whole file), or LIMITS (a CPU brain log whose
# every count is 2^31 - 1, one block a line: a log the game must take, its sums held at the limit).
# A BUNDLE row runs over an intact tree with a bundle folder written by vop_asset_bundle and then
# broken. CONTROL played puts every fighter but the first (the idle keyboard's) on the CPU brain
# and its recorded log.
# tests/CMakeLists.txt registers one test per row, reading the names from the lines below.
# Fragments never hold ";" (a CMake list separator): the line before one is enough.
set(RUN_FIGHT_FRAMES 600)
set(broken_row "")
function(row name)
  if(NOT CASE STREQUAL "broken_${name}")
    return()
  endif()
  cmake_parse_arguments(R "EMPTY;NOISE;REMOVE;HALF;LIMITS" "FILE;BUNDLE;CONTROL;WRITE;REPLACE;WITH;LOADED_WITHIN"
                        "EXPECT;ABSENT" ${ARGN})
  foreach(key FILE BUNDLE CONTROL WRITE REPLACE WITH LOADED_WITHIN EXPECT ABSENT EMPTY NOISE REMOVE HALF LIMITS)
    set(broken_${key} "${R_${key}}" PARENT_SCOPE)
  endforeach()
  set(broken_row "${name}" PARENT_SCOPE)
endfunction()

row(motion_empty EMPTY FILE action/common/motion/PUNCH.txt
    EXPECT "action/common/motion/PUNCH.txt: no unit: the default pose stands in for the motion")
row(motion_noise NOISE FILE action/common/motion/PUNCH.txt
    EXPECT "action/common/motion/PUNCH.txt: no unit: the default pose stands in for the motion")
row(motion_removed REMOVE FILE action/common/motion/STAND.txt
    EXPECT "action/common/motion/STAND.txt: no such motion file in the address index"
           "action/common/motion/STAND.txt: no unit: the default pose stands in for the motion")
row(pose_empty EMPTY FILE action/common/pose/battle/punch_1.txt
    EXPECT "action/common/pose/battle/punch_1.txt: the pose file is empty")
row(pose_noise NOISE FILE action/common/pose/basic/stand_1.txt
    EXPECT "action/common/pose/basic/stand_1.txt: no part or joint line could be read")
row(pose_weapon_tip_at_the_limit FILE action/common/pose/skill/weapon_000.txt
    REPLACE "j,WEAPONTIP_L,[^\n]*" WITH "j,WEAPONTIP_L,2147483647,0,0"
    EXPECT "action/common/pose/skill/weapon_000.txt: line 52: joint WEAPONTIP_L: \"2147483647\" is out of range")
row(body_part_section_noise NOISE FILE person/Aria/bodyParts/Arm1_sec.txt
    EXPECT "person/Aria/bodyParts/Arm1_sec.txt:1: ARIA の ARM1_LbodyParts画像フォルダがありません")
row(body_part_section_names_no_sheet FILE person/Aria/bodyParts/Arm1_sec.txt
    REPLACE "\\$IMG_ROOT/arm1\\.png" WITH "$IMG_ROOT/nothing.png"
    EXPECT "person/Aria/bodyParts/Arm1_sec.txt:1: ARIA の ARM1_RbodyParts画像フォルダがありません (\"$IMG_ROOT/nothing.png\" names no sheet in a scale folder)")
row(body_part_section_off_its_sheet FILE person/Aria/bodyParts/Weapon_sec.txt
    REPLACE "\n-90,0#AQUARING_STICK:[^\n]*" WITH "\n-90,0#AQUARING_STICK:0,0,2147483647,520,80,480,80,330"
    EXPECT "person/Aria/bodyParts/Weapon_sec.txt:3: the section (0, 0, 536870911 x 130 at 25 percent) lies outside the sheet person/Aria/bodyParts/25/weapon.png of 320 x 1170 pixels: line skipped")
row(side_file_off_its_sheet FILE graphic/shade_sec.txt WRITE "main: 0, 0, 2147483647, 20, 32, 10, 32, 9"
    EXPECT "assets/graphic/shade_sec.txt: line 1: the section \"main\" (0, 0, 2147483647 x 20) lies outside the sheet's 64 x 20 pixels: refused")
row(side_file_noise NOISE FILE graphic/figures_sec.txt
    EXPECT "assets/graphic/figures_sec.txt: line 1 is not \"key: value\"")
row(sequence_file_not_a_number FILE graphic/figures_seq.txt WRITE "figure_0,x"
    EXPECT "assets/graphic/figures_seq.txt: line 1: \"x\" is not a number")
row(particle_image_side_file_noise NOISE FILE aura/particleImage/50/spark_sec.txt
    EXPECT "assets/aura/particleImage/50/spark_sec.txt: line 1 is not \"key: value\"")
row(tips_noise NOISE FILE property/loadingTips.txt
    EXPECT "makeMap: skipped line 1 without ':' in assets/property/loadingTips.txt")
row(effect_file_without_a_section FILE aura/effect/DUST.txt WRITE "p|PUFF|$dust*10"
    EXPECT "aura/effect/DUST.txt: no \"===\" begins a section: the effect shows nothing")
row(effect_file_noise NOISE FILE aura/effect/HIT_SPARK.txt
    EXPECT "aura/effect/HIT_SPARK.txt: no \"===\" begins a section: the effect shows nothing")
row(effect_file_negative_pause FILE aura/effect/HIT_SPARK.txt REPLACE "s\\|pause\\|2" WITH "s|pause|-2"
    EXPECT "aura/effect/HIT_SPARK.txt:4: pause \"pause\": its frames, \"-2\" is out of range")
row(particle_stay_not_a_number FILE aura/effect/HIT_SPARK.txt REPLACE "\\$spark\\*2" WITH "$spark*x"
    EXPECT "aura/effect/HIT_SPARK.txt:2: particle \"SPARK\" unit 1: \"$spark*x\": the stay \"x\" is not a whole number")
row(particle_negative_stay FILE aura/effect/FREEZE.txt REPLACE "\\$frost\\*3" WITH "$frost*-3"
    EXPECT "aura/effect/FREEZE.txt:2: particle \"FROST\" unit 1: \"$frost*-3\": the stay \"-3\" is out of range")
row(cpu_brain_log_at_the_limits LIMITS FILE logSave/log.txt CONTROL played ABSENT "logSave/log.txt")
row(cpu_brain_recorded_log_at_the_limits LIMITS FILE logSave/recorded_log.txt CONTROL played
    ABSENT "logSave/recorded_log.txt")
row(cpu_brain_recorded_log_cut_short HALF FILE logSave/recorded_log.txt CONTROL played
    EXPECT "assets/logSave/recorded_log.txt: " " fields, not the 83200 of a CPU brain log: refused")
row(cpu_brain_log_noise NOISE FILE logSave/log.txt CONTROL played
    EXPECT "assets/logSave/log.txt: " " fields, not the 83200 of a CPU brain log: refused")
row(cpu_brain_log_removed REMOVE FILE logSave/log.txt LOADED_WITHIN ${NORMAL_BOOT_FRAMES}
    EXPECT "not in the address index, read as missing: assets/logSave/log.txt")
row(cpu_brain_recorded_log_removed REMOVE FILE logSave/recorded_log.txt CONTROL played LOADED_WITHIN ${NORMAL_BOOT_FRAMES}
    EXPECT "not in the address index, read as missing: assets/logSave/recorded_log.txt")
row(address_index_empty EMPTY BUNDLE addresses.txt
    EXPECT "the address index assets/addresses.txt names no file: no asset can be read"
           "action/common/motion/STAND.txt: no unit: the default pose stands in for the motion")
row(text_bundle_empty EMPTY BUNDLE compressedText.txt
    EXPECT "the text bundle assets/compressedText.txt holds no text: all ")
row(text_bundle_cut_short HALF BUNDLE compressedText.txt
    EXPECT "the text bundle assets/compressedText.txt lacks ")

# Breaks the file at `path` as the row says.
function(break_file path)
  if(broken_REMOVE)
    file(REMOVE "${path}")
    return()
  endif()
  set(bytes "")
  if(broken_NOISE)
    set(codes "")
    foreach(c RANGE 1 255)
      if(NOT c EQUAL 59 AND NOT c EQUAL 92)  # ";" and "\\" would be read as list and escape marks
        list(APPEND codes ${c})
      endif()
    endforeach()
    string(ASCII ${codes} alphabet)
    string(RANDOM LENGTH 1500 ALPHABET "${alphabet}" RANDOM_SEED 36 bytes)
  elseif(broken_HALF)
    file(READ "${path}" bytes)
    string(LENGTH "${bytes}" length)
    math(EXPR half "${length} / 2")
    string(SUBSTRING "${bytes}" 0 ${half} bytes)
  elseif(broken_LIMITS)
    string(REPEAT "2147483647," 42 counts)
    string(REPEAT "${counts},,,,,,,,\n" 1664 bytes)
  elseif(DEFINED broken_WRITE AND NOT broken_WRITE STREQUAL "")
    set(bytes "${broken_WRITE}")
  elseif(broken_REPLACE)
    file(READ "${path}" bytes)
    string(REGEX REPLACE "${broken_REPLACE}" "${broken_WITH}" changed "${bytes}")
    if(changed STREQUAL bytes)
      message(FATAL_ERROR "the row's REPLACE changes nothing in ${path}")
    endif()
    set(bytes "${changed}")
  endif()
  file(WRITE "${path}" "${bytes}")
endfunction()

set(literals "")
set(regexes "")
set(absent "")
set(loaded_within "")
set(fight_frames "")
if(broken_row)
  make_tree("")
  set(args --headless --assets "${tree}")
  if(broken_BUNDLE)
    execute_process(COMMAND "${BUNDLER}" --assets "${tree}" --out "${bundle}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "vop_asset_bundle ended with ${made}")
    endif()
    break_file("${bundle}/${broken_BUNDLE}")
    list(APPEND args --bundle "${bundle}")
  else()
    break_file("${tree}/${broken_FILE}")
  endif()
  set(control scripted)
  if(broken_CONTROL)
    set(control ${broken_CONTROL})
  endif()
  # The boot and the cast's load take some 520 frames, a wait for a missing image a few hundred.
  math(EXPR frames "${RUN_FIGHT_FRAMES} + 1100")
  list(APPEND args --launch DIRECT_FIGHT --fight-mode FREE_BATTLE --fight-control ${control} --frames ${frames})
  set(rc 0)
  foreach(fragment IN LISTS broken_EXPECT)
    list(APPEND literals "${fragment}")
  endforeach()
  set(absent "${broken_ABSENT}")
  set(fight_frames ${RUN_FIGHT_FRAMES})
  set(loaded_within ${MAX_BOOT_FRAMES})
  if(broken_LOADED_WITHIN)
    set(loaded_within ${broken_LOADED_WITHIN})
  endif()
elseif(CASE STREQUAL "missing_folder")
  make_tree("")
  set(args --headless --assets "${SCRATCH}/none")
  set(rc 1)
  list(APPEND literals "vopfight: cannot start: no asset folder at ${SCRATCH}/none")
elseif(CASE STREQUAL "plain_file")
  make_tree("")
  file(WRITE "${SCRATCH}/plain" "a file, not a folder")
  set(args --headless --assets "${SCRATCH}/plain")
  set(rc 1)
  list(APPEND literals "vopfight: cannot start: the asset folder ${SCRATCH}/plain is not a folder")
elseif(CASE STREQUAL "missing_bundle")
  make_tree("")
  set(args --headless --assets "${tree}" --bundle "${SCRATCH}/none")
  set(rc 1)
  list(APPEND literals "vopfight: cannot start: no bundle folder at ${SCRATCH}/none")
elseif(CASE STREQUAL "empty_bundle")
  make_tree("")
  file(MAKE_DIRECTORY "${bundle}")
  set(args --headless --bundle "${bundle}")
  set(rc 1)
  list(APPEND literals "vopfight: cannot start: the bundle folder ${bundle} holds no readable addresses.txt")
elseif(CASE STREQUAL "shadow_not_png" OR CASE STREQUAL "shadow_bundle")
  make_tree(boot_shadow_not_png)
  set(args --headless --assets "${tree}")
  if(CASE STREQUAL "shadow_bundle")
    execute_process(COMMAND "${BUNDLER}" --assets "${tree}" --out "${bundle}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "vop_asset_bundle ended with ${made}")
    endif()
    list(APPEND args --bundle "${bundle}")
  endif()
  set(rc 0)
  list(APPEND literals "asset never delivered: assets/graphic/shade.png (not a PNG or JPEG image)")
  list(APPEND regexes "timed out after [0-9]+ frames: assets/graphic/shade\\.png")
  set(loaded_within ${MAX_BOOT_FRAMES})
elseif(CASE STREQUAL "body_part_text" OR CASE STREQUAL "body_part_empty")
  if(CASE STREQUAL "body_part_text")
    make_tree(boot_body_part_text)
    set(part "head")
  else()
    make_tree(boot_body_part_empty)
    set(part "arm1")
  endif()
  set(args --headless --assets "${tree}" --frames ${RUN_FRAMES} --launch preview-motion STAND)
  set(rc 0)
  list(APPEND literals "asset never delivered: assets/person/Aria/bodyParts/25/${part}.png (not a PNG or JPEG image)")
  list(APPEND regexes "timed out after [0-9]+ frames: assets/person/Aria/bodyParts/25/${part}\\.png")
  # She is on screen, with her shadow, without that part.
  list(APPEND regexes "vopfight: ([1-9][0-9]*) sprites on screen after ${RUN_FRAMES} frames")
  set(loaded_within ${MAX_BOOT_FRAMES})
else()
  message(FATAL_ERROR "no case named \"${CASE}\"")
endif()

execute_process(
  COMMAND "${VOPFIGHT}" ${args}
  RESULT_VARIABLE got
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
set(all "${out}${err}")
string(LENGTH "${all}" length)
if(length GREATER 3000)
  math(EXPR from "${length} - 3000")
  string(SUBSTRING "${all}" ${from} -1 tail)
else()
  set(tail "${all}")
endif()
set(report "vopfight ${args}\n--- output (end)\n${tail}")

if(NOT got STREQUAL "${rc}")
  message(FATAL_ERROR "ended with ${got}, not ${rc}\n${report}")
endif()
foreach(literal IN LISTS literals)
  string(FIND "${all}" "${literal}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks \"${literal}\"\n${report}")
  endif()
endforeach()
foreach(fragment IN LISTS absent)
  string(FIND "${all}" "${fragment}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the output holds \"${fragment}\"\n${report}")
  endif()
endforeach()
foreach(regex IN LISTS regexes)
  if(NOT all MATCHES "${regex}")
    message(FATAL_ERROR "the output matches nothing like \"${regex}\"\n${report}")
  endif()
endforeach()
if(fight_frames)
  # The fight ran on, and no step of it threw (the run would have ended saying so, exit 1).
  foreach(thrown "the fight stopped at fight frame" "Exception in onUpdate of \"Screen\"")
    string(FIND "${all}" "${thrown}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "a fight step threw: \"${thrown}\"\n${report}")
    endif()
  endforeach()
  if(NOT all MATCHES "direct fight \\(FREE_BATTLE\\) at fight frame ([0-9]+): [1-9][0-9]* fighters on stage")
    message(FATAL_ERROR "the direct fight did not run\n${report}")
  endif()
  if(CMAKE_MATCH_1 LESS fight_frames)
    message(FATAL_ERROR "the fight reached frame ${CMAKE_MATCH_1}, not ${fight_frames}\n${report}")
  endif()
endif()
if(loaded_within)
  if(NOT all MATCHES "vopfight: loaded in ([0-9]+) frames")
    message(FATAL_ERROR "the boot did not load\n${report}")
  endif()
  if(CMAKE_MATCH_1 GREATER loaded_within)
    message(FATAL_ERROR "the boot took ${CMAKE_MATCH_1} frames, more than ${loaded_within}\n${report}")
  endif()
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message("${CASE}: ended with ${got} as it should")
