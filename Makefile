# make run    install what is missing, build the game once (Release), start it (headless without a display)
# make test   install, build with AddressSanitizer + UBSan, run every test with ctest
# make test-release-hashes  the pinned fights' hashes in a Release build
# make bench  optimised build of bench/, run every benchmark (BENCH_ARGS: options for each program)
#             (bench and the release hashes link with LTO and are built from a profile of the
#             game's fights, scripts/pgo-build.sh, so that the figures are those of the fastest build)
# make fuzz   clang build of the fuzz targets of fuzz/; make fuzz-run runs each briefly
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
RUN_ARGS ?=
# CI (CI=true) builds with every warning an error.
WERROR ?= $(if $(filter true 1,$(CI)),ON,OFF)
BENCH_ARGS ?=

.PHONY: all deps run build test test-release-hashes bench fuzz fuzz-run format clean
FUZZ_JOBS ?= 3

all: build

deps:
	@bash scripts/install-deps.sh

# A player needs none of the profile's speed (a fight step is a few microseconds of a 33 ms
# frame): the game compiles once, without link-time optimisation, so a first start is quick.
build: deps
	cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DVOP_TESTS=OFF -DVOP_BENCH=OFF \
	  -DVOP_LTO=OFF -DVOP_PGO= -DVOP_WERROR=$(WERROR)
	cmake --build build/release -j $(JOBS) --target vopfight

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/release/vopfight $(RUN_ARGS); \
	else \
	  echo "no display found: running headless"; \
	  ./build/release/vopfight --headless $(RUN_ARGS); \
	fi

test: deps
	cmake -S . -B build/test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVOP_SANITIZE=ON -DVOP_TESTS=ON -DVOP_WERROR=$(WERROR)
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The pinned fights must play the same in an optimised build as in the sanitizer build.
test-release-hashes: deps
	JOBS=$(JOBS) GEN="$(GEN)" bash scripts/pgo-build.sh build/reltest test_boot -DVOP_TESTS=ON -DVOP_WERROR=$(WERROR)
	./build/reltest/tests/test_boot --gtest_filter='PinnedHash.*'

bench: deps
	JOBS=$(JOBS) GEN="$(GEN)" bash scripts/pgo-build.sh build/bench run_benchmarks \
	  -DVOP_TESTS=OFF -DVOP_BENCH=ON -DVOP_BENCH_ARGS="$(BENCH_ARGS)" -DVOP_WERROR=$(WERROR)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOP_FUZZ=ON \
	  -DVOP_TESTS=OFF -DVOP_SDL=OFF -DVOP_PCH=OFF
	cmake --build build/fuzz -j $(FUZZ_JOBS)

fuzz-run: fuzz
	bash scripts/run_fuzz.sh

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
