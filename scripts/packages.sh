# Sourced by the project's commands: what they need from Debian 12, and how it is installed.

build_packages=(
    g++ cmake ninja-build pkg-config ccache mold ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libgles2 libegl1 libegl-mesa0
    libgl1-mesa-dri libbullet-dev libglm-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev fonts-manrope
    libgtest-dev libgmock-dev libbenchmark-dev libssl-dev
)

# The endurance tests give the game a display of its own, and play it with synthetic keys and clicks.
test_packages=(xvfb xdotool)

phone_packages=(emscripten dpkg-dev python3)
phone_source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype bullet fmtlib)

# Installs those of the given packages that are missing.
install_packages() {
    local missing=() as_root=() package
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; please make sure that you have the likes of: $*"
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
