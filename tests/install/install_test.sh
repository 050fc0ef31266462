#!/usr/bin/env bash
# The library as a program outside the project meets it: installed into an empty prefix,
# examples/puzzle_tool.c is built with pkg-config and as a CMake project with find_package(nonet)
# (a C-only project, linking the shared library and then the static one), and each build prints
# exactly what the nonet command line prints for the same solve, rate, explain and generate
# requests.
# usage: install_test.sh BUILD_DIR NONET_BINARY EXAMPLES_DIR
set -euo pipefail
build=$1 nonet=$2 examples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" > /dev/null

libdir=$(dirname "$(find "$prefix" -name nonet.pc)")/..
export PKG_CONFIG_PATH=$libdir/pkgconfig
cc -std=c99 -Wall -Wextra -Werror "$examples/puzzle_tool.c" $(pkg-config --cflags --libs nonet) -o "$work/with_pkg_config"

cmake -S "$examples" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$work/cmake" > /dev/null
# The example's project enables C alone: nonet::nonet_static must bring the C++ runtime itself.
cmake -S "$examples" -B "$work/cmake-static" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DPUZZLE_TOOL_STATIC=ON > /dev/null
cmake --build "$work/cmake-static" > /dev/null

puzzle=640090300093500008008100000030060004000805000500040090000007100300001480002080035
chains=000000010400000000020000000000050407008000300001090000300400200050100000000806000
failed=0
same() {  # same EXPECTED_COMMAND... -- TOOL_ARGUMENTS...
    local -a expected=() tool_args=()
    while [ "$1" != -- ]; do expected+=("$1"); shift; done
    shift
    tool_args=("$@")
    local want got
    want=$("${expected[@]}"; echo "status $?")
    for tool in "$work/with_pkg_config" "$work/cmake/puzzle_tool" "$work/cmake-static/puzzle_tool"; do
        got=$(LD_LIBRARY_PATH=$libdir "$tool" "${tool_args[@]}"; echo "status $?")
        if [ "$got" != "$want" ]; then
            echo "differs: $(basename "$tool") ${tool_args[*]}"
            diff <(echo "$want") <(echo "$got") | head -5
            failed=1
        fi
    done
}
same "$nonet" -p "$puzzle" -- solve "$puzzle"
same "$nonet" -r "$puzzle" -- rate "$puzzle"
same "$nonet" -e "$puzzle" -- explain "$puzzle"
same "$nonet" -e "$chains" -- explain "$chains"
several=8.........95.......76.........426798...571243...893165......916....3.487....1.532
same "$nonet" -r "$several" -- rate "$several"
same "$nonet" -p "$several" -- solve "$several"
same "$nonet" -s 7 -- generate 7
same "$nonet" -s 11 -l hard -- generate 11 hard
exit $failed
