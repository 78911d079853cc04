# Sourced by the project's commands, from the project's root.
source scripts/packages.sh

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
