#!/usr/bin/env bash
# Reading a disc image against scanning the same tree unpacked from the page
# cache, side by side in one run, and the peak memory of both.
# Usage: bench/image_bench.sh [path/to/tembroline-cli] [FILES]
set -euo pipefail
cli=${1:-build/tembroline-cli}
files=${2:-100000}
command -v xorriso >/dev/null || { echo "xorriso missing: skipped"; exit 0; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tembroline-image-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# 100 files a folder, 10 folders a level, names of mixed length.
python3 - "$work/tree" "$files" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    d = os.path.join(root, "group %03d" % (i // 1000), "folder %02d" % (i // 100 % 10))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "a file with a longer name %06d.txt" % i), "w") as f:
        f.write("x" * (i % 300))
PY
xorriso -as mkisofs -R -J -joliet-long -quiet -o "$work/tree.iso" "$work/tree"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
run() {  # SOURCE: seconds of one scan into a new catalogue
    rm -f "$work/out.cat"
    local start end
    start=$(date +%s.%N)
    "$cli" scan "$1" -o "$work/out.cat" --name Bench >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}
run "$work/tree" >/dev/null; run "$work/tree.iso" >/dev/null  # warm the page cache
tree_times=() image_times=()
for _ in 1 2 3 4 5; do
    tree_times+=("$(run "$work/tree")")
    image_times+=("$(run "$work/tree.iso")")
done
tree=$(printf '%s\n' "${tree_times[@]}" | median)
image=$(printf '%s\n' "${image_times[@]}" | median)
printf 'scan of %d files, median of 5: folder %.3f s, image %.3f s, ratio %.2f (target at most 1.5)\n' \
    "$files" "$tree" "$image" "$(echo "$image / $tree" | bc -l)"

peak() {  # SOURCE: peak resident KB of one scan
    rm -f "$work/out.cat"
    /usr/bin/time -f %M "$cli" scan "$1" -o "$work/out.cat" --name Bench 2>&1 >/dev/null | tail -1
}
if [ -x /usr/bin/time ]; then
    tree_kb=$(peak "$work/tree")
    image_kb=$(peak "$work/tree.iso")
    printf 'peak memory: folder %d KB, image %d KB, the image reader beyond the folder scan %d KB (target at most 64 MB)\n' \
        "$tree_kb" "$image_kb" "$((image_kb - tree_kb))"
fi
