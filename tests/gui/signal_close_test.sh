#!/usr/bin/env bash
# The real program on a real X server, ended by signals: SIGTERM asks as Exit
# does, a second SIGTERM while it asks keeps the unsaved catalogue for the next
# start, which offers to open it again; SIGINT with nothing unsaved ends it
# through the close round. Skipped without Xvfb and xdotool.
# Usage: tests/gui/signal_close_test.sh path/to/tembroline path/to/tembroline-cli
set -u
program=${1:?usage: signal_close_test.sh tembroline tembroline-cli}
cli=${2:?usage: signal_close_test.sh tembroline tembroline-cli}
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "skipped: needs Xvfb and xdotool"
    exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tembroline-signal-test-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "skipped: Xvfb did not start"; exit 0; }
export DISPLAY=:$(cat "$work/display")
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    # A window mapped while the window manager is still starting may stay
    # unmapped: wait until it has announced itself on the root window.
    if command -v xprop >/dev/null; then
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    else
        sleep 2
    fi
fi
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
# No session bus: without an address libdbus forks a launcher on an X display,
# and under AddressSanitizer that child can hang in malloc for good.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
recovery=$work/data/tembroline/recovery
printf 'Tembroline1.1\r\nDisc A\001first\00120000101\0011000\0012000\001A1\r\nEndOfSection\r\n0\0010\001a.txt\0011\00120000101\001000000\001A\r\nEndOfSection\r\n' >"$work/a.cat"
cp "$work/a.cat" "$work/a.before"

# the number of shown top-level windows of the program named $2 (default: the
# frame and message boxes)
shown() { xdotool search --onlyvisible --pid "$app" --name "${1:-^Tembroline 1\.2$}" 2>/dev/null | wc -l; }
# waits until at least $1 windows named $2 are shown
await_shown() {
    for _ in $(seq 600); do [ "$(shown "${2:-}")" -ge "$1" ] && return 0; sleep 0.1; done
    return 1
}

start() {
    "$program" "$@" >"$work/out" 2>"$work/err" &
    app=$!
    pids+=($app)
}

# Rename the disc, then SIGTERM: the close round's question is up.
start "$work/a.cat"
await_shown 1 || fail "the frame did not show"
await_shown 1 '^tembroline$' || fail "the start-up picture did not show"
xdotool key Escape
for _ in $(seq 50); do [ "$(shown '^tembroline$')" -eq 0 ] && break; sleep 0.1; done
sleep 0.5
xdotool key space  # select the disc
sleep 0.5
xdotool key F2  # rename it
sleep 1.5
xdotool key ctrl+a
xdotool type "Renamed"
xdotool key Return
sleep 1
kill -TERM $app
await_shown 2 || fail "no question of the close round"
kill -0 $app 2>/dev/null || fail "SIGTERM ended the program without its close round"
[ -z "$(ls -A "$recovery" 2>/dev/null)" ] || fail "the first signal kept a copy"
# A second signal while the question is up: the catalogue is kept, the program ends.
kill -TERM $app
wait $app
rc=$?
[ "$rc" -eq 143 ] || fail "the second SIGTERM ended the program with $rc"
grep -q "tembroline: catalog $work/a.cat had unsaved changes; they were kept in $recovery/.*\.copy for the next start" \
    "$work/err" || fail "stderr: $(cat "$work/err")"
cmp -s "$work/a.cat" "$work/a.before" || fail "the catalogue itself was written"
copy=$(ls "$recovery"/*.copy 2>/dev/null | head -1)
[ -n "$copy" ] && [ "$("$cli" list "$copy" | cut -f1)" == "Renamed" ] || fail "the kept copy lacks the rename"

# The next start offers it; Yes opens it as the catalogue, unsaved; Ctrl+S saves it there.
start
await_shown 2 || fail "no offer at the next start"
sleep 1
xdotool key Return  # Yes
sleep 2
[ -z "$(ls -A "$recovery" 2>/dev/null)" ] || fail "the copy stayed after it was opened"
[ "$(shown)" -eq 1 ] || fail "the start-up picture or another box came after the offer"
xdotool key ctrl+s
sleep 2
[ "$("$cli" list "$work/a.cat" | cut -f1)" == "Renamed" ] || fail "Save after the offer did not write the catalogue"

# With nothing unsaved SIGINT ends the program through the close round.
kill -INT $app
wait $app
rc=$?
[ "$rc" -eq 0 ] || fail "SIGINT with nothing unsaved ended the program with $rc"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "signal_close_test: all checks passed"
