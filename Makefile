# A thin front on the CMake presets. Every target first installs what the machine lacks.

SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

.PHONY: all setup test sanitize bench format lint clean

all: configure-release
	cmake --build --preset release

setup:
	@scripts/setup

configure-%: setup
	@cmake --preset $* --log-level=WARNING >/dev/null

test: all
	ctest --preset release

sanitize: configure-sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: configure-release
	cmake --build --preset release --target vornask_bench
	build/release/bin/vornask_bench

format: setup
	@clang-format -i $(SOURCES)

lint: setup
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
