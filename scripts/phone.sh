# Sourced by the project's commands, from the project's root and after build.sh: the build for a phone's browser.

# Debian ships no WebAssembly builds of the libraries, so their source packages are unpacked into the build folder.
# A source list and an index of their own leave the machine's apt as it is.
fetch_library_sources() (
    local folder=$PWD/build/library-sources package
    mkdir -p "$folder"/.apt/{lists/partial,parts}
    cd "$folder/.apt"
    local apt=(apt-get -qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o "Dir::Etc::SourceParts=$PWD/parts"
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD" -o "APT::Sandbox::User=$(id -un)")

    local missing=()
    for package in "${phone_source_packages[@]}"; do
        [[ -d $folder/$package ]] || missing+=("$package")
    done
    ((${#missing[@]})) || exit 0

    echo "Fetching the sources of: ${missing[*]}"
    apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' |
        grep -E ' bookworm(-security|-updates)? main$' | sort -u >sources.list
    "${apt[@]}" update
    for package in "${missing[@]}"; do
        "${apt[@]}" source --download-only --only-source "$package"
        rm -rf unpacked
        dpkg-source --no-check --extract "$package"_*.dsc unpacked >/dev/null
        mv unpacked "$folder/$package"
    done
)

# Leaves the page and all that it loads in build/phone.
build_phone() {
    install_packages "${phone_packages[@]}"
    fetch_library_sources
    # The sounds are rendered by a program that has to run on this machine.
    build release assets
    # Emscripten's optimiser needs Debian's Node modules.
    NODE_PATH=/usr/share/nodejs build webassembly
}

# Serves build/phone, and nothing else, to the devices of this network, with the headers that a static host should send.
serve_phone() {
    local port=${PORT:-8000} address
    echo "Open http://localhost:$port/ here, or on a phone in the same network:"
    for address in $(hostname -I); do
        [[ $address == *:* ]] || echo "    http://$address:$port/"
    done
    exec python3 scripts/serve_phone.py build/phone --port "$port" >/dev/null
}

test_phone() {
    build_phone
    install_packages chromium
    command -v npm >/dev/null || install_packages npm
    npm install --prefix build/browser-driver --no-package-lock --no-audit --no-fund --silent playwright-core@1.56.1
    # One file at a time, so that the timings of one are not those of a machine busy with the other.
    NODE_PATH=$PWD/build/browser-driver/node_modules node --test --test-concurrency=1 tests/phone/*Tests.js
}
