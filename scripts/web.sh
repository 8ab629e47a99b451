#!/usr/bin/env bash
# Vardenhall in the browser (WebAssembly + WebGL2), from Debian's packages only.
#
#   scripts/web.sh build            installs what it needs, builds build/web/ (the page) and
#                                   build/web/runner/vardenhall.js (the headless runner for node)
#   scripts/web.sh serve [PORT] [--host ADDR]
#                                   serves build/web on 127.0.0.1:PORT (8080); --host 0.0.0.0 lets a
#                                   phone on the same network in
#   scripts/web.sh test             runs the browser tests (ctest label "web") on what build made
#   scripts/web.sh node ARGS...     runs the node runner as `vardenhall ARGS...`
#
# Toolchain: Debian's emscripten (3.1.6) with its clang, binaryen and node modules. Bullet, SDL2 and
# Dear ImGui come from Debian's source packages, fetched through an apt configuration of our own (a
# deb-src line for the archive the machine already uses; the machine's own sources are never
# changed) and built with emcmake once per source version into the cache folder
# ${VARDENHALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vardenhall-web}, outside the work tree, so
# a clean clone on the same machine reuses them. The header-only libraries (GLM, nlohmann-json, fmt,
# CLI11, stb) are Debian's, through a folder of links. Nothing is downloaded at build time beyond
# these apt and npm installs; emscripten's ports (-sUSE_SDL=2 and the rest) are never used.
# JOBS=N limits the parallel jobs (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${VARDENHALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vardenhall-web}
jobs=${JOBS:-$(nproc)}
wasm_build=$root/build/wasm      # the CMake tree of the browser build
out=$root/build/web              # what is served: index.html and the client; runner/ for node

say() { echo "web: $*" >&2; }
die() { echo "web: $*" >&2; exit 1; }

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

install_packages() {
  local packages=(emscripten binaryen dpkg-dev cmake ninja-build ccache pkg-config
                  libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev fonts-dejavu-core fonts-font-awesome
                  chromium)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
    { "${sudo_cmd[@]}" apt-get update >&2 &&
      "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2; }
}

# emcc runs its JavaScript tools on the machine's node, which does not look in Debian's folder of
# node modules (acorn and the rest): point it there.
emscripten_env() {
  local acorn
  acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)
  [ -n "$acorn" ] || die "node-acorn (a dependency of emscripten) is not installed"
  export NODE_PATH=$(dirname "$(dirname "$acorn")")
  emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n')
  # Debian's cache of emscripten's system libraries is prebuilt and frozen; native wasm exceptions
  # need libraries it lacks, so a private copy of it builds them (offline) on first use.
  export EM_CACHE=$cache/emcache-$emscripten_version
  export EM_FROZEN_CACHE=
  if [ ! -f "$EM_CACHE/.copied" ]; then
    say "copying emscripten's system library cache to $EM_CACHE"
    rm -rf "$EM_CACHE"
    mkdir -p "$EM_CACHE"
    cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
    touch "$EM_CACHE/.copied"
  fi
}

# --- Debian source packages through a private apt configuration -------------------------------

