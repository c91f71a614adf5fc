# Sourced by run.sh and test.sh: configures a build folder with the dev preset (CMakePresets.json), on Ninja
# when it is installed and through ccache when it is, so that a second clone or a branch switch recompiles
# only what changed.
# Usage: creek_configure BUILD_DIR [extra cmake options...]
creek_configure() {
    local build="$1"
    shift
    local options=(--preset dev -B "$build")
    # A folder made before keeps its generator: CMake refuses to switch one.
    if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja > /dev/null; then options+=(-G Ninja); fi
    if command -v ccache > /dev/null; then
        options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    (cd "$root" && cmake "${options[@]}" "$@")
}
