BUILD  ?= build
RUNDIR ?= run
JOBS   ?= $(shell nproc)

.PHONY: all deps configure build run test bench package screenshot format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DMOZURA_BENCH=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo book is made once; from then on the run directory holds the user's data.
$(RUNDIR)/mozu.env:
	@bash scripts/demo-run-dir.sh $(BUILD)/demo/mozura-demo $(RUNDIR)

run: build $(RUNDIR)/mozu.env
	@cd $(RUNDIR) && ../$(BUILD)/mozura

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# build/mozura_<version>_<arch>.deb
package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@$(BUILD)/bench/mozura_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json

# The main window on a fresh demo book, as the README shows it.
screenshot: build
	@bash scripts/install-deps.sh --screenshot
	@bash scripts/screenshot.sh $(BUILD)/mozura $(BUILD)/demo/mozura-demo docs/main-window.png

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD)
