#!/usr/bin/env bash
# Times tembroline-cli against standard tools on generated data:
#   scan of a 100 000-file tree      vs fdfind -HI --one-file-system and
#     find -printf, warm and (as root) cold, on a device the scan reads with
#     threads; and with one thread on a rotational disk vs find
#   search in a 1 000 000-entry .cat vs grep -i printing the same lines, with
#     few (110), some (90 000) and many (910 000) hits, and vs grep -ci
#   search in a 10 000 000-entry .cat vs rg -F -i (few hits), grep -F -i
#     (900 000 hits), and the time to its first hit vs the whole search
#   adding a disc to that catalogue  vs cp of it and sync of the copy, and vs
#     cp over an older copy (which frees the file it replaces, as the add does)
#   peak memory of adding a disc to the 1 000 000-entry one vs its size
# Usage: bench/cli_bench.sh [path/to/tembroline-cli]   (installs nothing)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/tembroline-cli}
[ -x "$cli" ] || { echo "tembroline-cli not found at $cli (pass its path)" >&2; exit 2; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
command -v python3 >/dev/null || { echo "python3 is needed to generate the data" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tembroline-bench-XXXXXX")
loopmnt=
cleanup() {
    if [ -n "$loopmnt" ]; then umount "$loopmnt" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
tree=$work/tree
big=$work/big.cat
huge=$work/huge.cat

# BENCH_NO_HYPERFINE=1 times with the plain loop even when hyperfine is there.
have() {
    [ "$1" = hyperfine ] && [ -n "${BENCH_NO_HYPERFINE:-}" ] && return 1
    command -v "$1" >/dev/null 2>&1
}
note() { printf '%s\n' "$*"; }

note "generating data in $work ..."
python3 - "$tree" "$big" "$huge" <<'PY'
import os, sys
tree, big, huge = sys.argv[1], sys.argv[2], sys.argv[3]
# 100 top folders x 100 folders x 10 files: 100 000 files in 10 100 directories.
exts = ["txt", "jpg", "doc", "mp3", "c", "h", "html", "pdf", "png", "ini"]
n = 0
for a in range(100):
    top = os.path.join(tree, "Folder%03d" % a)
    for b in range(100):
        d = os.path.join(top, "sub%03d" % b)
        os.makedirs(d)
        for c in range(10):
            p = os.path.join(d, "file_%d_%d.%s" % (b, c, exts[c]))
            fd = os.open(p, os.O_CREAT | os.O_WRONLY, 0o644)
            os.ftruncate(fd, (n * 7919) % 5000000)
            os.close(fd)
            t = 946684800 + n * 37
            os.utime(p, (t, t))
            n += 1
# Catalogues of discs of 100 000 entry records each: 10 discs (1 000 000
# records) and 100 (10 000 000).
def catalogue(path, discs):
    sep = "\x01"
    with open(path, "w", newline="", encoding="cp1252") as f:
        f.write("Tembroline1.1\r\n")
        for disc in range(discs):
            f.write(sep.join(["Disc%02d" % disc, "generated", "20240101", "123456789", "987654321", "no_id"]) + "\r\n")
        f.write("EndOfSection\r\n")
        for disc in range(discs):
            k = 0
            for a in range(1000):
                f.write("0" + sep + "1" + sep + "Folder%04d\r\n" % a)
                for b in range(9):
                    f.write("1" + sep + "1" + sep + "Sub%d\r\n" % b)
                    f.write("2" + sep + "0" + sep + "Readme_%d.txt%s12%s20240101%s120000%sA\r\n" % (k, sep, sep, sep, sep))
                    k += 1
                    for c in range(9):
                        name = ("Photo_%d.jpg" if c % 3 else "Notes_%d.doc") % k
                        f.write("2" + sep + "0" + sep + name + sep + "%d" % (k % 999 + 1) + sep + "20240101" + sep + "120000" + sep + "A\r\n")
                        k += 1
                f.write("1" + sep + "0" + sep + "Index_%d.html%s3%s20240101%s120000%s\r\n" % (a, sep, sep, sep, sep))
            f.write("EndOfSection\r\n")
catalogue(big, 10)
catalogue(huge, 100)
PY
mkdir -p "$work/one" && echo one > "$work/one/file.txt"
entries=$(grep -c $'\x01[01]\x01' "$big" || true)
size=$(stat -c %s "$big")
note "tree: $(find "$tree" -type f | wc -l) files in $(find "$tree" -type d | wc -l) directories"
note "catalogue: $entries entry records, $size bytes"

results=$work/results.csv
: >"$results"
# Prints the mean seconds of each command and appends "label,mean" lines.
# --prepare CMD runs before every run of every command, outside the clock.
timeit() {  # [--prepare CMD] label command...
    local prepare=
    if [ "$1" = --prepare ]; then prepare=$2; shift 2; fi
    local label=$1
    shift
    if have hyperfine; then
        # shellcheck disable=SC2086
        hyperfine $hf_opts ${prepare:+--prepare "$prepare"} "$@" >/dev/null
        tail -n +2 "$work/h.csv" | awk -F, -v l="$label" '{ printf "%s#%d,%s\n", l, NR, $2 }' >>"$results"
    else
        local i=0 cmd run start total
        for cmd in "$@"; do
            i=$((i + 1))
            total=0
            for run in 0 1 2 3 4 5; do  # run 0 warms up
                if [ -n "$prepare" ]; then bash -c "$prepare" >/dev/null 2>&1; fi
                start=${EPOCHREALTIME//[!0-9]/}
                bash -c "$cmd" 2>/dev/null | cat >/dev/null || true
                [ "$run" = 0 ] || total=$((total + ${EPOCHREALTIME//[!0-9]/} - start))
            done
            awk -v l="$label#$i" -v t="$total" 'BEGIN { printf "%s,%.6f\n", l, t / 5e6 }' >>"$results"
        done
    fi
}
mean() { awk -F, -v l="$1" '$1 == l { print $2 }' "$results"; }
ratio() {  # name ours theirs target
    awk -v n="$1" -v a="$2" -v b="$3" -v t="$4" 'BEGIN {
        r = a / b; printf "%-28s %8.3f s vs %8.3f s  ratio %5.2f  target <= %g  %s\n", n, a, b, r, t, (r <= t ? "met" : "MISSED") }'
}

# Output goes through a pipe: grep stops at the first match when it sees /dev/null.
hf_opts="--warmup 1 --runs 10 --output=pipe --export-csv $work/h.csv --style none"
have hyperfine || note "hyperfine not found: timing with a shell loop instead"

# The rotational flag of the block device that holds $1 (0 for a file
# system without one, such as tmpfs).
rotational() {
    local dev sys
    dev=$(stat -c '%Hd:%Ld' "$1")
    [ "${dev%%:*}" = 0 ] && { echo 0; return; }
    sys=/sys/dev/block/$dev
    cat "$sys/queue/rotational" 2>/dev/null || cat "$sys/../queue/rotational" 2>/dev/null || echo 1
}

# The scan reads with threads only where the device is not rotational (a
# virtual disk often calls itself rotational). As root the tree also goes
# onto a loop-mounted ext4 file system whose device is marked non-rotational,
# and is then read cold too, after the page cache was dropped.
fast_tree=
if [ "$(rotational "$work")" = 0 ]; then
    fast_tree=$tree
elif [ "$(id -u)" = 0 ] && have losetup && have mkfs.ext4; then
    truncate -s 1G "$work/fs.img"
    mkfs.ext4 -q -F -N 200000 "$work/fs.img"
    mkdir -p "$work/fs"
    if mount -o loop "$work/fs.img" "$work/fs"; then
        loopmnt=$work/fs
        loopdev=$(findmnt -n -o SOURCE "$loopmnt")
        echo 0 >"/sys/block/$(basename "$loopdev")/queue/rotational"
        cp -a "$tree" "$loopmnt/tree"
        sync
        fast_tree=$loopmnt/tree
        note "tree also on $loopdev (loop ext4, marked non-rotational)"
    fi
fi
can_drop=
if [ -n "$fast_tree" ] && [ -w /proc/sys/vm/drop_caches ] && (echo 3 >/proc/sys/vm/drop_caches) 2>/dev/null; then
    can_drop=1
fi

note "timing scan ..."
if [ -n "$fast_tree" ]; then
    # Each scan writes a fresh catalogue: remove it before every run.
    fast_cmds=("$cli scan $fast_tree -o $work/scan.cat --name Bench" "find $fast_tree -printf '%s %T@ %p\n'")
    if have fdfind; then fast_cmds+=("fdfind -HI --one-file-system . $fast_tree"); else note "fdfind not found: skipped"; fi
    timeit --prepare "rm -f $work/scan.cat" scan_warm "${fast_cmds[@]}"
    if [ -n "$can_drop" ]; then
        timeit --prepare "rm -f $work/scan.cat; sync; echo 3 > /proc/sys/vm/drop_caches" scan_cold "${fast_cmds[@]}"
    else
        note "cold scan not timed: the page cache cannot be dropped here (needs root)"
    fi
else
    note "no non-rotational file system for the tree (the loop mount needs root): the threaded scan is not timed"
fi
if [ "$(rotational "$work")" != 0 ]; then
    timeit --prepare "rm -f $work/scan.cat" scan_one \
        "$cli scan $tree -o $work/scan.cat --name Bench" "find $tree -printf '%s %T@ %p\n'"
fi

note "timing search ..."
# Every hit is printed into a pipe by both, so each case times reading and
# writing alike; "_" is in every file name.
timeit search_few "$cli search $big index_99" "grep -i index_99 $big"
timeit search_some "$cli search $big readme" "grep -i readme $big" "grep -ci readme $big"
timeit search_many "$cli search $big _" "grep -i _ $big"
# The 10 000 000-record catalogue, read from the page cache: few hits against
# ripgrep, 900 000 hits against grep, and the time until the first line of a
# search whose first hit is in the first disc (first_hit.sh reads that line
# and ends the search) against the whole search.
cat "$huge" >/dev/null
cat >"$work/first_hit.sh" <<'SH'
exec 3< <("$@")
read -r line <&3
kill $! 2>/dev/null
exit 0
SH
if have rg; then timeit huge_few "$cli search $huge index_99" "rg -F -i index_99 $huge"; else note "rg not found: skipped"; fi
timeit huge_many "$cli search $huge readme" "grep -F -i readme $huge"
timeit huge_first "bash $work/first_hit.sh $cli search $huge readme_0." "$cli search $huge readme_0."
# The same pair with the whole search read by the same kind of script, so
# that both pay for its start; and again with the file's pages dropped from
# the cache before each run (posix_fadvise, no root needed).
cat >"$work/all_hits.sh" <<'SH'
exec 3< <("$@")
cat <&3 >/dev/null
exit 0
SH
timeit huge_first_read "bash $work/first_hit.sh $cli search $huge readme_0." \
    "bash $work/all_hits.sh $cli search $huge readme_0."
drop="python3 -c 'import os, sys; fd = os.open(sys.argv[1], os.O_RDONLY); os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)' $huge"
timeit --prepare "$drop" huge_first_cold "bash $work/first_hit.sh $cli search $huge readme_0." \
    "bash $work/all_hits.sh $cli search $huge readme_0."
cat "$huge" >/dev/null

note "timing adding a disc ..."
# The fresh copy is synced first, so neither command pays for writing it back;
# each writes a new file of the catalogue's size and waits until it is on disc.
timeit --prepare "cp $huge $work/add.cat && rm -f $work/copy.cat && sync" add \
    "$cli scan $work/one -o $work/add.cat --name Added" "cp $huge $work/copy.cat && sync $work/copy.cat"
timeit --prepare "cp $huge $work/add.cat && cp $huge $work/copy.cat && sync" add_over \
    "$cli scan $work/one -o $work/add.cat --name Added" "cp $huge $work/copy.cat && sync $work/copy.cat"
rm -f "$work/add.cat" "$work/copy.cat"

peak=
if [ -x /usr/bin/time ]; then
    cp "$big" "$work/add.cat"
    peak=$(/usr/bin/time -f %M "$cli" scan "$work/one" -o "$work/add.cat" --name Added 2>&1 >/dev/null | tail -1)
else
    note "/usr/bin/time not found: peak memory not measured"
fi

echo
echo "results (mean wall time)"
for kind in warm cold; do
    [ -n "$(mean "scan_$kind#1")" ] || continue
    if have fdfind; then ratio "scan $kind vs fdfind" "$(mean "scan_$kind#1")" "$(mean "scan_$kind#3")" 1.0; fi
    ratio "scan $kind vs find" "$(mean "scan_$kind#1")" "$(mean "scan_$kind#2")" 0.5
done
if [ -n "$(mean scan_one#1)" ]; then
    ratio "scan, one thread, vs find" "$(mean scan_one#1)" "$(mean scan_one#2)" 1.2
fi
ratio "search, 110 hits vs grep -i" "$(mean search_few#1)" "$(mean search_few#2)" 1.2
ratio "search, 90k hits vs grep -i" "$(mean search_some#1)" "$(mean search_some#2)" 1.2
ratio "search, 910k hits vs grep -i" "$(mean search_many#1)" "$(mean search_many#2)" 1.2
ratio "search, 90k hits vs grep -ci" "$(mean search_some#1)" "$(mean search_some#3)" 2.0
if have rg; then ratio "search 10M, 1100 hits vs rg" "$(mean huge_few#1)" "$(mean huge_few#2)" 1.3; fi
ratio "search 10M, 900k vs grep -F" "$(mean huge_many#1)" "$(mean huge_many#2)" 1.0
ratio "search 10M, first hit vs all" "$(mean huge_first#1)" "$(mean huge_first#2)" 0.05
ratio "  both read by a script" "$(mean huge_first_read#1)" "$(mean huge_first_read#2)" 0.05
ratio "  from a cold cache" "$(mean huge_first_cold#1)" "$(mean huge_first_cold#2)" 0.05
ratio "add a disc 10M vs cp + sync" "$(mean add#1)" "$(mean add#2)" 1.2
ratio "add 10M vs cp over a copy" "$(mean add_over#1)" "$(mean add_over#2)" 1.2
if [ -n "$peak" ]; then
    awk -v p="$peak" -v s="$size" 'BEGIN { r = p * 1024 / s; printf "%-28s %8.1f MB vs %8.1f MB file  ratio %5.2f  target < 3.0  %s\n", "peak memory of add", p / 1024, s / 1048576, r, (r < 3 ? "met" : "MISSED") }'
fi
