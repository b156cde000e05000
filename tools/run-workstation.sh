#!/usr/bin/env bash
# Tries the workstation against a local test server: starts TvlTestServer on free ports, then Zari
# with the matching server switches in a working folder that lasts between runs, and stops the
# server after Zari.
# Usage: tools/run-workstation.sh <bin folder> [Zari switches...]   run (the working folder is printed first)
#        tools/run-workstation.sh --check-display  one line and exit 1 when there is no display or it does not answer
#        tools/run-workstation.sh --packages       the Debian packages that building and running need
#        tools/run-workstation.sh --install        install the missing ones of those
# The working folder is $TVL_WORK_DIR, by default ${XDG_STATE_HOME:-~/.local/state}/tvl/workstation:
# settings, layouts, logs and crash reports stay there, so the next run starts where the last ended.
# The test server knows the user demo (password demo); a file testserver-users.ini in the working
# folder ([Users] name=password, [User.name] profiles) replaces that table.
# TVL_RUN_MODE=director logs in through the test server's director over TLS ($TvlKvdr.dat and the
# server's CA certificate in the working folder); the default passes the servers on the command line.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Tools of the tests, the fuzzing and the benchmarks only: a run does not need them (the trader's own
# Calc, with its window, is what Sheetcast attaches to; the headless one is the tests').
not_for_running='^(libgtest-dev|libgmock-dev|libbenchmark-dev|libquickfix-dev|clang|libclang-rt-[0-9]+-dev|locales|libreoffice-calc-nogui)$'

run_packages() {
    local pkg
    while read -r pkg; do
        pkg=${pkg%%#*}
        pkg=$(echo "$pkg" | xargs)
        [ -n "$pkg" ] || continue
        [[ $pkg =~ $not_for_running ]] && continue
        echo "$pkg"
    done <"$top/tools/packages.txt"
}

has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
    # A platform that needs no display (offscreen, vnc ...) was chosen on purpose.
    case "${QT_QPA_PLATFORM:-}" in offscreen* | minimal* | vnc* | linuxfb* | eglfs*) return 0 ;; esac
    return 1
}

# Whether the X display of $DISPLAY answers a connection: its local socket (a file or the abstract
# one) for ":N" and "unix:N", TCP port 6000+N for "host:N". Without python3 nothing can be tried, and
# the display counts as reachable.
x_display_answers() {
    command -v python3 >/dev/null 2>&1 || return 0
    python3 - "$1" <<'PY'
import re, socket, sys
m = re.fullmatch(r"(?:(.*)/)?([^:]*):(\d+)(?:\.\d+)?", sys.argv[1])
if not m:
    sys.exit(1)
host, number = m.group(2), int(m.group(3))
def tried(family, address):
    s = socket.socket(family, socket.SOCK_STREAM)
    s.settimeout(3)
    try:
        s.connect(address)
        return True
    except OSError:
        return False
    finally:
        s.close()
if host in ("", "unix"):
    path = "/tmp/.X11-unix/X%d" % number
    sys.exit(0 if tried(socket.AF_UNIX, "\0" + path) or tried(socket.AF_UNIX, path) else 1)
try:
    infos = socket.getaddrinfo(host, 6000 + number, type=socket.SOCK_STREAM)
except OSError:
    sys.exit(1)
sys.exit(0 if any(tried(i[0], i[4]) for i in infos) else 1)
PY
}

check_display() {
    if ! has_display; then
        echo "tvl run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session." >&2
        return 1
    fi
    case "${QT_QPA_PLATFORM:-}" in offscreen* | minimal* | vnc* | linuxfb* | eglfs*) return 0 ;; esac
    # Under Wayland the workstation runs through XWayland, so the X display is the one it needs.
    if [ -z "${DISPLAY:-}" ]; then
        echo "tvl run: no X display (DISPLAY is not set; under Wayland the workstation runs through XWayland)." >&2
        return 1
    fi
    if ! x_display_answers "$DISPLAY"; then
        echo "tvl run: the display \"$DISPLAY\" does not answer (no X server there, or it is not reachable); start one or set DISPLAY to a running one." >&2
        return 1
    fi
}

case "${1:-}" in
--packages)
    run_packages
    exit 0
    ;;
--install)
    wanted=()
    while read -r pkg; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || wanted+=("$pkg")
    done < <(run_packages)
    [ ${#wanted[@]} -eq 0 ] && exit 0
    echo "tvl run: installing ${wanted[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${wanted[@]}"
    exit 0
    ;;
--check-display)
    check_display
    exit $?
    ;;
esac

if [ $# -lt 1 ]; then
    echo "usage: tools/run-workstation.sh <bin folder> [Zari switches...] | --check-display | --packages | --install" >&2
    exit 2
fi
check_display || exit 1
bin=$(cd "$1" && pwd)
shift
# Switches of the trader's own (/Admin ...) go on to Zari after the server switches.
extra=("$@")
for program in TvlTestServer Zari; do
    if [ ! -x "$bin/$program" ]; then
        echo "run-workstation: $bin/$program is missing; build it first." >&2
        exit 2
    fi
done

work=${TVL_WORK_DIR:-${XDG_STATE_HOME:-$HOME/.local/state}/tvl/workstation}
# The working folder holds the trader's settings, logs and kept login: this user's alone whatever
# the umask, and so is every file this run (Zari with it) makes there. A folder or file an earlier
# run left open to others is closed again, since Zari keeps an existing file's mode.
umask 077
mkdir -p "$work"
chmod 700 "$work"
work=$(cd "$work" && pwd)
find "$work" -maxdepth 1 -type f -perm /077 -exec chmod go-rwx {} +
echo "run-workstation: working folder $work (kept between runs)"

# The server's own output lives only as long as this run.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tvl-run.XXXXXX")
server_pid=
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mode=${TVL_RUN_MODE:-params}
case $mode in params | director) ;; *)
    echo "run-workstation: TVL_RUN_MODE is \"params\" or \"director\", not \"$mode\"." >&2
    exit 2
    ;;
