# Pondra: the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: deps configure build run test asan bench validate sounds content clean format

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset release >/dev/null

build: configure
	@cmake --build --preset release -j $(JOBS)

run: build
	$(BUILD)/pondra

test: build
	ctest --preset release -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

validate: build
	$(BUILD)/pondra-cli validate content

sounds: configure
	@cmake --build --preset release --target sounds

content:
	@python3 tools/content.py

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-*
