#!/usr/bin/python3
# The web page's figures: what a browser downloads (the compiled core and its
# loader, gzipped), the first result of a cold load in headless Chromium
# against an empty page in the same run, and an answer with its picture.
#   web_bench.py SITE_FOLDER [RUNS]
import functools
import gzip
import http.server
import os
import shutil
import socketserver
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

site, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10

sizes = {name: len(gzip.compress(open(os.path.join(site, name), "rb").read(), 9)) for name in ("kaltrin.wasm", "kaltrin.js")}
total = sum(sizes.values())
print("download, gzipped: " + ", ".join("%s %.1f KiB" % (n, s / 1024) for n, s in sizes.items())
      + "; together %.1f KiB (budget 64 KiB)" % (total / 1024))

served = tempfile.mkdtemp()
shutil.copytree(site, served, dirs_exist_ok=True)
with open(os.path.join(served, "empty.html"), "w") as empty:
    empty.write('<!doctype html><html lang="ru"><body data-ready="true"></body></html>')


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=served))
threading.Thread(target=server.serve_forever, daemon=True).start()
address = "http://127.0.0.1:%d/" % server.server_address[1]


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + tempfile.mkdtemp()):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def cold_load(page):
    driver = browser()
    try:
        start = time.perf_counter()
        driver.get(address + page)
        WebDriverWait(driver, 20).until(
            lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
        return time.perf_counter() - start
    finally:
        driver.quit()


loads = {"page": [], "empty": []}
for _ in range(runs):
    loads["page"].append(cold_load(""))
    loads["empty"].append(cold_load("empty.html"))
page, empty = statistics.median(loads["page"]), statistics.median(loads["empty"])
print("first result, cold load, median of %d: %.0f ms; an empty page %.0f ms; ratio %.2f x"
      % (runs, page * 1000, empty * 1000, page / empty))

driver = browser()
try:
    driver.get(address)
    WebDriverWait(driver, 20).until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
    per_answer = driver.execute_script("""
        const select = document.getElementById('band1');
        const values = [...select.options].slice(1).map(o => o.value);
        const rounds = 2000;
        const start = performance.now();
        for (let i = 0; i < rounds; ++i) {
            select.value = values[i % values.length];
            select.dispatchEvent(new Event('change'));
        }
        return (performance.now() - start) / rounds;""")
    print("an answer with its picture, a pick to its result: %.3f ms" % per_answer)
finally:
    driver.quit()
    server.shutdown()
