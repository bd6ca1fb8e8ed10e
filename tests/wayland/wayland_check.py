#!/usr/bin/python3
# The program on a Wayland compositor, seen over AT-SPI: its main window is
# there with the band selectors, and «О программе» pressed through the menu
# item's action returns and opens the About dialog. Exits 0 when the dialog
# shows, 1 on a fault.
import sys

import pyatspi
from gi.repository import GLib


def fail(why):
    print("FAIL: " + why, flush=True)
    sys.exit(1)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in desktop if a is not None and a.name == "Kaltrin"), None)


def wait_until(find, what):
    for _ in range(400):
        found = find()
        if found:
            return found
        GLib.usleep(25000)
    fail(what)


app = wait_until(lambda: (lambda a: a if a is not None and any(
    n.getRole() == pyatspi.ROLE_COMBO_BOX for n in walk(a)) else None)(program()),
    "the program's window is not on the accessibility bus")
frames = [a.name for a in app if a is not None and a.getRole() == pyatspi.ROLE_FRAME]
if "Kaltrin" not in frames:
    fail("windows %r, no main window" % frames)
print("window: Kaltrin", flush=True)

item = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "О программе"), None)
if item is None:
    fail("no menu item «О программе»")
action = item.queryAction()
if not any(action.getName(i) in ("press", "click", "Press") for i in range(action.nActions)):
    fail("the menu item offers %r" % [action.getName(i) for i in range(action.nActions)])
action.doAction(0)


def about_dialog():
    app.clear_cache()
    return next((w for w in app if w is not None and w.name == "О программе" and
                 w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)), None)


wait_until(about_dialog, "the About dialog did not open")
print("dialog: О программе", flush=True)
