#!/usr/bin/env python3
"""Serves the web page's folder on localhost, as a real host would: each file packed with brotli
or gzip when the browser accepts it (stamp.mjs writes them beside the files), and cache headers
that suit the service worker. A file whose name holds its contents' hash never changes, so a
browser keeps it for good; the page, the service worker and the rest are asked again each time.

  python3 scripts/web_server.py SITE_DIR PORT   (port 0: the system picks; the first line says)
"""
import hashlib
import http.server
import os
import re
import sys

# With WD_SERVER_COUNT set, a line for each file sent whole, with its bytes: what a benchmark
# counts as downloaded.
COUNT = bool(os.environ.get("WD_SERVER_COUNT"))
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# The packings in the order they are preferred, with the ending stamp.mjs gives them.
PACKINGS = (("br", ".br"), ("gzip", ".gz"))


def etag(path):
    with open(path, "rb") as f:
        return '"' + hashlib.sha256(f.read()).hexdigest()[:16] + '"'


def accepted(header):
    """The codings an Accept-Encoding header takes (a q of 0 refuses one)."""
    taken = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q=([0-9.]+)", params)
        if name and not (q and float(q.group(1)) == 0):
            taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        base, ext = os.path.splitext(path)
        if not os.path.isfile(path) or ext in (".br", ".gz") or ext not in TYPES:
            self.send_error(404, "Not found")
            return None
        coding, served = None, path
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for name, ending in PACKINGS:
            if name in taken and os.path.isfile(path + ending):
                coding, served = name, path + ending
                break
        hashed = HASHED.search(path) is not None
        # A file asked again is named by its contents, so that one rebuilt to the same bytes
        # (a new build's icons) is not sent again.
        tag = None if hashed else etag(served)
        if tag and tag in self.headers.get("If-None-Match", ""):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = open(served, "rb")
        size = os.fstat(f.fileno()).st_size
        if COUNT:
            print(f"sent {self.path} {size}", flush=True)
        self.send_response(200)
        self.send_header("Content-Type", TYPES[ext])
        self.send_header("Content-Length", str(size))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        if hashed:
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", tag)
        self.end_headers()
        return f

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit("usage: web_server.py SITE_DIR PORT")
    site, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Whisker Dash is at http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C stops the server)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
