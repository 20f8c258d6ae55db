# make demo: set everything up and show the reports of the bundled sample.
# make build (and the other build-* targets): build only; the packages come from make deps.
# make test: set everything up and run the whole suite, in the default and the sanitizer build,
# and the Windows build's tests under Wine; then build the fuzz targets and run each over its
# seeds and past findings and on to FUZZ_CHECK_RUNS inputs in all, so that a target that no
# longer builds or stops at once fails.
# make fuzz: build the fuzz targets and run each for FUZZ_SECONDS seconds, FUZZ_JOBS at a time;
# fails on any finding.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_CHECK_RUNS ?= 2000
FUZZ_JOBS ?= $(JOBS)
SAMPLE := build/default/sample

.PHONY: demo test deps build build-asan build-windows build-fuzz dist-windows bench fuzz clean

deps:
	scripts/install-deps

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# The Windows cross build: the libraries it links are built under build/ first.
build-windows:
	scripts/build-windows-deps build/windows-deps $(JOBS)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# What a Windows user is given, in build/dist/: a zip of the four programs and ecrreport.exe, and
# an installer of the same for one user.
dist-windows: build-windows
	scripts/dist-windows build/windows build/dist

# The libFuzzer targets, built with clang under the sanitizers.
build-fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

test: deps
	$(MAKE) build build-asan build-windows build-fuzz
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	@# Under Wine a program now and then fails to start while a new prefix is still being set
	@# up (no output, in a few milliseconds): the windows test preset runs a failed program once
	@# more before it counts it as failed.
	ctest --preset windows -j $(JOBS)
	FUZZ_RUNS=$(FUZZ_CHECK_RUNS) FUZZ_JOBS=$(FUZZ_JOBS) scripts/run-fuzz

demo: deps
	$(MAKE) build
	build/default/tools/make-sample $(SAMPLE)
	@for program in hourgrid shelfcount tapescope keytrail; do \
	    echo "== ecrreport $$program -C $(SAMPLE)"; \
	    build/default/src/cli/ecrreport $$program -C $(SAMPLE) | head -n 60; \
	done

fuzz: build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) scripts/run-fuzz

bench: build
	for b in build/default/bench/bench_*; do $$b; done

clean:
	rm -rf build
