# SPDX-License-Identifier: GPL-3.0-or-later
# make       builds the program into build/ (installs nothing)
# make run   installs what is missing, builds and starts the program
# make test  installs what is missing, checks the include rule and the formatting, builds with
#            the sanitizers and runs every test
# make test-release  builds the optimised Release configuration with its tests and runs them
# make bench        the benchmarks of bench/ (one of them a four-minute programming run)
# make bench-fleet  the fleet's pacing with 1, 2 and 4 ports at once against radio_sim (about
#                   thirteen minutes; bench/fleet/)
# make fuzz  installs clang and libFuzzer if missing and builds the libFuzzer targets of fuzz/
#            into build-fuzz/ (fuzz/README.md: how to run them, where a crash is kept)
# make fuzz-run SECONDS=N  builds them and runs each for N seconds (60 unless given), one
#            after the other from its seed corpus, then prints a table: target, inputs, inputs
#            per second, libFuzzer's cov and crashes (kept in build-fuzz/)
JOBS ?= $(shell nproc)
BUILD := build
TEST_BUILD := build-test
RELEASE_BUILD := build-release

.DEFAULT_GOAL := build
.PHONY: run test test-release build deps bench bench-fleet fuzz fuzz-run clean format check-format

deps:
	@scripts/install-deps.sh

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMDX_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	./$(BUILD)/mdx4710

test: deps
	scripts/check-layers.sh
	@$(MAKE) --no-print-directory check-format
	@$(MAKE) --no-print-directory build
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMDX_SANITIZE=ON -DMDX_WERROR=ON >/dev/null
	cmake --build $(TEST_BUILD) -j$(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j$(JOBS)

# What a distribution builds: optimised, with the tests on; the optimiser's own warnings
# (GCC 12's -Warray-bounds and -Wrestrict among them) show up only here.
test-release: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DMDX_WERROR=ON >/dev/null
	cmake --build $(RELEASE_BUILD) -j$(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMDX_TESTS=OFF -DMDX_BENCH=ON >/dev/null
	cmake --build build-bench -j$(JOBS)
	./build-bench/mdx_bench

bench-fleet: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMDX_TESTS=OFF -DMDX_BENCH=ON >/dev/null
	cmake --build build-bench -j$(JOBS) --target mdx_fleet_bench
	./build-bench/mdx_fleet_bench

fuzz:
	@scripts/install-deps.sh clang libclang-rt-dev
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMDX_TESTS=OFF -DMDX_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j$(JOBS) --target fuzz_targets

SECONDS ?= 60
fuzz-run: fuzz
	scripts/fuzz-run.sh $(SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails on a source file that differs from .clang-format (make format mends it).
check-format:
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')
	@echo "format: every source file follows .clang-format"

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_BUILD) build-bench build-fuzz
