#!/usr/bin/env bash
# Reading a disc image against scanning the same tree unpacked from the page
# cache, side by side in one run, and the peak memory of both; listing the
# same tree's archives (scan --archives) against bsdtar -tvf of them, and the
# memory either reader takes beyond the records it wrote.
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
# Peak resident KB of loading the catalogue a scan wrote: its records in
# memory, which a scan holds too.
records() {
    /usr/bin/time -f %M "$cli" list "$work/out.cat" 2>&1 >/dev/null | tail -1
}
if [ -x /usr/bin/time ]; then
    tree_kb=$(peak "$work/tree")
    image_kb=$(peak "$work/tree.iso")
    image_records_kb=$(records)
    printf 'peak memory: folder %d KB, image %d KB, the image reader beyond the folder scan %d KB\n' \
        "$tree_kb" "$image_kb" "$((image_kb - tree_kb))"
    printf 'the image read beyond loading its records (%d KB): %d KB (target at most 64 MB)\n' \
        "$image_records_kb" "$((image_kb - image_records_kb))"
fi

# The same tree as zip, 7z and tar (gzip, xz, zstd) in one folder.
if command -v bsdtar >/dev/null && command -v zip >/dev/null && command -v 7z >/dev/null &&
    command -v zstd >/dev/null; then
    mkdir "$work/archives"
    (cd "$work/tree" && zip -qr "$work/archives/tree.zip" . && 7z a -bso0 -bsp0 "$work/archives/tree.7z" .)
    tar -C "$work/tree" -czf "$work/archives/tree.tar.gz" .
    tar -C "$work/tree" -cJf "$work/archives/tree.tar.xz" .
    tar -C "$work/tree" --zstd -cf "$work/archives/tree.tar.zst" .
    listing() {  # seconds of one scan --archives
        rm -f "$work/out.cat"
        local start end
        start=$(date +%s.%N)
        "$cli" scan "$work/archives" -o "$work/out.cat" --name Bench --archives >/dev/null 2>&1
        end=$(date +%s.%N)
        echo "$end - $start" | bc
    }
    bsdtar_listing() {  # seconds of bsdtar -tvf of every archive
        local start end
        start=$(date +%s.%N)
        for archive in "$work"/archives/*; do bsdtar -tvf "$archive"; done >/dev/null 2>&1
        end=$(date +%s.%N)
        echo "$end - $start" | bc
    }
    listing >/dev/null; bsdtar_listing >/dev/null
    ours=() theirs=()
    for _ in 1 2 3 4 5; do
        ours+=("$(listing)")
        theirs+=("$(bsdtar_listing)")
    done
    ours_median=$(printf '%s\n' "${ours[@]}" | median)
    theirs_median=$(printf '%s\n' "${theirs[@]}" | median)
    entries=$("$cli" list "$work/out.cat" | cut -f6)
    printf 'listing 5 archives of %d files each (%d records), median of 5: scan --archives %.3f s, bsdtar -tvf %.3f s, ratio %.2f (target at most 2)\n' \
        "$files" "$entries" "$ours_median" "$theirs_median" "$(echo "$ours_median / $theirs_median" | bc -l)"
    if [ -x /usr/bin/time ]; then
        rm -f "$work/out.cat"
        archives_kb=$(/usr/bin/time -f %M "$cli" scan "$work/archives" -o "$work/out.cat" --name Bench \
            --archives 2>&1 >/dev/null | tail -1)
        archive_records_kb=$(records)
        printf 'the archive listing beyond loading its records (%d KB): %d KB (target at most 64 MB)\n' \
            "$archive_records_kb" "$((archives_kb - archive_records_kb))"
    fi
fi
