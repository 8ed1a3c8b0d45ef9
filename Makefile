# A thin front on the CMake presets. Every target first installs what the machine lacks.

SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')
FUZZ_SECONDS ?= 60

.PHONY: all setup demo test sanitize threads package fuzzers fuzz fuzz-smoke bench format lint clean

all: configure-release
	cmake --build --preset release

setup:
	@scripts/setup

configure-%: setup
	@cmake --preset $* --log-level=WARNING >/dev/null

demo: configure-release
	cmake --build --preset release --target print-labels
	@mkdir -p build/demo
	build/release/bin/print-labels --out build/demo/labels.zpl
	node tools/render-zpl.mjs build/demo/labels.zpl build/demo/label

test: all
	ctest --preset release

sanitize: configure-sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

threads: configure-threads
	cmake --build --preset threads --target threads_tests
	build/threads/bin/threads_tests

package: configure-release
	cmake --build --preset release --target vornask_print all_verify_interface_header_sets
	rm -rf build/package
	cmake --install build/release --prefix build/package/installed >/dev/null
	cmake -S tests/package -B build/package -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/package/installed >/dev/null
	cmake --build build/package
	ctest --test-dir build/package --output-on-failure --no-tests=error

fuzzers: configure-fuzz
	cmake --build --preset fuzz

fuzz: fuzzers
	scripts/fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzzers
	scripts/fuzz 5 1

bench: configure-release
	cmake --build --preset release --target vornask_bench
	build/release/bin/vornask_bench

format: setup
	@clang-format -i $(SOURCES)

lint: configure-sanitize
	@clang-format --dry-run --Werror $(SOURCES)
	@echo $(filter platform/%.cpp core/%.cpp src/%.cpp examples/%.cpp,$(SOURCES)) | \
		xargs -n 4 -P $$(nproc) clang-tidy -p build/sanitize --quiet --extra-arg=-fno-caret-diagnostics

clean:
	rm -rf build