esac
ca_file="$work/testserver-ca.pem"
users=()
[ -f "$work/testserver-users.ini" ] && users=(--users "$work/testserver-users.ini")

# Plain ports stay below 19050, where the band of encrypted ports begins. The workstation speaks TLS
# to a port of 19050 or more and, in director mode, adds 50 to the plain ports it is given: so in
# director mode the base lies between 19000 and 19043 (TLS pair at base+50, base+51).
line=
for _attempt in $(seq 1 10); do
    if [ "$mode" = director ]; then
        base=$((19000 + RANDOM % 44))
    else
        base=$((12000 + RANDOM % 6000))
    fi
    : >"$scratch/server.out"
    "$bin/TvlTestServer" --port-base "$base" --tls-ca-out "$ca_file" ${users[@]+"${users[@]}"} \
        --feeds "$top/testserver/feeds" >"$scratch/server.out" 2>"$scratch/server.err" &
    server_pid=$!
    # The server prints "director=N cs=N qcs=N,N,..." once it listens.
    for _ in $(seq 1 100); do
        line=$(grep -m1 -E '^director=[0-9]+ cs=[0-9]+ qcs=[0-9,]+' "$scratch/server.out" || true)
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
    cat "$scratch/server.err" >&2
    exit 1
fi

director=$(sed -E 's/^director=([0-9]+).*/\1/' <<<"$line")

# The feed windows read the sample feeds the server serves from testserver/feeds: the news-service
# window's item cache and the RSS window's feed file name each feed by its address. A first run
# writes the file with the feed's channel; a later run changes only the port of that address, so
# the items and marks the windows kept stay.
feeds_port=$(sed -nE 's/.* feeds=([0-9]+).*/\1/p' <<<"$line")
seed_feed() { # file, feed document name, channel title, attributes of the rss element
    local address="http://127.0.0.1:$feeds_port/$2"
    if [ -f "$1" ]; then
        sed -E -i "s#http://127\.0\.0\.1:[0-9]+/$2<#$address<#g" "$1"
    else
        printf '<?xml version="1.0"?>\n<rss%s>\n\t<channel>\n\t\t<title>%s</title>\n\t\t<link>%s</link>\n\t\t<description></description>\n\t</channel>\n</rss>\n' \
            "$4" "$3" "$address" >"$1"
    fi
}
if [ -n "$feeds_port" ]; then
    seed_feed "$work/SeekingAlpha.xml" service.xml "Test Server News Service" ' xmlns:sa="urn:tvl:news-service" version="2.0"'
    seed_feed "$work/rss.xml" markets.xml "Test Server Markets" ''
fi
cs=$(sed -E 's/.* cs=([0-9]+).*/\1/' <<<"$line")
qcs_list=$(sed -E 's/.* qcs=([0-9,]+).*/\1/' <<<"$line")
if [ "$mode" = director ]; then
    # The director list: UTF-16 with a byte-order mark, one "host,port" a line.
    printf '127.0.0.1,%s\r\n' "$director" | iconv -f UTF-8 -t UTF-16 >"$work/\$TvlKvdr.dat"
    args=()
else
    args=(/ServerParams "/Cs:127.0.0.1:$cs")
    IFS=',' read -r -a qcs_ports <<<"$qcs_list"
    for port in "${qcs_ports[@]}"; do
        [ -n "$port" ] && args+=("/Qcs:127.0.0.1:$port")
    done
fi

# A first global settings file (English texts); a later run keeps what the trader changed. The
# password is asked for by the login, never passed on the command line.
if [ ! -f "$work/\$TvlGlobal.ini" ]; then
    cat >"$work/\$TvlGlobal.ini" <<'INI'
[General]
Language=0
INI
fi
# The trust anchor of the encrypted links: this run's CA (a new one each run).
if ! grep -q '^\[Tls\]' "$work/\$TvlGlobal.ini"; then
    printf '\n[Tls]\nCaFile=%s\n' "$ca_file" >>"$work/\$TvlGlobal.ini"
fi

# Window placement needs X11 semantics; under Wayland run through XWayland.
if [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = "wayland" ]; then
    export QT_QPA_PLATFORM=xcb
fi

cd "$work"
status=0
"$bin/Zari" ${args[@]+"${args[@]}"} ${extra[@]+"${extra[@]}"} || status=$?
exit $status
