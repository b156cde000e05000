#!/usr/bin/env bash
# Starts the trader's Calc listening on Sheetcast's local pipe, so Sheetcast can attach to it; the
# workbooks named open in it. The pipe is the one Sheetcast.ini names ([SHC] Pipe) in the working
# folder (the current one, or $TVL_WORK_DIR), else "tarvelle-sheetcast". The pipe is a socket only
# this user can open; Calc never listens on a network port for it.
# Usage: tools/sheetcast-calc.sh [workbook...]
set -euo pipefail
work=${TVL_WORK_DIR:-$PWD}
pipe=tarvelle-sheetcast
if [ -f "$work/Sheetcast.ini" ]; then
    named=$(awk -F= '/^\[/ { s = ($0 ~ /^\[SHC\]/) } s && tolower($1) ~ /^ *pipe *$/ { gsub(/^ +| +\r?$/, "", $2); print $2; exit }' \
        "$work/Sheetcast.ini")
    [ -n "$named" ] && pipe=$named
fi
if ! [[ $pipe =~ ^[A-Za-z0-9._-]+$ ]]; then
    echo "sheetcast-calc: the pipe name \"$pipe\" holds characters other than letters, digits, '.', '-' and '_'." >&2
    exit 2
fi
office=$(command -v localc || command -v soffice || true)
if [ -z "$office" ]; then
    echo "sheetcast-calc: no Calc found (install libreoffice-calc)." >&2
    exit 2
fi
exec "$office" --calc --norestore "--accept=pipe,name=$pipe;urp;" "$@"
