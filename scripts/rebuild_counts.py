#!/usr/bin/env python3
"""Counts, for each header in the given folders, the object files that touching it makes Ninja rebuild.

Reads the dependencies that the compiler reported on the last build, so build first:
    scripts/rebuild_counts.py [--build build/release] [FOLDER...]
FOLDER defaults to engine/Scene and engine/Core. Prints one line per header, most rebuilt first.
"""

import argparse
import os
import subprocess
import sys
from collections import Counter


def object_dependencies(build):
    """Yields the set of real paths that each object file depends on."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    target, paths = None, set()
    for line in listing.splitlines():
        if not line.startswith(" ") and line.strip():
            if target:
                yield target, paths
            target, paths = line.split(":", 1)[0], set()
        elif line.strip():
            # The include root is a tree of links under the build folder, so the same header has several names.
            paths.add(os.path.realpath(os.path.join(build, line.strip())))
    if target:
        yield target, paths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("folders", nargs="*", default=["engine/Scene", "engine/Core"])
    arguments = parser.parse_args()

    headers = sorted(
        os.path.realpath(os.path.join(folder, name))
        for folder in arguments.folders
        for name in os.listdir(folder)
        if name.endswith(".h")
    )
    counts = Counter()
    objects = 0
    for target, paths in object_dependencies(arguments.build):
        if not target.endswith(".o"):
            continue
        objects += 1
        counts.update(header for header in headers if header in paths)
    if not objects:
        sys.exit(f"no dependencies recorded in {arguments.build}: build it first")

    root = os.path.realpath(".")
    print(f"{objects} object files")
    for header in sorted(headers, key=lambda header: (-counts[header], header)):
        print(f"{counts[header]:5}  {os.path.relpath(header, root)}")


if __name__ == "__main__":
    main()
