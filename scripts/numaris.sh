#!/usr/bin/env bash
# Installs what Numaris needs on Debian 12, builds it, then starts it ("run") or runs every test ("test").
set -euo pipefail
mode="${1:-run}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# qt6-base-dev brings moc and the OpenGL headers its CMake files ask for; the tests run offscreen and
# read the PDF printer's output with pdftotext; the test mode checks the formatting with clang-format
# and builds the benchmarks.
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation poppler-utils
          clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs="$(nproc)"
werror="${NUMARIS_WERROR:-OFF}"
[ "${CI:-}" = "true" ] && werror=ON

build() { # dir, extra cmake args...
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMARIS_WERROR="$werror" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# Every test program of a build folder once more as a whole, its cases shuffled, so that a case that
# depends on what another left behind fails. The programs run side by side; a failing one's log is
# shown.
shuffled() { # dir, seed
  local dir="$1" seed="$2" logs failed=0 t
  logs="$(mktemp -d)"
  echo "Whole test programs in $dir, shuffled with --gtest_random_seed=$seed"
  sed "s|^|$dir/|" "$dir/test_programs.txt" | xargs -P "$jobs" -I{} sh -c \
    '"$1" --gtest_shuffle --gtest_random_seed="$2" >"$3/$(basename "$1").log" 2>&1 || echo "$1" >>"$3/failed"' \
    sh {} "$seed" "$logs"
  if [ -f "$logs/failed" ]; then
    for t in $(cat "$logs/failed"); do
      echo "---- $t --gtest_shuffle --gtest_random_seed=$seed"
      cat "$logs/$(basename "$t").log"
    done
    failed=1
  fi
  rm -rf "$logs"
  return "$failed"
}

case "$mode" in
  run)
    build build -DNUMARIS_TESTS=OFF
    exec ./build/numaris "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 TZ=Europe/Berlin
    find src tests tools bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
    # The case orders of the whole-program runs: one fixed seed, so a failure can be repeated, and
    # one that changes with each run, so an order dependency shows up in time; both are printed, and
    # NUMARIS_TEST_SEED / NUMARIS_TEST_SEED2 give them again.
    seed="${NUMARIS_TEST_SEED:-20261226}"
    seed2="${NUMARIS_TEST_SEED2:-$(( ($(date +%s) ^ $$) % 99991 + 1 ))}"
    echo "Shuffle seeds: $seed and $seed2 (repeat with NUMARIS_TEST_SEED2=$seed2)"
    # "run" may have configured the same folder without tests; an empty test list must not pass.
    build build -DNUMARIS_TESTS=ON
    (cd build && ctest --output-on-failure --no-tests=error -j "$jobs")
    shuffled build "$seed"
    shuffled build "$seed2"
    build build-san -DNUMARIS_TESTS=ON -DNUMARIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-san && ctest --output-on-failure --no-tests=error -j "$jobs")
    # The fixed order ran in the first build already; here only the changing one, to keep CI short.
    shuffled build-san "$seed2"
    ;;
  *)
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
