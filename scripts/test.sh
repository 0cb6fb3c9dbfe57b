#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavrix every way CI does and runs every test, with the presets of CMakePresets.json,
# all in build/:
#   1. dev (build/dev): g++ with warnings as errors, all tests (Qt's under the offscreen
#      platform, and the accessibility test on a virtual X display with the accessibility bus);
#   2. clang-format: every C++ file of the tree as .clang-format lays it out;
#   3. clang-tidy over every translation unit of the dev build, failing on any finding;
#   4. asan (build/asan): AddressSanitizer and UndefinedBehaviorSanitizer, all tests again;
#   5. fuzz (build/fuzz): clang with libFuzzer, the fuzz target for FUZZ_SECONDS (60) on a copy
#      of the seeds, a third of the time on short texts, the rest on texts up to the limit;
#   6. a short run of the benchmarks on their small sizes, so that they cannot rot;
#   7. release (build/release): a build as Debian builds one, installed with --strip and
#      packaged with cpack -G DEB, its files checked and the package run through lintian.
# It stops at the first step that fails, and ends with one line per step: its time and result.
# JOBS caps the parallel jobs (default: the number of processors), and TIDY_JOBS unless set.
# Installs the Debian packages it needs when they are missing (as root, or through sudo).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

jobs="${JOBS:-$(nproc)}"
if [[ ! "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a number of jobs, 1 or more, not '$jobs'." >&2
    exit 2
fi
export TIDY_JOBS="${TIDY_JOBS:-$jobs}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
builds="$root/build"
export QT_QPA_PLATFORM=offscreen

# The step summary: one line per step that ran, and the step running now.
readonly step_count=7
summary=()
step_title=""
step_number=0
run_start=$SECONDS
step_start=$SECONDS

duration() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

end_step() {
    local result="$1"
    if [[ -n "$step_title" ]]; then
        summary+=("$(printf '%d/%d  %-38s %14s  %s' "$step_number" "$step_count" "$step_title" \
            "$(duration $((SECONDS - step_start)))" "$result")")
        step_title=""
    fi
}

step() {
    end_step passed
    step_number=$((step_number + 1))
    step_title="$1"
    printf '\n==> %d/%d %s\n' "$step_number" "$step_count" "$2"
    step_start=$SECONDS
}

print_summary() {
    local status=$?
    end_step "FAILED (exit status $status)"
    printf '\n==> Summary (%s jobs)\n' "$jobs"
    if ((${#summary[@]} > 0)); then
        printf '%s\n' "${summary[@]}"
    fi
    if ((step_number < step_count)); then
        printf 'Steps %d to %d did not run.\n' $((step_number + 1)) "$step_count"
    fi
    printf 'Total %s' "$(duration $((SECONDS - run_start)))"
    if [[ -d "$builds" ]]; then
        printf '; build/ holds %s' "$(du -sh "$builds" | cut -f1)"
    fi
    printf '\n'
    if ((status == 0)); then
        printf 'All builds and tests passed.\n'
    fi
}

# Ninja's progress lines, one per compiled file, say nothing once the build passes; a failing
# command still shows with its "FAILED:" line and the compiler's messages.
build() {
    cmake --build "$@" -j"$jobs" | { grep -v -E '^\[[0-9]+/[0-9]+\] ' || true; }
}

# Runs a preset's tests, printing only what did not pass and the totals, and then each skipped
# entry with the reason the test gave, in place of CTest's bare list of them.
run_tests() {
    local preset="$1" junit="$builds/$1/ctest-junit.xml"
    rm -f "$junit"
    ctest --preset "$preset" -j"$jobs" --output-junit "$junit" | awk '
        /^ *Start +[0-9]+: / { next }
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .*(Passed|\*\*\*Skipped) +[0-9.]+ sec$/ { next }
        /^The following tests did not run:$/ { unlisted = 1; next }
        unlisted && /^\t/ && /\(Skipped\)$/ { next }
        { unlisted = 0; print; fflush() }'
    python3 "$root/scripts/skipped-tests.py" "$junit"
}

# shellcheck source=scripts/commands.sh
source "$root/scripts/commands.sh"

# Every tracked C++ file, or, outside a git checkout, every one outside the build folders.
cxx_files() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z -- '*.cpp' '*.hpp' | sed -z "s|^|$root/|"
    else
        find "$root" \( -path "$root/build" -o -path "$root/build-*" \) -prune -o \
            -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0
    fi
}

check_format() {
    local format differing
    if ! format="$(first_command clang-format-14 clang-format clang-format-{15..19})"; then
        echo "No clang-format found: install clang-format." >&2
        return 1
    fi
    mapfile -d '' -t files < <(cxx_files)
    # shellcheck disable=SC2016 # the inner shell expands them
    differing="$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c \
        '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' "$format")"
    if [[ -n "$differing" ]]; then
        echo "These files differ from .clang-format ($format -i FILE lays one out):"
        sort <<<"$differing" | sed "s|^$root/|  |"
        echo "What it would change in the first of them:"
        "$format" --dry-run -Werror "$(head -n 1 <<<"$differing")" 2>&1 | head -n 30 || true
        return 1
    fi
    echo "All ${#files[@]} C++ files are laid out as .clang-format says ($(basename "$format"))."
}

# One fuzzing run for the given seconds on the corpus, its output in a log; prints the number
# of texts it ran, and on a failure the log's end.
fuzz_run() {
    local name="$1" seconds="$2" max_len="$3" log="$builds/fuzz/$1.log"
    echo "Fuzzing $name texts (at most $max_len characters) for $seconds s"
    if ! "$builds/fuzz/bin/tavrix_fuzz" -max_total_time="$seconds" -max_len="$max_len" \
        -timeout=15 -rss_limit_mb=2048 -dict="$root/fuzz/tavrix.dict" \
        -artifact_prefix="$builds/fuzz/artifacts/" -print_final_stats=1 \
        "$builds/fuzz/corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "The fuzzer stopped: its whole output is in $log, the text it found in" \
            "$builds/fuzz/artifacts/."
        return 1
    fi
    sed -n -e 's/^stat::number_of_executed_units: */  executions: /p' \
        -e 's/^stat::peak_rss_mb: */  peak memory (MB): /p' "$log"
}

ensure_packages "${TEST_PACKAGES[@]}"
# The presets are found in the source folder.
cd "$root"
trap print_summary EXIT

step "g++ build and tests" "Build with g++ (warnings are errors) and run the tests"
cmake --preset dev
build --preset dev
run_tests dev

step "clang-format" "clang-format over the tree's C++ files"
check_format

step "clang-tidy" "clang-tidy over the dev build's translation units"
"$root/scripts/tidy.sh" "$builds/dev"

step "sanitizer build and tests" \
    "Build with AddressSanitizer and UndefinedBehaviorSanitizer and run the tests"
cmake --preset asan
build --preset asan
run_tests asan

step "fuzzing" "Build the fuzz target with clang and fuzz for ${fuzz_seconds} s"
cmake --preset fuzz
build --preset fuzz
# The seeds stay as they are in the repository; the fuzzer grows its own copy.
rm -rf "$builds/fuzz/corpus" "$builds/fuzz/artifacts"
mkdir -p "$builds/fuzz/corpus" "$builds/fuzz/artifacts"
cp "$root/fuzz/corpus/"* "$builds/fuzz/corpus/"
# A third of the time on short texts, where a run takes microseconds and most faults of the
# checks and the signs show; the rest on texts up to the field's limit. The slowest seed,
# 1/3+1/3+... at 32,767 characters, runs in under 1 s here (both runs, every line checked)
# and about 35 MB; the limits leave room for texts many times slower and for the fuzzer's own
# memory, which peaks near 350 MB.
short_seconds=$((fuzz_seconds / 3 > 0 ? fuzz_seconds / 3 : 1))
long_seconds=$((fuzz_seconds - short_seconds > 0 ? fuzz_seconds - short_seconds : 1))
fuzz_run short "$short_seconds" 256
fuzz_run long "$long_seconds" 32767

step "benchmarks" "Smoke-run the benchmarks on their small sizes"
"$builds/dev/bin/tavrix_bench" --benchmark_filter='/(64|512)$' --benchmark_min_time=0.01
"$builds/dev/bin/tavrix_cli_bench" --benchmark_filter='/512/'
"$builds/dev/bin/tavrix_window_bench" --benchmark_filter='LongSumWindow'

step "release build and package" \
    "Release build: install with --strip, build the Debian package, run lintian"
# Debian's own build flags, hardening included, as a Debian package build would use them.
build_flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$(build_flags CPPFLAGS) $(build_flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(build_flags LDFLAGS)"
build "$builds/release"
"$root/packaging/check-package.sh" "$builds/release"
end_step passed
