#!/usr/bin/env bash
# Start-up time of the program to a shown, painted frame, beside a minimal Qt
# Widgets window measured the same way in the same run. Both end right after
# their first paint (TEMBROLINE_QUIT_AFTER_FIRST_PAINT); the figure is the
# median wall time of whole runs. Target: at most 1.2 times the minimal window.
# The runs take turns, with a pause after each: the X server and the bus are
# still releasing a client for some milliseconds after it exits, and a run
# started at once would pay for its predecessor (back to back, whichever
# program runs after the heaviest one looks slowest).
# For comparison it also measures a window with the same kinds of widgets as
# the frame and nothing of the program (minimal_qt/frame_widgets_window.cpp):
# what Qt itself takes for such a frame.
#
#   bench/startup_bench.sh [path/to/tembroline] [runs]
#
# Runs under xvfb-run when it is installed (a real X server), without and with
# a D-Bus session bus, else on Qt's offscreen platform.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/tembroline}
runs=${2:-41}
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC -I "$here/.." "$here/minimal_qt/minimal_qt_window.cpp" -o "$work/minimal_qt_window" \
    $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC -I "$here/.." "$here/minimal_qt/frame_widgets_window.cpp" -o "$work/frame_widgets_window" \
    $(pkg-config --cflags --libs Qt6Widgets)

cat >"$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
# measure.sh RUNS PROGRAM...: prints one wall time in microseconds per run.
set -euo pipefail
runs=$1; shift
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
done
INNER
chmod +x "$work/measure.sh"

export TEMBROLINE_QUIT_AFTER_FIRST_PAINT=1
export XDG_CONFIG_HOME=$work/config   # no settings file: the defaults load
cat >"$work/both.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
# One warm-up run each so that both start from a warm file cache.
"$work/minimal_qt_window" >/dev/null 2>&1
"$work/frame_widgets_window" >/dev/null 2>&1
"$program" >/dev/null 2>&1
for _ in \$(seq $runs); do
    "$work/measure.sh" 1 "$work/minimal_qt_window" >>"$work/minimal.txt"
    sleep 0.2
    "$work/measure.sh" 1 "$work/frame_widgets_window" >>"$work/widgets.txt"
    sleep 0.2
    "$work/measure.sh" 1 "$program" >>"$work/program.txt"
    sleep 0.2
done
INNER
chmod +x "$work/both.sh"

median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }
# report LABEL: prints the medians of one measurement; sets ratio.
report() {
    minimal=$(median "$work/minimal.txt")
    widgets=$(median "$work/widgets.txt")
    ours=$(median "$work/program.txt")
    ratio=$(awk -v a="$ours" -v b="$minimal" 'BEGIN {printf "%.2f", a / b}')
    ms() { awk -v v="$1" 'BEGIN {printf "%.1f", v / 1000}'; }
    echo "start-up to first paint, median of $runs runs ($1):"
    echo "  minimal Qt window   $(ms "$minimal") ms"
    echo "  frame widgets only  $(ms "$widgets") ms ($(awk -v a="$widgets" -v b="$minimal" 'BEGIN {printf "%.2f", a / b}') of the minimal window)"
    echo "  tembroline          $(ms "$ours") ms"
    echo "  ratio               ${ratio}"
    rm -f "$work/minimal.txt" "$work/widgets.txt" "$work/program.txt"
}

if command -v xvfb-run >/dev/null; then
    # A desktop session has a D-Bus session bus. Without one, each program's
    # first bus connection (Qt's accessibility bridge) has libdbus run
    # dbus-launch to find or start a bus. Both cases are shown; the pass or
    # fail is that of the desktop case.
    xvfb-run -a -s "-screen 0 1280x800x24" "$work/both.sh"
    report "xcb under xvfb-run, no session bus"
    if command -v dbus-run-session >/dev/null; then
        xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$work/both.sh" 2>/dev/null
        report "xcb under xvfb-run with a session bus, as in a desktop session"
    fi
else
    QT_QPA_PLATFORM=offscreen "$work/both.sh"
    report "offscreen"
fi
echo "target: ratio <= 1.20 (the last measurement)"
awk -v r="$ratio" 'BEGIN {exit !(r <= 1.2)}' || { echo "slower than the target" >&2; exit 1; }
