#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what the build needs,
# builds, and runs either the demo or every test.
#   ./build.sh demo    cadhost runs examples/demo.scr on examples/demo.dxf
#   ./build.sh test    builds and runs every test through ctest
#   ./build.sh asan    the same under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
#                      (build-asan/); any finding fails the run
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev libgeos-dev libboost-dev libcgal-dev python3-ezdxf)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" -- --quiet
}

case "${1:-}" in
  demo)
    install_packages
    build
    mkdir -p out
    ./build/bin/cadhost --project examples/demo.sql --open examples/demo.dxf \
      --script examples/demo.scr --save out/demo.dxf --svg out/demo.svg --summary out/demo.txt
    echo "Wrote out/demo.dxf, out/demo.svg and out/demo.txt"
    ;;
  test)
    install_packages
    build
    ctest --preset default
    ;;
  asan)
    install_packages
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$(nproc)" -- --quiet
    ctest --preset asan
    ;;
  bench)
    install_packages
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j "$(nproc)"
    for b in build-bench/bench/bench_*; do [ -x "$b" ] && "$b"; done
    ;;
  *)
    echo "usage: $0 demo|test|asan|bench" >&2
    exit 2
    ;;
esac
