# The game's tools over a disk that fills up while they write: the write is cut off part way (a
# file size limit of 64 KB, with the signal it raises ignored, so that the write fails as on a
# full disk), the tool says so and exits 1, and the files it would have replaced are left byte
# for byte as they were, with no temporary beside them. Without the limit the same run replaces
# them, so it was the cut write that stopped it.
#
#   cmake -DPROGRAM=<vop_record_cpu_log | vop_asset_bundle> -DSOURCE_ASSETS=<assets/>
#         -DSCRATCH=<empty folder> -DCASE=recorder|bundler -P cut_write_test.cmake
#
#   recorder   vop_record_cpu_log --out FILE: its log (155 KB) over an old one
#   bundler    vop_asset_bundle --out DIR: the text bundle (over 300 KB) cut off after the index
#              fits, over an old pair: both old files stay, not a new index over old texts
find_program(BASH bash REQUIRED)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/out")

if(CASE STREQUAL "recorder")
  set(kept "${SCRATCH}/out/recorded_log.txt")
  set(args --out "${kept}" --frames 200 --assets "${SOURCE_ASSETS}")
elseif(CASE STREQUAL "bundler")
  set(kept "${SCRATCH}/out/addresses.txt" "${SCRATCH}/out/compressedText.txt")
  set(args --assets "${SOURCE_ASSETS}" --out "${SCRATCH}/out")
else()
  message(FATAL_ERROR "no case named \"${CASE}\"")
endif()
foreach(file IN LISTS kept)
  file(WRITE "${file}" "the old ${file}, whole")
endforeach()

function(run limit)
  set(command "exec \"$0\" \"$@\"")
  if(limit)
    set(command "trap '' XFSZ; ulimit -f ${limit}; ${command}")
  endif()
  execute_process(COMMAND "${BASH}" -c "${command}" "${PROGRAM}" ${args}
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(got "${got}" PARENT_SCOPE)
  set(said "${err}" PARENT_SCOPE)
endfunction()

run(64)
if(NOT got EQUAL 1)
  message(FATAL_ERROR "the cut write ended with ${got}, not 1\n${said}")
endif()
if(NOT said MATCHES "cannot write [^\n]*/out/\\.[A-Za-z_]+\\.txt\\.[0-9a-f]+\\.tmp \\(File too large\\)")
  message(FATAL_ERROR "the tool did not say which write failed:\n${said}")
endif()
foreach(file IN LISTS kept)
  file(READ "${file}" now)
  if(NOT now STREQUAL "the old ${file}, whole")
    message(FATAL_ERROR "${file} was changed by the cut write")
  endif()
endforeach()
file(GLOB left LIST_DIRECTORIES true "${SCRATCH}/out/.*")
if(left)
  message(FATAL_ERROR "a temporary was left behind: ${left}")
endif()

run("")
if(NOT got EQUAL 0)
  message(FATAL_ERROR "without the limit the tool ended with ${got}\n${said}")
endif()
foreach(file IN LISTS kept)
  file(READ "${file}" now)
  if(now STREQUAL "the old ${file}, whole")
    message(FATAL_ERROR "${file} was not replaced without the limit")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
message("${CASE}: a cut write left the old files whole")
