"""Lays out the static site that a browser loads, afresh in its folder.

Every file but index.html has a name that holds a hash of its content, so that a host may let browsers keep it for
good, while index.html, which names them all, is asked for anew on each visit. The assets come in two packs: what the
game starts on, and the sounds, which are the bulk of them and are not heard before the player's first touch anyway.
"""

import argparse
import hashlib
import json
import re
import shutil
import struct
from pathlib import Path

# The files of the page itself, which index.html names.
PAGE_FILES = ("page.css", "texts.js", "page.js")


def hashed_name(name, content):
    stem, dot, extension = name.partition(".")
    return f"{stem}.{hashlib.sha256(content).hexdigest()[:16]}{dot}{extension}"


def pack(files, folder):
    """The files one after another, behind their index: a little-endian length, then [[path, size], ...] as JSON."""
    index = json.dumps([[path.relative_to(folder).as_posix(), path.stat().st_size] for path in files]).encode()
    return b"".join([struct.pack("<I", len(index)), index, *(path.read_bytes() for path in files)])


def split_assets(folder):
    """What the game starts on, and the sounds. A sound's recipe stays behind, as the game plays what the build made."""
    files = sorted(path for path in folder.rglob("*") if path.is_file())
    is_sound = lambda path: path.parent == folder / "Sounds"
    return ([path for path in files if not is_sound(path)],
            [path for path in files if is_sound(path) and path.suffix == ".wav"])


class Site:
    def __init__(self, folder):
        self.folder = folder
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)

    def add(self, name, content):
        """Writes the content under its hashed name, and returns that name."""
        name = hashed_name(name, content)
        (self.folder / name).write_bytes(content)
        return name

    def add_download(self, name, content):
        return {"name": self.add(name, content), "size": len(content)}


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("--program", type=Path, required=True, help="the folder of tamberlo.js and tamberlo.wasm")
    arguments.add_argument("--assets", type=Path, required=True)
    arguments.add_argument("--page", type=Path, required=True)
    arguments.add_argument("--pictures", type=Path, nargs="+", required=True, help="the pictures that index.html names")
    arguments.add_argument("--out", type=Path, required=True)
    options = arguments.parse_args()

    site = Site(options.out)
    start, sounds = split_assets(options.assets)
    downloads = {
        "program": site.add_download("tamberlo.wasm", (options.program / "tamberlo.wasm").read_bytes()),
        "script": site.add_download("tamberlo.js", (options.program / "tamberlo.js").read_bytes()),
        "assets": site.add_download("assets.pack", pack(start, options.assets)),
        "sounds": site.add_download("sounds.pack", pack(sounds, options.assets)),
    }
    # The game waits for these files, which it would otherwise take for missing.
    downloads["sounds"]["files"] = [path.relative_to(options.assets).as_posix() for path in sounds]

    index = (options.page / "index.html").read_text()
    for path in [*(options.page / name for name in PAGE_FILES), *options.pictures]:
        index = index.replace(f'"{path.name}"', f'"{site.add(path.name, path.read_bytes())}"')
    listing = json.dumps(downloads, indent=None)
    index, count = re.subn(r"(<script id=\"downloads\" type=\"application/json\">).*?(</script>)",
                           lambda match: match.group(1) + listing + match.group(2), index)
    if count != 1:
        raise SystemExit("index.html has no list of downloads to fill in")
    (options.out / "index.html").write_text(index)


if __name__ == "__main__":
    main()
