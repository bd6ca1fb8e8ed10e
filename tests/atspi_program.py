# The program as AT-SPI shows it, for the checks that read it over the
# accessibility bus (x11/atspi_check.py, wayland/wayland_check.py).
import sys

import pyatspi
from gi.repository import GLib


def fail(why):
    print("FAIL: " + why, flush=True)
    sys.exit(1)


def walk(node, depth=0):
    """The node and everything below it."""
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def wait_until(find, what, seconds=10):
    """What find() gives once it gives something; fails with `what` after the time."""
    for _ in range(int(seconds * 40)):
        found = find()
        if found:
            return found
        GLib.usleep(25000)
    fail(what)


def program_with_window():
    """The program once its window with the band selectors is on the bus."""
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        app = next((a for a in desktop if a is not None and a.name == "Kaltrin"), None)
        if app is not None and any(n.getRole() == pyatspi.ROLE_COMBO_BOX for n in walk(app)):
            return app
        return None
    return wait_until(find, "the program is not on the accessibility bus")
