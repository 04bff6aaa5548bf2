BUILD  ?= build
RUNDIR ?= run
JOBS   ?= $(shell nproc)

.PHONY: all deps configure build run test bench bench-startup screenshot format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DMOZURA_BENCH=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo data directory is copied once; from then on it is the user's data.
$(RUNDIR)/mozu.env:
	@mkdir -p $(RUNDIR)
	@[ -e $(RUNDIR)/data ] || cp -r demo-data $(RUNDIR)/data
	@printf '"data/"\r\n' > $@

run: build $(RUNDIR)/mozu.env
	@cd $(RUNDIR) && ../$(BUILD)/mozura

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Interleaved repetitions, so that one noisy moment cannot decide a ratio; medians reported.
BENCH_REPETITIONS ?= 9
bench: build
	@$(BUILD)/bench/mozura_bench --benchmark_enable_random_interleaving=true \
	  --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true \
	  --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json $(BENCH_ARGS)

# Start-up to first paint against a bare Qt window, under Xvfb (not part of make test).
bench-startup: build
	@bash scripts/bench-startup.sh $(BUILD)

screenshot: build $(RUNDIR)/mozu.env
	@bash scripts/install-deps.sh --screenshot
	@bash scripts/screenshot.sh $(BUILD)/mozura $(RUNDIR) $(BUILD)/screenshot.png

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD)