# The URI of the machine's Debian archive for its release, from its own sources list (one-line
# or deb822 format).
debian_archive() {
  local codename uri
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || die "cannot tell the Debian release from /etc/os-release"
  uri=$( { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -e 's/\[[^]]*\]//' |
        awk -v c="$codename" '$1 == "deb" && $3 == c { print $2; exit }')
  if [ -z "$uri" ]; then
    uri=$( { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
          awk -v c="$codename" 'BEGIN { RS = ""; FS = "\n" }
            { u = ""; ok = 0; deb = 0
              for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
                if ($i ~ /^URIs:/) { split($i, w, /[ \t]+/); u = w[2] }
                if ($i ~ /^Suites:/) { n = split($i, w, /[ \t]+/); for (j = 2; j <= n; j++) if (w[j] == c) ok = 1 }
              }
              if (deb && ok && u != "") { print u; exit } }')
  fi
  [ -n "$uri" ] || die "no Debian archive for $codename in the machine's apt sources"
  echo "$uri $codename"
}

apt_dir=$cache/apt
private_apt() { APT_CONFIG=$apt_dir/apt.conf "$@"; }

setup_private_apt() {
  mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,parts,preferences.d}
  local archive codename keyring=/usr/share/keyrings/debian-archive-keyring.gpg signed=""
  read -r archive codename < <(debian_archive)
  [ -f "$keyring" ] && signed="[signed-by=$keyring] "
  echo "deb-src ${signed}$archive $codename main" > "$apt_dir/sources.list.new"
  cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::Etc::Preferences "$apt_dir/preferences";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
EOF
  # Refresh the source lists when they are new, changed or a week old.
  if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" ||
     [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -7 2>/dev/null)" ]; then
    mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
    say "updating the source package lists ($archive $codename)"
    private_apt apt-get update -q >&2 || die "apt-get update of the source lists failed"
  else
    rm -f "$apt_dir/sources.list.new"
  fi
}

source_version() {
  private_apt apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# Unpacks source package $1 into $2 (a fresh folder) and prints the folder of its sources.
fetch_source() {
  local pkg=$1 dest=$2 version=$3
  rm -rf "$dest"
  mkdir -p "$dest"
  (cd "$dest" && private_apt apt-get source -q "$pkg=$version" >&2) || die "apt-get source $pkg failed"
  find "$dest" -mindepth 1 -maxdepth 1 -type d | head -1
}

# The flags every library of the browser build is compiled with; a change rebuilds them.
dep_flags="-O2 -fwasm-exceptions"

# Builds source package $1 with function build_$1 into $cache/$1-<version> unless already there.
# Prints the install folder.
dependency() {
  local pkg=$1 version prefix stamp src
  version=$(source_version "$pkg")
  [ -n "$version" ] || die "no source package $pkg in the lists"
  prefix=$cache/$pkg-$version
  stamp="emscripten $emscripten_version; $dep_flags"
  if [ "$(cat "$prefix/.built" 2>/dev/null)" != "$stamp" ]; then
    say "building $pkg $version (once; kept in $prefix)"
    rm -rf "$prefix"
    src=$(fetch_source "$pkg" "$cache/src/$pkg" "$version")
    "build_$pkg" "$src" "$prefix" || die "building $pkg failed"
    echo "$stamp" > "$prefix/.built"
    rm -rf "$cache/src/$pkg"
  fi
  echo "$prefix"
}

emcmake_build() { # SOURCE BUILD PREFIX [CMAKE ARGS...]
  local src=$1 build=$2 prefix=$3
  shift 3
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$dep_flags" -DCMAKE_CXX_FLAGS="$dep_flags" "$@" >&2
}

# Bullet: only the collision world (LinearMath and BulletCollision) is used.
build_bullet() {
  local src=$1 prefix=$2
  emcmake_build "$src" "$src/build" "$prefix" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON
  cmake --build "$src/build" -j "$jobs" --target LinearMath BulletCollision >&2
  mkdir -p "$prefix/lib" "$prefix/include/bullet"
  cp "$src/build/src/LinearMath/libLinearMath.a" "$src/build/src/BulletCollision/libBulletCollision.a" "$prefix/lib/"
  (cd "$src/src" && find LinearMath BulletCollision btBulletCollisionCommon.h -name '*.h' -print0 |
     xargs -0 cp --parents -t "$prefix/include/bullet")
}

build_libsdl2() {
  local src=$1 prefix=$2
  emcmake_build "$src" "$src/build" "$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --build "$src/build" -j "$jobs" --target install >&2
}

# Dear ImGui: the core and the SDL2 and OpenGL 3 backends, as one static library.
build_imgui() {
  local src=$1 prefix=$2 sdl=$sdl_prefix f objs=()
  mkdir -p "$prefix/lib" "$prefix/include/backends" "$src/obj"
  for f in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl backends/imgui_impl_opengl3; do
    em++ $dep_flags -std=c++17 -I"$src" -I"$sdl/include/SDL2" -c "$src/$f.cpp" -o "$src/obj/$(basename $f).o" >&2 &
    objs+=("$src/obj/$(basename $f).o")
  done
  wait
  emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"
  cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h "$prefix/include/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3.h \
     "$src"/backends/imgui_impl_opengl3_loader.h "$prefix/include/backends/" 2>/dev/null ||
    cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3.h "$prefix/include/backends/"
}

# The header-only libraries: a folder of links to Debian's headers, so the browser build never
# sees the rest of /usr/include (glibc's headers would shadow emscripten's).
header_links() {
  local dir=$cache/include h
  mkdir -p "$dir"
  for h in glm nlohmann fmt CLI stb; do
    [ -e "/usr/include/$h" ] || die "/usr/include/$h is missing"
    ln -sfn "/usr/include/$h" "$dir/$h"
  done
  echo "$dir"
}

# playwright-core for the browser tests and the benchmark, from the npm registry, as locked.
node_modules() {
  local dir=$root/tests/web
  if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
     [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    say "installing the node modules of tests/web (npm ci)"
    (cd "$dir" && npm ci --no-audit --no-fund >&2) || die "npm ci in tests/web failed"
  fi
}

build() {
  install_packages
  emscripten_env
  setup_private_apt
  local bullet imgui includes
  bullet=$(dependency bullet)
  sdl_prefix=$(dependency libsdl2)
  imgui=$(dependency imgui)
  includes=$(header_links)
  node_modules
  say "dependencies: $bullet, $sdl_prefix, $imgui"
  # The game: one CMake tree with emscripten's toolchain, built incrementally (through ccache when
  # it is installed, as natively; with paths taken from the work tree, so another clone of the same
  # sources, CI's, finds the objects in the cache).
  if [ ! -f "$wasm_build/build.ninja" ] || [ "$(cat "$wasm_build/.deps" 2>/dev/null)" != "$bullet $sdl_prefix $imgui $EM_CACHE $root" ]; then
    emcmake cmake -S "$root" -B "$wasm_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVH_BUILD_TESTS=OFF -DVH_BUILD_BENCH=OFF -DVH_WERROR=ON \
      -DVH_WEB_BULLET="$bullet" -DVH_WEB_SDL2="$sdl_prefix" -DVH_WEB_IMGUI="$imgui" \
      -DVH_WEB_INCLUDE="$includes" -DVH_WEB_OUT="$out" \
      -DVH_WEB_ENV="NODE_PATH=$NODE_PATH;EM_CACHE=$EM_CACHE;EM_FROZEN_CACHE=;CCACHE_BASEDIR=$root" >&2
    echo "$bullet $sdl_prefix $imgui $EM_CACHE $root" > "$wasm_build/.deps"
  fi
  cmake --build "$wasm_build" -j "$jobs" --target vardenhall vardenhall-client >&2
  say "built $out/index.html (the page) and $out/runner/vardenhall.js (the runner for node)"
}

# Runs the browser build's tests (label "web") against the native runner of the ci build.
run_tests() {
  [ -f "$wasm_build/build.ninja" ] || die "nothing built yet: run scripts/web.sh build first"
  (cd "$root" && cmake --preset ci >/dev/null && cmake --build --preset ci -j "$jobs" --target vardenhall >&2)
  ctest --test-dir "$wasm_build" -L web -j "$jobs" --output-on-failure "$@"
}

serve() {
  local port=8080 host=127.0.0.1
  while [ $# -gt 0 ]; do
    case $1 in
      --host) host=${2:?--host needs an address}; shift 2 ;;
      [0-9]*) port=$1; shift ;;
      *) die "serve [PORT] [--host ADDR], not $1" ;;
    esac
  done
  [ -f "$out/index.html" ] || die "no page in $out: run scripts/web.sh build first"
  say "serving $out on http://$host:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind "$host" --directory "$out"
}

cmd=${1:-build}
[ $# -gt 0 ] && shift
case $cmd in
  build) build "$@" ;;
  test) run_tests "$@" ;;
  serve) serve "$@" ;;
  node) exec node "$out/runner/vardenhall.js" "$@" ;;
  help|--help|-h) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' ;;
  *) die "unknown command $cmd (build, test, serve, node, help)" ;;
esac
