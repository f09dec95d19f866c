#!/usr/bin/env bash
# Sedrano's one entry point for a new machine.
#   ./sedrano.sh run    install what is missing, build, start the program
#   ./sedrano.sh test   install what is missing, build, run every test
#                       (a normal build and one with the address and
#                       undefined-behaviour sanitizers)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev
  xvfb xauth
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

run_tests() { # run_tests DIR
  ctest --test-dir "$1" -j "$(jobs)" --output-on-failure --timeout 600
}

case "${1:-}" in
  run)
    # Builds the program and the files it ships beside it (no tests), then
    # starts it; further arguments go to the program (a calculation file).
    install_packages
    cmake -S . -B build -G Ninja >/dev/null
    cmake --build build -j "$(jobs)" --target sedrano
    shift
    exec build/shell/sedrano "$@"
    ;;
  test)
    install_packages
    build build
    run_tests build
    build build-asan -DSEDRANO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
