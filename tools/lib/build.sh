# Configures the build trees the scripts share and gives the number of jobs
# to build them with.

hushvale_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
hushvale_jobs=$(nproc 2>/dev/null || echo 4)

# hushvale_configure DIR CMAKE_ARGS...: configures DIR from the sources; what
# CMake says goes to DIR.configure.log and is shown only when it fails.
hushvale_configure() {
  local dir=$1
  shift
  mkdir -p "$(dirname "$dir")"
  cmake -S "$hushvale_root" -B "$dir" "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; return 1; }
}

# hushvale_configure_release BUILD_DIR: BUILD_DIR/release64, the optimised
# Windows build without tests that the program is run, pictured and measured
# from.
hushvale_configure_release() {
  hushvale_configure "$1/release64" -DCMAKE_BUILD_TYPE=Release -DHUSHVALE_BUILD_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$hushvale_root/cmake/mingw-w64-x86_64.cmake"
}
