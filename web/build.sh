#!/usr/bin/env bash
# Builds nonet for the web into web/dist/: the npm package (package.json, nonet.mjs, its
# TypeScript declarations, nonet-wasm.mjs and nonet-wasm.wasm, README.md) and the page
# (index.html and app/), installing what a new machine lacks first: emscripten, chromium and
# Node.js through tools/install-packages.sh, and what the web tests take from npm:
# puppeteer-core (which downloads no browser) and typescript, pinned in web/package-lock.json.
#   bash web/build.sh            everything
#   NONET_WEB_NO_INSTALL=1 bash web/build.sh
#                                build with what is there, installing nothing
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$web")
build="$web/build"
dist="$web/dist"

if [ -z "${NONET_WEB_NO_INSTALL:-}" ]; then
    bash "$root/tools/install-packages.sh" web
    if [ ! -f "$web/node_modules/.package-lock.json" ] ||
       [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
        (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
fi

# Debian's emscripten runs its optimiser passes under Node and finds their modules (acorn) only
# in Debian's Node folder, which a Node not from Debian does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -Wno-dev >/dev/null
cmake --build "$build" -j2 --target nonet_wasm

rm -rf "$dist"
mkdir -p "$dist/app"
cp "$build/web/nonet-wasm.mjs" "$build/web/nonet-wasm.wasm" "$dist/"
cp "$web/lib/nonet.mjs" "$web/lib/nonet.d.ts" "$web/lib/README.md" "$dist/"
version=$(sed -n 's/^project(nonet VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
sed "s/@VERSION@/$version.0/" "$web/lib/package.json.in" >"$dist/package.json"
cp "$web/page/index.html" "$dist/"
cp "$web/page/app/"* "$dist/app/"
echo "web/dist: $(du -b "$dist/nonet-wasm.wasm" | cut -f1) bytes of wasm; serve it with: node web/serve.mjs"
