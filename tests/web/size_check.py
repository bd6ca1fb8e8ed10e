#!/usr/bin/env python3
"""The web page's download stays within its budget: everything a visit
takes before its first answer (the page, its style, its scripts, the
compiled core and its loader), gzipped as a web server sends them, 64 KiB
together at most. The icons and the manifest come only when the page is
installed or cached for offline use. Argument: the built page's folder.
Exits 77 (skipped) where it is not built."""
import gzip
import os
import sys

BUDGET = 64 * 1024
site = sys.argv[1]
names = ("index.html", "style.css", "render.js", "app.js", "kaltrin.js", "kaltrin.wasm")
if not all(os.path.exists(os.path.join(site, name)) for name in names):
    print("the page is not built (scripts/web): skipped")
    sys.exit(77)
sizes = {}
for name in names:
    with open(os.path.join(site, name), "rb") as f:
        sizes[name] = len(gzip.compress(f.read(), 9))
total = sum(sizes.values())
print(", ".join("%s %d bytes" % item for item in sizes.items()) + "; together %d of %d" % (total, BUDGET))
sys.exit(0 if total <= BUDGET else 1)
