#!/usr/bin/python3
# The program on a Wayland compositor, seen over AT-SPI: its main window is
# there with the band selectors, and «О программе» pressed through the menu
# item's action returns and opens the About dialog. Exits 0 when the dialog
# shows, 1 on a fault.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pyatspi  # noqa: E402

from atspi_program import fail, program_with_window, wait_until, walk  # noqa: E402


app = program_with_window()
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
