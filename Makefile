# A thin front for the CMake presets. docs/contributing.md says what each command does.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

build_in = cmake --build build/$(1) --parallel $(JOBS)
test_in = ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: build run test sanitize tsan lint format bench fuzz setup clean
.NOTPARALLEL:

build: configure-release
	$(call build_in,release) --target tarnel zq7 generated_content

run: build
	$(call build_in,release) --target tarnel_local
	@tools/run

test: configure-release
	$(call build_in,release)
	$(call test_in,release)

sanitize tsan: %: configure-%
	$(call build_in,$@)
	$(call test_in,$@)

lint format: setup
	tools/$@

bench: configure-release
	$(call build_in,release) --target benchmarks
	@status=0; for program in build/release/bench/*_bench; do $$program || status=1; done; exit $$status

fuzz: configure-sanitize
	$(call build_in,sanitize) --target fuzzers
	tools/fuzz $(FUZZ_SECONDS)

setup:
	@tools/setup

configure-%: setup
	@test -f build/$*/build.ninja || cmake --preset $*

clean:
	rm -rf build
