#!/usr/bin/env bash
# Installs what Numaris needs on Debian 12, builds it, then starts it ("run") or runs every test ("test").
set -euo pipefail
mode="${1:-run}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# qt6-base-dev brings moc and the OpenGL headers its CMake files ask for; the tests run offscreen and
# read the PDF printer's output with pdftotext.
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev fonts-liberation poppler-utils)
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

case "$mode" in
  run)
    build build -DNUMARIS_TESTS=OFF
    exec ./build/numaris "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    # "run" may have configured the same folder without tests; an empty test list must not pass.
    build build -DNUMARIS_TESTS=ON
    (cd build && ctest --output-on-failure --no-tests=error -j "$jobs")
    build build-san -DNUMARIS_TESTS=ON -DNUMARIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-san && ctest --output-on-failure --no-tests=error -j "$jobs")
    ;;
  *)
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
