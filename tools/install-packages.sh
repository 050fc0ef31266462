#!/usr/bin/env bash
# Installs the Debian packages that a set-up needs and this machine lacks, and nothing else:
#   tools/install-packages.sh tool     the compiler, CMake, pkg-config, and what the output
#                                      formats are written with: nlohmann-json (JSON), cairo and
#                                      the DejaVu fonts (PDF): enough to build nonet
#   tools/install-packages.sh tests    the above, GoogleTest, pybind11 and pytest for Debian's
#                                      python3 (the Python module; venv, setuptools and wheel
#                                      for its pip install), poppler-utils (pdftotext,
#                                      pdftoppm and pdfinfo read the PDF output back) and libxml2
#                                      (the SVG output parsed as XML), and ccache (the compiler
#                                      cache every build goes through): the test suite
#   tools/install-packages.sh ci       the above, Google Benchmark and clang with its
#                                      sanitizer runtimes (benchmarks, fuzzers): what CI runs
#   tools/install-packages.sh web      what `tool` installs (the native CLI the web tests compare
#                                      with), emscripten (the WebAssembly build), chromium (the
#                                      browser tests), and Node.js with npm where the machine has
#                                      no node (a node of the machine's own is kept: web/ needs 18+)
# Runs apt-get as root, through sudo when not root. Installs nothing, and needs neither,
# when everything is there already.
set -euo pipefail

tool=(g++ cmake make pkg-config nlohmann-json3-dev libcairo2-dev fonts-dejavu-core)
tests=(libgtest-dev python3-dev pybind11-dev python3-pytest python3-venv python3-setuptools python3-wheel poppler-utils libxml2-dev ccache)
case ${1:-} in
    tool) packages=("${tool[@]}") ;;
    tests) packages=("${tool[@]}" "${tests[@]}") ;;
    ci) packages=("${tool[@]}" "${tests[@]}" libbenchmark-dev clang libclang-rt-14-dev git) ;;
    web) packages=("${tool[@]}" emscripten chromium)
         command -v node >/dev/null || packages+=(nodejs)
         command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "usage: $0 tool|tests|ci|web" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-packages.sh: missing ${missing[*]}; run as root: apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
