#!/usr/bin/python3
# What a screen reader hears from the real program over AT-SPI: each band
# selector labelled by its column's caption, the band-count buttons in a
# group named for them, the named resistor picture, and each new result
# announced as a text change of the result box and as a notification that
# appears. Prints "ready" once the tree is checked and it listens; exits 0
# when both announce the text given as its argument, 1 on a fault, 2 after a
# minute of silence.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from atspi_program import fail, program_with_window, walk  # noqa: E402

expected_result = sys.argv[1]
captions = ["Первая полоса", "Вторая полоса", "Третья полоса",
            "Четвёртая полоса", "Пятая полоса", "Шестая полоса"]


app = program_with_window()

nodes = list(walk(app))
labelled = []
for node in nodes:
    if node.getRole() != pyatspi.ROLE_COMBO_BOX:
        continue
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labelled += [relation.getTarget(i).name for i in range(relation.getNTargets())]
if sorted(labelled) != sorted(captions):
    fail("selectors labelled by %r" % labelled)

groups = [n for n in nodes if n.name == "Количество цветных полос" and n.getRole() != pyatspi.ROLE_LABEL]
if not groups:
    fail("no group named for the band-count buttons")
buttons = [groups[0].getChildAtIndex(i).name for i in range(groups[0].childCount)
           if groups[0].getChildAtIndex(i).getRole() == pyatspi.ROLE_RADIO_BUTTON]
if sorted(buttons) != sorted(["Четыре", "Пять", "Шесть"]):
    fail("the group holds %r" % buttons)
if not any(n.name == "Резистор с выбранными полосами" for n in nodes):
    fail("the resistor picture has no name")
results = [n for n in nodes if n.name == "Результат" and n.getRole() != pyatspi.ROLE_LABEL]
if not results:
    fail("no result box")


heard = set()


def heard_one(what):
    heard.add(what)
    if heard == {"text", "notification"}:
        os._exit(0)


def on_text(event):
    if event.source is None or event.source.name != "Результат":
        return
    text = event.source.queryText()
    shown = text.getText(0, text.characterCount)
    if shown == expected_result:
        print("announced: " + shown, flush=True)
        heard_one("text")


# What Orca speaks wherever the focus is: a notification that appears,
# named by the result.
def on_showing(event):
    if event.source is None or not event.detail1 or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
        return
    # Its name as the program gives it now, not as first seen.
    event.source.clear_cache()
    if event.source.name == expected_result:
        print("notification: " + event.source.name, flush=True)
        heard_one("notification")


pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
GLib.timeout_add_seconds(60, lambda: (print("FAIL: no announcement", flush=True), os._exit(2)))
print("ready", flush=True)
pyatspi.Registry.start()
