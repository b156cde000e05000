#!/usr/bin/env bash
# Before a build starts: is there room for it? One line with what the build folder and the temporary
# folder need and have; exit 1 (with what to free) when either is short, so no build stops half-way.
# usage: tools/check-disk.sh WHAT BUILD_DIR BUILD_GB TMP_GB
# A build folder that exists already holds part of what it needs; when both folders are on one file
# system their needs add up. TVL_DISK_CHECK=off skips the check (the line still says what was found).
set -euo pipefail
what=$1 dir=$2 need_build=$3 need_tmp=$4
tmp=${TMPDIR:-/tmp}

existing() { # the path or its nearest existing parent
    local p=$1
    while [ ! -e "$p" ]; do p=$(dirname "$p"); done
    echo "$p"
}
free_gb() { df -Pk "$(existing "$1")" | awk 'NR == 2 { printf "%.1f", $4 / 1048576 }'; }
device() { stat -c %d "$(existing "$1")"; }

held=0
[ -d "$dir" ] && held=$(du -sk "$dir" 2>/dev/null | awk '{ printf "%.1f", $1 / 1048576 }')
still=$(awk -v n="$need_build" -v h="$held" 'BEGIN { d = n - h; printf "%.1f", (d > 0 ? d : 0) }')
free_build=$(free_gb "$dir")
free_tmp=$(free_gb "$tmp")
short=""
if [ "$(device "$dir")" = "$(device "$tmp")" ]; then
    both=$(awk -v a="$still" -v b="$need_tmp" 'BEGIN { printf "%.1f", a + b }')
    awk -v f="$free_build" -v n="$both" 'BEGIN { exit !(f < n) }' &&
        short="$dir and $tmp share one disk: $both GB needed, $free_build GB free"
    place="$free_build GB free for both"
else
    awk -v f="$free_build" -v n="$still" 'BEGIN { exit !(f < n) }' && short="$dir: $still GB needed, $free_build GB free"
    awk -v f="$free_tmp" -v n="$need_tmp" 'BEGIN { exit !(f < n) }' && short="${short:+$short; }$tmp: $need_tmp GB needed, $free_tmp GB free"
    place="$free_build GB free there, $free_tmp GB free in $tmp"
fi
line="tvl: disk: the $what build takes about $need_build GB in $dir (it holds $held GB), and $need_tmp GB of $tmp while it runs; $place"
if [ -z "$short" ]; then
    echo "$line"
elif [ "${TVL_DISK_CHECK:-on}" = off ]; then
    echo "$line; short ($short), going on as TVL_DISK_CHECK=off asks"
else
    echo "tvl: not enough free disk for the $what build: $short. Free some, point TMPDIR at a larger disk, or remove an old build folder (build/*)." >&2
    exit 1
fi
