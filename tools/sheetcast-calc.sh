#!/usr/bin/env bash
# Starts the trader's Calc listening on Sheetcast's local pipe, so Sheetcast can attach to it; the
# workbooks named open in it. The pipe is the one Sheetcast.ini names ([SHC] Pipe) in the working
# folder (the current one, or $TVL_WORK_DIR); when it names none, a name no other user can guess is
# made and written there, as Sheetcast's first start does. The office binds the pipe's socket in the
# shared temporary folder: a socket already there that is not this user's own is refused (another
# user binding the name first would take Sheetcast's connection), and Sheetcast checks the same.
# Calc never listens on a network port for it.
# Usage: tools/sheetcast-calc.sh [workbook...]
set -euo pipefail
work=${TVL_WORK_DIR:-$PWD}
pipe=
if [ -f "$work/Sheetcast.ini" ]; then
    named=$(awk -F= '/^\[/ { s = ($0 ~ /^\[SHC\]/) } s && tolower($1) ~ /^ *pipe *$/ { gsub(/^ +| *\r?$/, "", $2); print $2; exit }' \
        "$work/Sheetcast.ini")
    pipe=$named
fi
if [ -z "$pipe" ]; then
    pipe=tarvelle-sheetcast-$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
    ini=$work/Sheetcast.ini
    if [ -f "$ini" ] && grep -qi '^\[SHC\]' "$ini"; then
        # Right under the section's line, with that line's own ending.
        awk -v pipe="$pipe" '{ print } !done && toupper($0) ~ /^\[SHC\]\r?$/ { cr = ($0 ~ /\r$/) ? "\r" : ""; print "Pipe=" pipe cr; done = 1 }' \
            "$ini" > "$ini.tmp.$$" && mv "$ini.tmp.$$" "$ini"
    else
        printf '[SHC]\r\nPipe=%s\r\n' "$pipe" >> "$ini"
    fi
fi
if ! [[ $pipe =~ ^[A-Za-z0-9._-]+$ ]]; then
    echo "sheetcast-calc: the pipe name \"$pipe\" holds characters other than letters, digits, '.', '-' and '_'." >&2
    exit 2
fi
socket=/tmp/OSL_PIPE_$(id -u)_$pipe
if [ -e "$socket" ] || [ -L "$socket" ]; then
    if ! [ -S "$socket" ] || [ "$(stat -c %u "$socket")" != "$(id -u)" ]; then
        echo "sheetcast-calc: $socket is not a socket of this user's own; pick another [SHC] Pipe in Sheetcast.ini." >&2
        exit 2
    fi
fi
office=$(command -v localc || command -v soffice || true)
if [ -z "$office" ]; then
    echo "sheetcast-calc: no Calc found (install libreoffice-calc)." >&2
    exit 2
fi
if [ $# -eq 0 ]; then
    exec "$office" --calc --norestore "--accept=pipe,name=$pipe;urp;"
fi
# A Calc without windows ends when handed a workbook on its command line: it starts empty, and the
# workbooks go in through its pipe once it listens (SheetcastOpen, built beside Sheetcast).
top=$(cd "$(dirname "$0")/.." && pwd)
opener=
for candidate in ${TVL_BIN_DIR:+"$TVL_BIN_DIR/SheetcastOpen"} "$top/build/run/bin/SheetcastOpen" \
                 "$top/build/test/bin/SheetcastOpen" "$(command -v SheetcastOpen || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        opener=$candidate
        break
    fi
done
if [ -z "$opener" ]; then
    echo "sheetcast-calc: SheetcastOpen is not built (./tvl run builds it with Sheetcast); cannot open $*." >&2
    exit 2
fi
for book in "$@"; do
    if ! [ -f "$book" ]; then
        echo "sheetcast-calc: no such workbook: $book" >&2
        exit 2
    fi
done
"$office" --calc --norestore "--accept=pipe,name=$pipe;urp;" &
calc=$!
trap 'kill "$calc" 2>/dev/null' INT TERM
if ! "$opener" "$pipe" "$@"; then
    kill "$calc" 2>/dev/null || true
    wait "$calc" 2>/dev/null || true
    exit 1
fi
# The script lasts as long as the Calc it started.
wait "$calc"
