# The CPU brain log the game ships is the one its recorder writes from today's fighters: the
# recorder plays its sessions over the game's own assets into a scratch file, which must be the
# shipped file byte for byte. A change to the fighters' actions, their scripts or the brain's
# situations that leaves the shipped log as it was fails here, with the command that records it
# again.
#
#   cmake -DPROGRAM=<vop_record_cpu_log> -DSOURCE_ASSETS=<assets/> -DSCRATCH=<empty folder>
#         -P recorded_log_current_test.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(fresh "${SCRATCH}/recorded_log.txt")
set(shipped "${SOURCE_ASSETS}/logSave/recorded_log.txt")

execute_process(COMMAND "${PROGRAM}" --out "${fresh}" --assets "${SOURCE_ASSETS}"
                RESULT_VARIABLE got OUTPUT_QUIET ERROR_VARIABLE said TIMEOUT 240)
if(NOT got EQUAL 0)
  message(FATAL_ERROR "the recorder ended with ${got}\n${said}")
endif()

file(READ "${fresh}" now)
file(READ "${shipped}" kept)
if(NOT now STREQUAL kept)
  # The fresh file stays in the scratch folder, to be compared with the shipped one.
  message(FATAL_ERROR "assets/logSave/recorded_log.txt is not what the recorder writes from the game's "
                      "fighters today (${fresh}); record it again with "
                      "`vop_record_cpu_log --out assets/logSave/recorded_log.txt` in a build folder")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message("the shipped CPU brain log is the recorder's own")
