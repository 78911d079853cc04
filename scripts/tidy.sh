#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the project's own sources, and fails on any finding.
# scripts/tidy.sh [REGEX]: only the sources whose path matches REGEX, say `engine/Core`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build.sh

install_packages "${build_packages[@]}" "${tidy_packages[@]}"
[[ -f build/release/build.ninja ]] || cmake --preset release

# clang reads neither GCC's precompiled headers nor some of its options: each source is checked with the text of its
# precompiled header, copied where no compiled one lies beside it, and without GCC's own options.
mkdir -p build/tidy
python3 - build/release/compile_commands.json build/tidy/compile_commands.json <<'PYTHON'
import json, os, shlex, shutil, sys

root = os.getcwd() + "/"
layers = ("engine/", "services/", "framework/", "game/", "tools/", "bench/", "synth/", "tests/")
kept, seen = [], set()
for entry in json.load(open(sys.argv[1])):
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not source.startswith(root) or not source[len(root):].startswith(layers) or source in seen:
        continue
    seen.add(source)
    arguments, words = [], iter(shlex.split(entry["command"]))
    for word in words:
        if word == "-include":
            header = next(words)
            if header.endswith("cmake_pch.hxx"):
                copy = os.path.join("build/tidy/headers", os.path.relpath(header, root + "build/release"))
                os.makedirs(os.path.dirname(copy), exist_ok=True)
                shutil.copyfile(header, copy)
                header = root + copy
            arguments += [word, header]
            continue
        if word in ("-Winvalid-pch", "-fpch-preprocess"):
            continue
        arguments.append(word)
    kept.append({"directory": entry["directory"], "file": source, "arguments": arguments})
json.dump(kept, open(sys.argv[2], "w"), indent=1)
PYTHON

run-clang-tidy-14 -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" -quiet "${1:-.}"
