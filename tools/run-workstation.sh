#!/usr/bin/env bash
# Tries the workstation against a local test server: starts TvlTestServer on free ports, then Zari
# with the matching server switches from a temporary working folder, and stops the server after Zari.
# Usage: tools/run-workstation.sh <bin folder>
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: tools/run-workstation.sh <bin folder>" >&2
    exit 2
fi
bin=$(cd "$1" && pwd)
for program in TvlTestServer Zari; do
    if [ ! -x "$bin/$program" ]; then
        echo "run-workstation: $bin/$program is missing; build it first." >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tvl-workstation.XXXXXX")
server_pid=
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Ports from 19050 up carry TLS, which the test server does not speak: pick a free plain base below.
line=
for _attempt in $(seq 1 10); do
    base=$((12000 + RANDOM % 6000))
    : >"$work/server.out"
    "$bin/TvlTestServer" --port-base "$base" >"$work/server.out" 2>"$work/server.err" &
    server_pid=$!
    # The server prints "director=N cs=N qcs=N,N,..." once it listens.
    for _ in $(seq 1 100); do
        line=$(grep -m1 -E '^director=[0-9]+ cs=[0-9]+ qcs=[0-9,]+' "$work/server.out" || true)
        [ -n "$line" ] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$line" ] && break
    wait "$server_pid" 2>/dev/null || true
    server_pid=
done
if [ -z "$line" ]; then
    echo "run-workstation: the test server did not start:" >&2
    cat "$work/server.err" >&2
    exit 1
fi

cs=$(sed -E 's/.* cs=([0-9]+).*/\1/' <<<"$line")
qcs_list=$(sed -E 's/.* qcs=([0-9,]+).*/\1/' <<<"$line")
args=(/ServerParams "/Cs:127.0.0.1:$cs")
IFS=',' read -r -a qcs_ports <<<"$qcs_list"
for port in "${qcs_ports[@]}"; do
    [ -n "$port" ] && args+=("/Qcs:127.0.0.1:$port")
done

# A small global settings file: English texts. The password is asked for by the login, never
# passed on the command line.
cat >"$work/\$TvlGlobal.ini" <<'INI'
[General]
Language=0
INI

# Window placement needs X11 semantics; under Wayland run through XWayland.
if [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = "wayland" ]; then
    export QT_QPA_PLATFORM=xcb
fi

cd "$work"
status=0
"$bin/Zari" "${args[@]}" || status=$?
exit $status
