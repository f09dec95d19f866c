#!/usr/bin/env bash
# Sedrano's one entry point for a new machine.
#   ./sedrano.sh run    install what the program needs, build it, start it
#   ./sedrano.sh test   install what is missing, build, run every test
#                       (a normal build and one with the address and
#                       undefined-behaviour sanitizers), then each fuzz
#                       target for FUZZ_SECONDS seconds (default 30)
#   ./sedrano.sh fuzz   only the fuzz targets (FUZZ_SECONDS, FUZZ_TARGETS)
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs ("run"). The compiler cache is
# here too, so that "run" and "test" configure build/ with the same compile
# commands and neither rebuilds what the other built.
PROGRAM_PACKAGES=(
  g++ cmake ninja-build ccache
  qt6-base-dev libgl1-mesa-dev
  libpugixml-dev libxml2-dev
)
# What the tests, benchmarks, sanitizer and fuzz builds need besides
# ("test", "fuzz"). Every test runs on Qt's offscreen platform, so no X server
# is needed (README: how to look at the real window).
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

# Each step says in one line what it does; the output of apt, CMake, Ninja
# and CTest goes to a log in build-logs/, shown on the console only where a
# step fails (and the closing line of each test run).
LOGS=build-logs
mkdir -p "$LOGS"

# show_failure LOG WHAT: says which step failed and where its whole output
# is, then the part of the log that holds the error.
show_failure() {
  local log=$1 what=$2
  echo "$what failed; its whole output is in $log. The end of it:" >&2
  if grep -q '^FAILED: ' "$log"; then
    # Ninja: from the first failed command on (its compiler errors).
    sed -n '/^FAILED: /,$p' "$log" | head -n 200 >&2
  else
    tail -n 40 "$log" >&2
  fi
}

install_packages() { # install_packages PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local log=$LOGS/apt.log sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing ${missing[*]} (log $log)"
  if ! { $sudo apt-get update &&
         DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
       } >"$log" 2>&1; then
    show_failure "$log" "Installing the packages"
    return 1
  fi
}

jobs() { nproc 2>/dev/null || echo 2; }

# Every build folder compiles through the compiler cache (ccache, installed by
# every command), keyed on paths relative to the checkout, so a second checkout
# on the same machine builds quickly. Each command configures build/ with the
# same launcher and build type; the options "test" adds switch on test and
# benchmark programs only and stay in the CMake cache, so a later "run" keeps
# them and rebuilds nothing.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

configure() { # configure DIR [cmake options...]
  local dir=$1 log=$LOGS/configure-$1.log; shift
  echo "Configuring $dir/ (log $log)"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >"$log" 2>&1 ||
    { show_failure "$log" "Configuring $dir/"; return 1; }
}

compile() { # compile DIR [TARGET]: builds everything or one target
  local dir=$1 log=$LOGS/build-$1.log target=()
  [ $# -gt 1 ] && target=(--target "$2")
  echo "Building ${2:-everything} in $dir/ (log $log)"
  cmake --build "$dir" -j "$(jobs)" "${target[@]}" >"$log" 2>&1 ||
    { show_failure "$log" "Building in $dir/"; return 1; }
}

build() { # build DIR [cmake options...]
  configure "$@"
  compile "$1"
}

# Runs the tests of DIR. The console shows the failing tests with their output
# and CTest's closing lines ("N% tests passed, M tests failed out of K"); the
# passing tests' lines are only in the log.
run_tests() { # run_tests DIR
  local log=$LOGS/test-$1.log
  echo "Testing in $1/ (log $log)"
  ctest --test-dir "$1" -j "$(jobs)" --output-on-failure --timeout 600 2>&1 | tee "$log" |
    awk '/^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed / { next }
         /^Test project / || /^Internal ctest changing/ || /^$/ { next }
         /^Label Time Summary:/ || / sec\*proc \([0-9]+ tests?\)$/ { next }
         { print; fflush() }'
}

# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS seconds, starting from its seed corpus in fuzz/corpus/ and what
# earlier runs found in build-fuzz/corpus/. A finding fails the run; its input
# stays in build-fuzz/findings/ (replay it with the target and the file name).
run_fuzzers() {
  local seconds=${FUZZ_SECONDS:-30}
  local targets=${FUZZ_TARGETS:-$(cd fuzz && ls -d corpus/*/ | xargs -n1 basename)}
  configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DSEDRANO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  compile build-fuzz fuzz
  mkdir -p build-fuzz/findings
  local failed=() summary=()
  for t in $targets; do
    local exe=build-fuzz/fuzz/fuzz_$t log=build-fuzz/fuzz-$t.log
    mkdir -p "build-fuzz/corpus/$t"
    echo "Fuzzing $t for ${seconds} s"
    local start=$SECONDS rc=0
    "$exe" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ $rc -ne 0 ]; then
      failed+=("$t")
      tail -n 40 "$log"
      summary+=("$t: FINDING after $((SECONDS - start)) s, input in build-fuzz/findings/ (log $log)")
    else
      summary+=("$t: ${runs:-?} executions in $((SECONDS - start)) s, no finding")
    fi
  done
  printf 'Fuzzing: %s\n' "${summary[@]}"
  [ ${#failed[@]} -eq 0 ]
}

case "${1:-}" in
  run)
    # Installs only what the program needs, builds it and the files it ships
    # beside it (no tests: without GoogleTest they are not even configured),
    # then starts it; further arguments go to the program (a calculation file).
    install_packages "${PROGRAM_PACKAGES[@]}"
    configure build
    compile build sedrano
    shift
    echo "Starting Sedrano: build/shell/sedrano${*:+ $*}"
    exec build/shell/sedrano "$@"
    ;;
  test)
    install_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build -DSEDRANO_TESTS=ON -DSEDRANO_BENCH=ON
    run_tests build
    build build-asan -DSEDRANO_TESTS=ON -DSEDRANO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    run_fuzzers
    ;;
  fuzz)
    install_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    run_fuzzers
    ;;
  *)
    echo "usage: $0 run|test|fuzz" >&2
    exit 2
    ;;
esac
