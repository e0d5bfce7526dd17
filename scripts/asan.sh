#!/usr/bin/env bash
# The whole test suite built and run under AddressSanitizer (leaks included)
# and UndefinedBehaviorSanitizer; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${ASAN_BUILD:-build-asan}
JOBS=${JOBS:-$(nproc)}

scripts/setup.sh
# Leaks of outside libraries, known to every program of this build, also to
# those the tests start with a cleared environment.
mkdir -p "$BUILD"
c++ -c -O1 scripts/lsan_suppressions.cpp -o "$BUILD/lsan_suppressions.o"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVA_SANITIZE=ON \
  -DCMAKE_EXE_LINKER_FLAGS="$PWD/$BUILD/lsan_suppressions.o" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# intercept_tls_get_addr=0: this compiler's sanitizer runtime takes a dynamic
# TLS block (libjpeg's, loaded with Qt's picture reader) that happens to lie 16
# bytes into a page for the header of glibc 2.19 and reads a range from
# before it; the leak check at exit then dies scanning that range, after a
# test has passed, whenever the build's layout puts the block there. Without
# the interception no dynamic TLS is scanned, and nothing of ours keeps heap
# memory only there.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$BUILD"
ctest --output-on-failure --timeout 600 -j "$JOBS"
