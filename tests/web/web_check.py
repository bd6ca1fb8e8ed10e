#!/usr/bin/python3
# The web page in a real browser (Debian's Chromium through its driver):
# picks read as the window reads them, each position offers exactly its
# colours, the band count changes the selectors, a value is written as bands
# and an SMD code is read, the page works again with the network off, and a
# table of codes reads exactly as kaltrin-code reads them.
#   web_check.py SITE_FOLDER KALTRIN_CODE
# Exits 77 (skipped) where Chromium, its driver or selenium are missing or
# the browser cannot start.
import functools
import http.server
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading

site, kaltrin_code = sys.argv[1], sys.argv[2]


def skip(why):
    print(why + ": skipped", flush=True)
    sys.exit(77)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    skip("python3-selenium is not installed")
for program in ("chromium", "chromedriver"):
    if shutil.which(program) is None:
        skip(program + " is not installed")
if not os.path.exists(os.path.join(site, "kaltrin.wasm")):
    skip("the page is not built (scripts/web)")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


server = socketserver.TCPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
threading.Thread(target=server.serve_forever, daemon=True).start()
address = "http://127.0.0.1:%d/" % server.server_address[1]

profile = tempfile.mkdtemp()
options = webdriver.ChromeOptions()
options.binary_location = shutil.which("chromium")
for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile):
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")  # Chromium keeps its sandbox for any other user
try:
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
except Exception as e:  # the browser cannot start here
    skip("Chromium does not start: %s" % str(e).splitlines()[0])
wait = WebDriverWait(driver, 20)


def load():
    driver.get(address)
    wait.until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")


def result(box="result"):
    return driver.find_element(By.ID, box).text


def pick(colours):
    for i, name in enumerate(colours):
        Select(driver.find_element(By.ID, "band%d" % (i + 1))).select_by_visible_text(name)


def band_count(n):
    driver.find_element(By.CSS_SELECTOR, 'input[name="bands"][value="%d"]' % n).click()


def kaltrin_code_reads(colours):
    answer = subprocess.run([kaltrin_code, "decode", *colours], capture_output=True, text=True)
    return (answer.stdout or answer.stderr).splitlines()[0]


try:
    load()
    # The result box is spoken by a screen reader where the user is.
    check(driver.find_element(By.ID, "result").get_attribute("aria-live") == "polite", "the result is not live")
    check(result() == "Не выбран цвет первой полосы", "before a pick: %r" % result())
    pick(["Жёлтый", "Фиолетовый", "Красный", "Золотистый"])
    check(result() == "4,7 кОм ±5%", "four picks read %r" % result())
    painted = [r.get_attribute("data-colour") for r in driver.find_elements(By.CSS_SELECTOR, "#picture rect[data-colour]")]
    check(painted == ["yellow", "violet", "red", "gold"], "the picture shows %r" % painted)

    # Each position offers exactly its role's colours.
    offered = lambda n: [o.text for o in Select(driver.find_element(By.ID, "band%d" % n)).options][1:]
    check(offered(1) == ["Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелёный", "Голубой", "Фиолетовый", "Серый",
                         "Белый"], "the first position offers %r" % offered(1))
    check(offered(4) == ["Серебристый", "Золотистый", "Коричневый", "Красный", "Зелёный", "Голубой", "Фиолетовый",
                         "Серый"], "the tolerance position offers %r" % offered(4))
    for n, label in enumerate(["Первая полоса", "Вторая полоса", "Третья полоса"], start=1):
        select = driver.find_element(By.ID, "band%d" % n)
        check(select.find_element(By.XPATH, "..").text.startswith(label), "band %d is not labelled %s" % (n, label))

    # Five bands: five selectors shown, the sixth hidden, the third now a digit.
    band_count(5)
    shown = [driver.find_element(By.ID, "band%d" % n).is_displayed() for n in range(1, 7)]
    check(shown == [True] * 5 + [False], "with five bands the selectors shown are %r" % shown)
    check("Чёрный" in offered(3) and "Золотистый" not in offered(3), "the third position of five offers %r" % offered(3))
    band_count(4)

    # A value written as bands, and an SMD code read.
    driver.find_element(By.CSS_SELECTOR, 'nav button[data-view="write"]').click()
    driver.find_element(By.ID, "value").send_keys("4k7\n")
    wait.until(lambda d: result("write-result"))
    check(result("write-result") == "Жёлтый Фиолетовый Красный Золотистый", "4k7 is written as %r" % result("write-result"))
    details = driver.find_element(By.ID, "write-details").text
    check("4,7 кОм ±5%" in details and "472" in details, "beside the bands: %r" % details)
    bands = driver.find_elements(By.CSS_SELECTOR, "#write-picture rect[data-colour]")
    check([b.get_attribute("data-colour") for b in bands] == ["yellow", "violet", "red", "gold"],
          "4k7's bands are %r" % [b.get_attribute("data-colour") for b in bands])
    check([b.get_attribute("fill") for b in bands][0] != "none", "the bands are not painted")
    driver.find_element(By.CSS_SELECTOR, 'nav button[data-view="smd"]').click()
    driver.find_element(By.ID, "smd-code").send_keys("01C\n")
    wait.until(lambda d: result("smd-result"))
    check(result("smd-result").startswith("10 кОм ±1%"), "01C reads %r" % result("smd-result"))

    # A table of codes read as kaltrin-code reads them.
    driver.find_element(By.CSS_SELECTOR, 'nav button[data-view="read"]').click()
    for count, colours in [(4, ["Коричневый", "Чёрный", "Серебристый", "Серебристый"]),
                           (4, ["Белый", "Белый", "Белый", "Серый"]),
                           (5, ["Жёлтый", "Фиолетовый", "Зелёный", "Золотистый", "Зелёный"]),
                           (6, ["Жёлтый", "Чёрный", "Фиолетовый", "Коричневый", "Коричневый", "Красный"]),
                           (3, ["Жёлтый", "Фиолетовый", "Красный"]), (1, ["Чёрный"])]:
        band_count(count)
        pick(colours)
        check(result() == kaltrin_code_reads(colours), "%r: the page reads %r, kaltrin-code %r"
              % (colours, result(), kaltrin_code_reads(colours)))

    # With the network off, the page comes from its cache and still reads.
    wait.until(lambda d: d.execute_script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)")
               or d.execute_script("return navigator.serviceWorker.ready.then(() => true)"))
    driver.refresh()
    wait.until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
    # The browser's own cache out of the way: only the page's can answer.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.set_network_conditions(offline=True, latency=0, download_throughput=0, upload_throughput=0)
    server.shutdown()
    server.server_close()
    load()
    band_count(4)
    pick(["Коричневый", "Чёрный", "Оранжевый", "Золотистый"])
    check(result() == "10 кОм ±5%", "offline the page reads %r" % result())
finally:
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)

if failures:
    sys.exit(1)
print("web page check passed", flush=True)
