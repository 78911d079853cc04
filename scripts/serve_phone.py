"""Serves the folder of the phone's page as a static host should.

A file whose name holds a hash of its content is kept by browsers for good, and every other one, index.html above
all, is asked for again on each visit and answered "not modified" while it is. Text and programs go out compressed.
"""

import argparse
import gzip
import http.server
import re
import sys
from pathlib import Path

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
         ".svg": "image/svg+xml", ".wasm": "application/wasm", ".pack": "application/octet-stream"}
# As the build names them: "page.0123456789abcdef.js".
HASHED = re.compile(r"\.[0-9a-f]{16}\.")
FOR_GOOD = "public, max-age=31536000, immutable"


class Handler(http.server.BaseHTTPRequestHandler):
    # Keeps the connection open from one file to the next, which saves a phone a round trip for each.
    protocol_version = "HTTP/1.1"
    folder = Path()
    # The compressed files by name, with the tag of the version that they were made from.
    compressed = {}

    def handle(self):
        try:
            super().handle()
        except ConnectionError:
            pass  # The browser has given the connection up, as it does when the page is left.

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        name = self.path.split("?")[0].lstrip("/") or "index.html"
        file = self.folder / name
        if "/" in name or name.startswith(".") or not file.is_file():
            self.send_error(404)
            return
        status = file.stat()
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}"'
        headers = {"Cache-Control": FOR_GOOD if HASHED.search(name) else "no-cache", "ETag": tag,
                   "Vary": "Accept-Encoding"}
        if self.headers.get("If-None-Match") == tag:
            self.send(304, headers)
            return

        body = file.read_bytes()
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.compress(name, tag, body)
            headers["Content-Encoding"] = "gzip"
        headers.update({"Content-Type": TYPES.get(file.suffix, "application/octet-stream"),
                        "Content-Length": str(len(body))})
        self.send(200, headers, body if with_body else b"")

    def compress(self, name, tag, body):
        known = self.compressed.get(name)
        if not known or known[0] != tag:
            known = self.compressed[name] = (tag, gzip.compress(body, compresslevel=6))
        return known[1]

    def send(self, status, headers, body=b""):
        self.send_response(status)
        for key, value in headers.items():
            self.send_header(key, value)
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("folder", type=Path)
    arguments.add_argument("--address", default="")
    arguments.add_argument("--port", type=int, default=8000, help="0 takes any free one")
    options = arguments.parse_args()

    Handler.folder = options.folder
    server = http.server.ThreadingHTTPServer((options.address, options.port), Handler)
    # The first line tells a caller that asked for any port which one it got.
    print(f"Serving on port {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(0)


if __name__ == "__main__":
    main()
