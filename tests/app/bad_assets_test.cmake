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

# The longest a boot may take here: a normal boot loads in under 50 frames, and a missing asset
# adds at most one wait's time-out (a few hundred frames) to the phase that asked for it.
set(MAX_BOOT_FRAMES 600)
set(RUN_FRAMES 700)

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

set(literals "")
set(regexes "")
set(loaded_within "")
if(CASE STREQUAL "missing_folder")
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
  set(args --headless --assets "${tree}" --frames ${RUN_FRAMES})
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
foreach(regex IN LISTS regexes)
  if(NOT all MATCHES "${regex}")
    message(FATAL_ERROR "the output matches nothing like \"${regex}\"\n${report}")
  endif()
endforeach()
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
