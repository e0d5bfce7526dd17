# make run   - install what is missing, build and start the game
# make test  - install what is missing, build and run every test
# make test-asan - every test again under AddressSanitizer and UBSan (build-asan)
# make bench - engine speed, start-up, memory and the soak (build-bench)
# make strength - the computer's levels in whole matches; MATCHES per pairing (build-bench)
# make fuzz  - fuzz the readers of the player's files; FUZZ_SECONDS each (build-fuzz)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test test-asan bench strength fuzz delivery clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quelva

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j $(JOBS)

test-asan: setup
	@JOBS=$(JOBS) scripts/asan.sh

bench: setup
	@scripts/bench.sh

strength: setup
	@MATCHES=$(or $(MATCHES),1000) scripts/strength.sh

fuzz: setup
	@FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) scripts/fuzz.sh

delivery: configure
	@cmake --build $(BUILD) -j $(JOBS) --target delivery

clean:
	rm -rf $(BUILD)
