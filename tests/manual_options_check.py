#!/usr/bin/env python3
# The options of each command in kaltrin-code's manual pages, as man shows
# them, against the program's own definitions (kaltrin-code __options): in
# the Russian page each option's entry begins with the option's help, word
# for word; both pages list the same options in each command's section, in
# the same order, and --json where every command's options are.
# Arguments: kaltrin-code, the English page, the Russian page.
import re
import subprocess
import sys

program, english, russian = sys.argv[1:4]
failed = False


def fail(message):
    global failed
    print("FAIL: " + message, file=sys.stderr)
    failed = True


def normal(text):
    # groff writes a hyphen as U+2010 and \- as U+2212; spaces are layout.
    text = text.replace("\u2010", "-").replace("\u2212", "-").replace("\u00a0", " ")
    return re.sub(r"\s+", " ", text).strip().casefold()


def rendered(page):
    # One paragraph a line: no line is broken.
    out = subprocess.run(["groff", "-man", "-Kutf8", "-Tutf8", "-rLL=4000n", "-P-cbou", page],
                         check=True, capture_output=True, text=True).stdout
    return out.splitlines()


def sections(lines):
    """The lines of each subsection, by its heading."""
    out, name = {}, None
    for line in lines:
        if re.match(r"^ {3}\S", line):
            name = line.strip()
            out[name] = []
        elif re.match(r"^\S", line):
            name = None
        elif name:
            out[name].append(line)
    return out


def entries(lines):
    """Each option entry of a section: its name, its tag line and the line
    after it (the paragraph, where the tag line holds only the tag)."""
    found = []
    for i, line in enumerate(lines):
        if re.match(r"^ {7}-", line):
            name = normal(line).split()[0]
            if name.startswith("--"):
                found.append((name, normal(line), normal(lines[i + 1]) if i + 1 < len(lines) else ""))
    return found


def body(tag_line, next_line, usage):
    """The entry's first paragraph, whether man put it after the tag on the
    tag's line or on the next."""
    rest = tag_line[len(usage):].strip()
    return rest if rest else next_line


commands = subprocess.run([program, "__complete", ""], check=True, capture_output=True,
                          text=True).stdout.split()
commands = [c for c in commands if not c.startswith("-")]
pages = {page: sections(rendered(page)) for page in (english, russian)}
checked = 0
for command in commands:
    defined = []
    for line in subprocess.run([program, "__options", command], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        usage, help_text = line.split("\t", 1)
        defined.append((normal(usage), normal(help_text)))
    own = [d for d in defined if d[0] != "--json"]
    for page, by_heading in pages.items():
        listed = entries(by_heading.get(command, []))
        names = [name for name, _, _ in listed]
        if names != [usage.split()[0] for usage, _ in own]:
            fail(f"{page}: {command} lists {names}, the program {[u.split()[0] for u, _ in own]}")
            continue
        if page != russian:
            continue
        for (name, tag_line, next_line), (usage, help_text) in zip(listed, own):
            checked += 1
            if not tag_line.startswith(usage):
                fail(f"{page}: {command} {tag_line!r} is not {usage!r}")
            elif not body(tag_line, next_line, usage).startswith(help_text):
                fail(f"{page}: {command} {usage}: the entry begins\n  {body(tag_line, next_line, usage)!r}\n"
                     f"where the program's help is\n  {help_text!r}")
    # --json, where every command's options are: in the Russian page, its help.
    json_help = dict(defined)["--json"]
    everywhere = [body(tag, after, "--json") for lines in pages[russian].values()
                  for name, tag, after in entries(lines) if name == "--json"]
    if len(everywhere) != 1 or not everywhere[0].startswith(json_help):
        fail(f"{russian}: --json does not begin with {json_help!r}")
if checked == 0:
    fail("no option was checked")
if not failed:
    print(f"manual options check passed: {checked} entries")
sys.exit(1 if failed else 0)
