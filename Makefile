BUILD  ?= build
RUNDIR ?= run
JOBS   ?= $(shell nproc)

FUZZ_BUILD   ?= build-fuzz
FUZZ_TIME    ?= 60
FUZZ_TARGETS := cp932 number month_file lists statement

KILLS ?= 1000

.PHONY: all deps configure build programs run test bench bench-startup package fuzz kill-test screenshot format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DMOZURA_BENCH=ON > /dev/null

# Everything: the program, the tests and the package's parts (not the benchmarks).
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what `make run` starts: the program, the command line and the demo book's writer.
programs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target mozura mozura-cli mozura-demo

# The demo book is made once; from then on the run directory holds the user's data.
$(RUNDIR)/mozu.env: | programs
	@bash scripts/demo-run-dir.sh $(BUILD)/demo/mozura-demo $(RUNDIR)

run: programs $(RUNDIR)/mozu.env
	@cd $(RUNDIR) && ../$(BUILD)/mozura

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# build/mozura_<version>_<arch>.deb
package: build
	@cd $(BUILD) && cpack -G DEB

# Interleaved repetitions, so that one noisy moment cannot decide a ratio; medians reported.
BENCH_REPETITIONS ?= 9
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target mozura_bench make_book mozura-cli
	@$(BUILD)/bench/mozura_bench --benchmark_enable_random_interleaving=true \
	  --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true \
	  --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json $(BENCH_ARGS)
	@bash scripts/bench-cli.sh $(BUILD) $(BENCH_REPETITIONS)

# Start-up to first paint on the demo and the 40-year book against the Japanese floor and a
# bare Qt window, under Xvfb (not part of make test).
bench-startup: programs
	@cmake --build $(BUILD) -j $(JOBS) --target make_book bare_window japanese_window
	@bash scripts/bench-startup.sh $(BUILD)

# Each fuzz target for FUZZ_TIME seconds; new inputs gather in $(FUZZ_BUILD)/corpus, failing
# ones in $(FUZZ_BUILD)/crashers (copy one to fuzz/crashers/<target>/ once it is mended).
fuzz:
	@bash scripts/install-deps.sh --fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DMOZURA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashers/$$t; \
	  $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_TIME) -dict=fuzz/mozura.dict \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/crashers/$$t/ \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# KILLS SIGKILLs of a process booking on real files, each followed by recovery and a check.
kill-test: programs
	@cmake --build $(BUILD) --target mozura_kill_driver
	@bash scripts/kill-test.sh $(BUILD)/tests/kill/mozura_kill_driver $(KILLS)

# The main window on a fresh demo book, as the README shows it.
screenshot: programs
	@bash scripts/install-deps.sh --screenshot
	@bash scripts/screenshot.sh $(BUILD)/mozura $(BUILD)/demo/mozura-demo docs/main-window.png

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD)
