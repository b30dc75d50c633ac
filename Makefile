# Pondra: the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: deps configure build run test asan soak bench validate sounds content clean format web web-test fuzz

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

# The monkey soak under the sanitizers: random input on every level and the screens it reaches
# (SOAK_FRAMES a level; a long run: make soak SOAK_FRAMES=11000).
SOAK_FRAMES ?= 2000
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target pondra-cli
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build-asan/pondra-cli soak --frames $(SOAK_FRAMES)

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

# Each libFuzzer target of tests/fuzz for FUZZ_SECONDS (60 by default), built with clang in
# build-fuzz/: make fuzz FUZZ_SECONDS=600, or scripts/fuzz.sh replay for one target.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh --fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(JOBS) scripts/fuzz.sh

# The game in the browser: build-web/ is the page (index.html, pondra.js/.wasm/.data).
web:
	@scripts/web/install-deps.sh
	@libs=$$(JOBS=$(JOBS) scripts/web/build-libs.sh) && \
	  NODE_PATH=/usr/share/nodejs cmake --preset web -DPONDRA_WEB_LIBS=$$libs >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

# Serves build-web/ on 127.0.0.1 and plays it in headless Chromium with a phone's touch.
web-test: web
	@scripts/web/install-deps.sh --test
	@tests/web/run.sh

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-*
