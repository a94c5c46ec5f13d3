# The desktop build shows its first published frame: under a virtual X display,
# `vopfight --screenshot FILE` boots, publishes the scene's first draws, writes the window as a
# PNG and exits; the file must be a PNG of the window's size.
#
#   cmake -DVOPFIGHT=<program> -DOUT=<png> -DWIDTH=1280 -DHEIGHT=720 -DHAVE_SDL=1|0
#         [-DOVERLAY=<tests/fixtures/...> -DSOURCE_ASSETS=<assets/> -DSCRATCH=<folder>]
#         [-DRUN_ARGS=<more arguments, ;-separated>] -P screenshot_test.cmake
#
# RUN_ARGS go to vopfight after --screenshot FILE: a direct fight's picture some seconds in, say.
#
# With OVERLAY, the game runs with --assets over a copy of its assets with the overlay's files
# laid over them (a body-part image that is text): the wait for the broken image gives up, and
# the frame shows her without that part.
#
# Skipped (the test's skip pattern is "SKIPPED:") when the program was built without the SDL
# back end or when xvfb-run is not installed (scripts/install-deps.sh installs it).
if(NOT HAVE_SDL)
  message("SKIPPED: vopfight was built without the SDL2 back end, so it has no window to capture")
  return()
endif()
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is missing (install the xvfb package; scripts/install-deps.sh does)")
  return()
endif()

file(REMOVE "${OUT}")
set(assets_args "")
if(OVERLAY)
  file(REMOVE_RECURSE "${SCRATCH}")
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${SCRATCH}/assets")
  # One by one: file(COPY) would skip a file whose copy has the same time stamp.
  file(GLOB_RECURSE laid RELATIVE "${OVERLAY}" "${OVERLAY}/*")
  foreach(relative IN LISTS laid)
    file(COPY_FILE "${OVERLAY}/${relative}" "${SCRATCH}/assets/${relative}")
  endforeach()
  set(assets_args --assets "${SCRATCH}/assets")
endif()
# No sound card on a test machine: the mixer plays into SDL's silent driver.
set(ENV{SDL_AUDIODRIVER} "dummy")
# Leaks at exit belong to the display stack (D-Bus, the GL driver), not to the game; the
# unit tests and the headless boot keep leak checking for the game's own code.
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 ${WIDTH}x${HEIGHT}x24" "${VOPFIGHT}" --screenshot "${OUT}" ${assets_args} ${RUN_ARGS}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 150)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vopfight --screenshot ended with ${rc}\n--- stdout (end)\n${out}\n--- stderr\n${err}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "vopfight --screenshot wrote no file at ${OUT}\n${err}")
endif()

# The PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
file(READ "${OUT}" head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 24 8 chunk)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
  message(FATAL_ERROR "${OUT} is not a PNG (starts ${head})")
endif()
string(SUBSTRING "${head}" 32 8 wHex)
string(SUBSTRING "${head}" 40 8 hHex)
math(EXPR w "0x${wHex}")
math(EXPR h "0x${hHex}")
if(NOT w EQUAL WIDTH OR NOT h EQUAL HEIGHT)
  message(FATAL_ERROR "${OUT} is ${w} x ${h}, the window is ${WIDTH} x ${HEIGHT}")
endif()
# A frame of the plain backdrop alone compresses to a few kilobytes; the person and her shadow
# on it take several times that.
file(SIZE "${OUT}" bytes)
if(bytes LESS 10000)
  message(FATAL_ERROR "${OUT} holds only ${bytes} bytes: the frame shows no scene")
endif()
message("screenshot ${OUT}: ${w} x ${h}, ${bytes} bytes")
