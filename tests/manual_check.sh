#!/usr/bin/env bash
# The manual pages of kaltrin-code cannot drift from the program: each page
# names the program's version, and every option the help texts list is in
# both pages, and no page names an option the program lacks; each command's
# options are its definitions' (manual_options_check.py).
# Arguments: kaltrin-code, then the manual pages.
set -euo pipefail
program=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$("$program" --version | sed -n 's/^kaltrin-code //p')
[ -n "$version" ] || fail "no version from --version"
# Every command the program's table has, from its own completion.
commands=$("$program" __complete '' | grep -v '^-')
[ -n "$commands" ] || fail "no commands from the program"
help=$("$program" --help; for command in $commands; do "$program" "$command" --help; done)
# Each command's help is its own: it starts with its own usage line.
for command in $commands; do
    "$program" "$command" --help | head -n 1 | grep -q "^использование: kaltrin-code $command " ||
        fail "$command --help is not its own"
done
options() { grep -o -- '--[a-z][a-z0-9-]*' | sort -u; }
helped=$(options <<<"$help")
[ -n "$helped" ] || fail "no options in the help"
for page in "$@"; do
    grep -q "^\.TH KALTRIN-CODE 1 .*\"Kaltrin $version\"" "$page" || fail "$page does not name version $version"
    # roff writes a dash as "\-".
    documented=$(sed 's/\\-/-/g' "$page" | options)
    missing=$(comm -23 <(echo "$helped") <(echo "$documented"))
    [ -z "$missing" ] || fail "$page lacks $missing"
    extra=$(comm -13 <(echo "$helped") <(echo "$documented"))
    [ -z "$extra" ] || fail "$page names options the program lacks: $extra"
    for command in $commands; do
        grep -q "^\.SS $command\$" "$page" || fail "$page has no section for $command"
    done
    # The failure object as man shows it, quotes and all.
    if command -v man >/dev/null; then
        rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | tr -s ' \n' '  ')
        grep -qF '{"error": "...", "status": N}' <<<"$rendered" || fail "$page: the failure object is rendered wrongly"
    fi
    if command -v groff >/dev/null; then
        warnings=$(groff -man -ww -z -K utf8 -T utf8 "$page" 2>&1 || true)
        [ -z "$warnings" ] || fail "$page: $warnings"
    fi
done
# Each command's options, as man shows them, against their definitions.
command -v groff >/dev/null || fail "groff is missing (Debian: groff-base)"
python3 "$(dirname "${BASH_SOURCE[0]}")/manual_options_check.py" "$program" "$@" || exit 1
echo "manual check passed"
