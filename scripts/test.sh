#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavrix every way CI does and runs every test, with the presets of CMakePresets.json:
#   1. dev: g++ with warnings as errors, all tests (Qt's under the offscreen platform, and the
#      accessibility test on a virtual X display with the accessibility bus);
#   2. clang-tidy over every translation unit of the dev build, failing on any finding;
#   3. asan: AddressSanitizer and UndefinedBehaviorSanitizer, all tests again;
#   4. fuzz: clang with libFuzzer, the fuzz target for FUZZ_SECONDS (60) on a copy of the seeds;
#   5. a short run of the benchmarks on their small sizes, so that they cannot rot;
#   6. a release build as Debian builds one, installed with --strip and packaged with
#      cpack -G DEB, its files checked and the package run through lintian.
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
# The presets are found in the source folder.
cd "$root"

step "1/6 Build with g++ (warnings are errors) and run the tests"
cmake --preset dev
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs"
done_step

step "2/6 clang-tidy over the dev build's translation units"
TIDY_JOBS="$jobs" "$root/scripts/tidy.sh" "$root/build"
done_step

step "3/6 Build with AddressSanitizer and UndefinedBehaviorSanitizer and run the tests"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
done_step

step "4/6 Build the fuzz target with clang and fuzz for ${fuzz_seconds} s"
fuzz_build="$root/build-fuzz"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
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

step "5/6 Smoke-run the benchmarks on their small sizes"
"$root/build/bin/tavrix_bench" --benchmark_filter='/(64|512)$' --benchmark_min_time=0.01
"$root/build/bin/tavrix_cli_bench" --benchmark_filter='/512/'
QT_QPA_PLATFORM=offscreen "$root/build/bin/tavrix_window_bench" --benchmark_filter='LongSumWindow'
done_step

step "6/6 Release build: install with --strip, build the Debian package, run lintian"
# Debian's own build flags, hardening included, as a Debian package build would use them.
build_flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
release_build="$root/build-release"
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$(build_flags CPPFLAGS) $(build_flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(build_flags LDFLAGS)"
cmake --build "$release_build" -j"$jobs"
"$root/packaging/check-package.sh" "$release_build"
done_step

printf '\nAll builds and tests passed.\n'
