#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop
# would: every file where the launcher and the desktop entry expect it, the
# desktop entry and metainfo valid, the launcher starting the program from
# another folder in its data folder, and the .deb's dependencies.
set -euo pipefail
build=$1 app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/kaltrin bin/kaltrin-code share/man/man1/kaltrin-code.1.gz share/man/ru/man1/kaltrin-code.1.gz \
         share/man/man1/kaltrin.1.gz share/man/ru/man1/kaltrin.1.gz share/doc/kaltrin/copyright \
         share/doc/kaltrin/changelog.gz \
         share/bash-completion/completions/kaltrin-code share/kaltrin/Kaltrin.doc "share/applications/$app_id.desktop" \
         "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/48x48/apps/$app_id.png" \
         "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
[ "$(ls "$prefix/share/kaltrin/color lines"/*.bmp | wc -l)" -eq 12 ] || fail "band pictures"
grep -qx 'Exec=kaltrin' "$prefix/share/applications/$app_id.desktop" || fail "Exec"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "Icon"
grep -qx "StartupWMClass=Kaltrin" "$prefix/share/applications/$app_id.desktop" || fail "StartupWMClass"

if command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop"
    # No error, warning or information; the upper-case letters of the id
    # are the one pedantic note.
    report=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml") ||
        fail "metainfo: $report"
    notes=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v 'cid-contains-uppercase-letter' || true)
    [ -z "$notes" ] || fail "metainfo: $notes"
    # A Russian software centre shows the Russian description only when every
    # paragraph has its translation: as many Russian paragraphs as English.
    counts=$(python3 -c '
import sys, xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
paragraphs = ET.parse(sys.argv[1]).getroot().find("description").findall("p")
print(sum(p.get(lang) is None for p in paragraphs), sum(p.get(lang) == "ru" for p in paragraphs))
' "$prefix/share/metainfo/$app_id.metainfo.xml")
    [ "${counts% *}" = "${counts#* }" ] || fail "metainfo: English and Russian paragraphs $counts"
else
    echo "desktop-file-validate or appstreamcli missing: validation skipped"
fi

# The program finds its library through "$ORIGIN" alone, in the build tree
# and when installed.
for program in "$build/run/Kaltrin" "$prefix/libexec/kaltrin/Kaltrin"; do
    runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [ "$runpath" = '$ORIGIN' ] || fail "run path of $program is '$runpath'"
done

# The command-line companion runs from the PATH as installed, and its
# completion, sourced as bash-completion sources it, asks it for colours.
[ "$(PATH="$prefix/bin:$PATH" bash -c 'source "$1"; COMP_WORDS=(kaltrin-code decode жё); COMP_CWORD=2
      _kaltrin_code; echo "${COMPREPLY[*]}"' _ "$prefix/share/bash-completion/completions/kaltrin-code")" = "Жёлтый" ] ||
    fail "installed completion"
[ "$("$prefix/bin/kaltrin-code" encode 4k7 | head -n 1)" = "Жёлтый Фиолетовый Красный Золотистый" ] ||
    fail "kaltrin-code"

# Without a display the launcher says so in Russian and ends with status 1.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/kaltrin" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "launcher without a display ended with $status"
[[ $message == "kaltrin: нет графического дисплея"* ]] || fail "launcher without a display said '$message'"

# Started from elsewhere, the program runs in the data folder with the
# installed library.
cd /
QT_QPA_PLATFORM=offscreen "$prefix/bin/kaltrin" &
pid=$!
for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$prefix")/libexec/kaltrin/Kaltrin" ] &&
        grep -q libKaltrin_Library_2 "/proc/$pid/maps" && break
    sleep 0.1
done
[ "$(readlink "/proc/$pid/cwd")" = "$(readlink -f "$prefix/share/kaltrin")" ] || fail "working directory"
grep -q "$(readlink -f "$prefix")/libexec/kaltrin/libKaltrin_Library_2.so" "/proc/$pid/maps" || fail "library"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# The package.
(cd "$build" && cpack -G DEB -B "$prefix/deb" >/dev/null)
deb=$(ls "$prefix"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libqt6widgets6 libjpeg62-turbo libc6 fonts-liberation2 qt6-translations-l10n; do
    [[ $depends == *"$pkg"* ]] || fail "package does not depend on $pkg"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, qt6-wayland" ] || fail "package does not recommend xdg-utils and qt6-wayland"
[[ $(dpkg-deb -f "$deb" Maintainer) == *" <"*">" ]] || fail "maintainer is no name and address"
# lintian: no error and no warning. The one informational tag left is the
# layout's: the reference document lies in the data folder, where the
# program opens it from its working directory.
if command -v lintian >/dev/null; then
    report=$(lintian --info --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges' || true)
    unexpected=$(grep -E '^[EWI]: ' <<<"$report" |
                 grep -v '^I: kaltrin: package-contains-documentation-outside-usr-share-doc \[usr/share/kaltrin/Kaltrin.doc\]$' || true)
    [ -z "$unexpected" ] || fail "lintian: $unexpected"
else
    echo "lintian missing: package check skipped"
fi
dpkg-deb -c "$deb" > "$prefix/contents"
grep -q "./usr/bin/kaltrin$" "$prefix/contents" || fail "package has no launcher"
grep -q "./usr/bin/kaltrin-code$" "$prefix/contents" || fail "package has no kaltrin-code"
grep -q "./usr/share/man/man1/kaltrin-code.1.gz" "$prefix/contents" || fail "package has no manual page"
grep -q "./usr/share/man/ru/man1/kaltrin-code.1.gz" "$prefix/contents" || fail "package has no Russian manual page"
grep -q "./usr/share/bash-completion/completions/kaltrin-code$" "$prefix/contents" || fail "package has no completion"
echo "install check passed"
