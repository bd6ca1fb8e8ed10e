#!/usr/bin/env bash
# The reference document: a Word 97-2003 (OLE2 compound) file whose text
# holds the colour tables, read with LibreOffice where it is installed and
# with catdoc (which the test script installs) otherwise.
set -euo pipefail
doc=$1 what=$2
case $what in
magic)
    [ "$(head -c 8 "$doc" | od -An -tx1 | tr -d ' \n')" = d0cf11e0a1b11ae1 ] || { echo "not an OLE2 file"; exit 1; }
    ;;
text)
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    text="$out/$(basename "${doc%.doc}").txt"
    if command -v soffice >/dev/null; then
        soffice --headless -env:UserInstallation=file://"$out"/profile --convert-to txt:Text \
            --outdir "$out" "$doc" >/dev/null 2>&1
    elif command -v catdoc >/dev/null; then
        catdoc -d utf-8 -w "$doc" >"$text"
    else
        echo "neither LibreOffice nor catdoc is installed: skipped"
        exit 77
    fi
    for s in "Белый" "×0,01" "×1 Г" "±10%" "±0,05%" "±0,25%" "±100 ppm/°C" "±1 ppm/°C" \
             "4,7 кОм ±5%" "47,5 Ом ±0,5%" "Не выбран цвет второй полосы"; do
        grep -qF -- "$s" "$text" || { echo "document lacks: $s"; exit 1; }
    done
    # The window never says a typed colour is not allowed: typing that
    # matches no entry leaves the band without a colour.
    if grep -qF "Недопустимый цвет" "$text"; then echo "document promises a message the window never shows"; exit 1; fi
    ;;
esac
