#!/usr/bin/env bash
# Builds Tavrix every way CI does and runs every test:
#   1. g++ with warnings as errors: all tests (Qt's under the offscreen platform);
#   2. AddressSanitizer and UndefinedBehaviorSanitizer: all tests again;
#   3. clang with libFuzzer: the fuzz target for FUZZ_SECONDS (60) on a copy of the seeds;
#   4. a short run of the benchmark on its small sizes, so that it cannot rot.
# Installs the Debian packages it needs when they are missing (as root, or through sudo).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-60}"
export QT_QPA_PLATFORM=offscreen

step() {
    printf '\n==> %s\n' "$*"
    SECONDS=0
}
done_step() { printf '==> done in %d s\n' "$SECONDS"; }

ensure_packages "${TEST_PACKAGES[@]}"

step "1/4 Build with g++ (warnings are errors) and run the tests"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DTAVRIX_WERROR=ON -DBUILD_TESTING=ON -DTAVRIX_BUILD_GUI=ON \
    -DTAVRIX_BUILD_BENCH=ON -DTAVRIX_BUILD_FUZZ=OFF -DTAVRIX_SANITIZE=
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
done_step

step "2/4 Build with AddressSanitizer and UndefinedBehaviorSanitizer and run the tests"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=g++ -DTAVRIX_WERROR=ON -DBUILD_TESTING=ON -DTAVRIX_BUILD_GUI=ON \
    -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_BUILD_FUZZ=OFF -DTAVRIX_SANITIZE="address;undefined"
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
done_step

step "3/4 Build the fuzz target with clang and fuzz for ${fuzz_seconds} s"
fuzz_build="$root/build-fuzz"
cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DTAVRIX_BUILD_GUI=OFF \
    -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_BUILD_FUZZ=ON -DTAVRIX_SANITIZE=
cmake --build "$fuzz_build" -j"$jobs" --target tavrix_fuzz
# The seeds stay as they are in the repository; the fuzzer grows its own copy.
rm -rf "$fuzz_build/corpus" "$fuzz_build/artifacts"
mkdir -p "$fuzz_build/corpus" "$fuzz_build/artifacts"
cp "$root/fuzz/corpus/"* "$fuzz_build/corpus/"
# Texts up to the field's limit. The slowest seed, 1/3+1/3+... at 32,767 characters, runs in
# under 1 s here (both runs, every line checked) and about 35 MB; the limits leave room for
# texts many times slower and for the fuzzer's own memory, which peaks near 350 MB.
"$fuzz_build/bin/tavrix_fuzz" -max_total_time="$fuzz_seconds" -max_len=32767 -timeout=15 \
    -rss_limit_mb=2048 -dict="$root/fuzz/tavrix.dict" -artifact_prefix="$fuzz_build/artifacts/" \
    -print_final_stats=1 "$fuzz_build/corpus"
done_step

step "4/4 Smoke-run the benchmark on its small sizes"
"$root/build/bin/tavrix_bench" --benchmark_filter='/(64|512)$' --benchmark_min_time=0.01
done_step

printf '\nAll builds and tests passed.\n'
