# Shared by the checks of the Windows builds: wine found, and a wine prefix
# of the check's own made ready in a temporary folder that goes at exit.
# Source it; it sets wine, wineserver and work, and exports WINEPREFIX.

# Exits 77 (skipped) with the reason where wine64 is missing. With
# "transient", the server ends a moment after the prefix's last program, so
# that "$wineserver" -w waits for all that the check's programs started.
wine_prepare() {
    wine=$(command -v wine64 || true)
    [ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
    [ -n "$wine" ] || { echo "wine64 is missing (Debian: wine64): skipped"; exit 77; }
    wineserver=$(command -v wineserver || true)
    [ -n "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver
    work=$(mktemp -d)
    trap 'WINEPREFIX="$work/prefix" "$wineserver" -k 2>/dev/null; rm -rf "$work"' EXIT
    export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Else one server for the whole check, so that each program starts at once.
    mkdir -p "$WINEPREFIX"
    [ "${1:-}" = transient ] || "$wineserver" -p
    "$wine" wineboot --init >/dev/null 2>&1 || { echo "wine cannot make a prefix here: skipped"; exit 77; }
}
