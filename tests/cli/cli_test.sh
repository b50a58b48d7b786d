#!/usr/bin/env bash
# End-to-end test of tembroline-cli scan, list and search.
# Usage: tests/cli/cli_test.sh path/to/tembroline-cli
set -u
cli=${1:?usage: cli_test.sh path/to/tembroline-cli}
work=$(mktemp -d "${TMPDIR:-/tmp}/tembroline-cli-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
export LC_ALL=C.UTF-8
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run EXPECTED_RC ARGS...: runs the command, keeps stdout/stderr in $out/$err.
run() {
    local want=$1
    shift
    "$cli" "$@" >"$work/out" 2>"$work/err"
    local rc=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    [ "$rc" -eq "$want" ] || fail "tembroline-cli $* exited $rc, expected $want (stderr: $err)"
}

expect_eq() {  # what actual expected
    [ "$2" == "$3" ] || fail "$1: got
$2
expected
$3"
}

tab=$'\t'
disc=$work/disc
mkdir -p "$disc/docs/sub" "$disc/Recycled"
echo hello >"$disc/README.TXT"
head -c 5000 /dev/zero >"$disc/docs/NOTES.DOC"
: >"$disc/docs/sub/x.doc"
: >"$disc/Manual.txt"
: >"$disc/Übung.TXT"
: >"$disc/Recycled/gone.doc"
touch -d '2001-02-03 04:05:06' "$disc/README.TXT" "$disc/docs/NOTES.DOC" "$disc/docs/sub/x.doc" "$disc/Manual.txt"
cat="$work/test.cat"
today=$(date +%Y%m%d)

# Usage errors.
run 2
run 2 scan "$disc"
run 2 scan "$disc" -o "$cat" --bogus
run 2 scan -o "$cat"
run 2 list
run 2 search "$cat"
run 2 search "$cat" text --what
[ -e "$cat" ] && fail "a usage error created the catalogue"

# An empty name: no disc, no file.
run 1 scan "$disc" -o "$cat" --name ''
expect_eq "empty name message" "$err" "Please enter a name for the disc !"
[ -e "$cat" ] && fail "the catalogue was created without a name"

# A folder without a volume label and no --name is named after itself (an
# all-uppercase name in the case rule of labels); Used of a folder inside a
# file system is the size of the files read (RECYCLED is not read).
cp -r "$disc" "$work/MY_DISC"
run 0 scan "$work/MY_DISC" -o "$work/proposed.cat"
run 0 list "$work/proposed.cat"
expect_eq "proposed name and used" "$(cut -f1,4 <<<"$out")" "My_disc${tab}5006"

# The label settings of a new disc are the defaults of the settings file.
mkdir -p "$XDG_CONFIG_HOME/tembroline"
printf '[BOOKLET]\r\nTitel=Booklet default\r\n[INLAY]\r\nTitel=Inlay default\r\n' \
    >"$XDG_CONFIG_HOME/tembroline/ZINDO.INI"
run 0 scan "$disc" -o "$cat" --name 'Disc Ü' --description 'Äpfel'
expect_eq "scan output" "$out$err" ""
format_title() {  # KIND: the key and value lines after the disc's format section line
    grep -a -A2 "^$1"$'_FORMAT_Disc \xdc\r$' "$cat" | tr -d '\r' | tail -n +2 | paste -sd '|'
}
expect_eq "booklet defaults" "$(format_title BOOKLET)" "Titel|Booklet default"
expect_eq "inlay defaults" "$(format_title INLAY)" "Titel|Inlay default"
[ -s "$cat" ] || fail "no catalogue written"
# Stored texts are CP1252: Ü is the single byte 0xDC, Ä 0xC4.
head -c 100 "$cat" | grep -q $'Disc \xdc\x01\xc4pfel\x01' || fail "name and description are not CP1252"
grep -q $'^0\x010\x01Readme.txt\x011\x0120010203\x01040506\x01\r$' "$cat" || fail "README.TXT record"
grep -qi 'gone.doc' "$cat" && fail "RECYCLED was read"

cp "$cat" "$work/before.cat"
run 1 scan "$disc" -o "$cat" --name 'Disc Ü'
expect_eq "duplicate name message" "$err" "This name already exists !"
cmp -s "$cat" "$work/before.cat" || fail "a refused scan changed the catalogue"

mkdir "$work/second"
: >"$work/second/readme.1st"
run 0 scan "$work/second" -o "$cat" --name Second

# A disc image is read as a disc: named after its label, Used the image's
# data, Free 0, the same entries as the folder it was made from.
if command -v xorriso >/dev/null; then
    xorriso -as mkisofs -R -J -V 'Image Disc' -o "$work/disc.iso" "$work/second" >/dev/null 2>&1
    run 0 scan "$work/disc.iso" -o "$work/image.cat"
    run 0 list "$work/image.cat"
    expect_eq "image disc" "$(cut -f1,4,5,6 <<<"$out")" "Image Disc${tab}$(stat -c %s "$work/disc.iso")${tab}0${tab}1"
    printf 'not an image' >"$work/fake.iso"
    run 1 scan "$work/fake.iso" -o "$work/image.cat" --name Fake
    expect_eq "not an image" "$err" "tembroline-cli: cannot read disc image '$work/fake.iso': it is no ISO 9660 or UDF image"
fi

# update reads a disc again: name, description and labels stay, the changes
# are printed, an unchanged disc leaves the file as it was.
cp -r "$work/second" "$work/again"
run 0 scan "$work/again" -o "$work/update.cat" --name Again --description 'Kept text'
cp "$work/update.cat" "$work/update-before.cat"
run 0 update "$work/update.cat" Again "$work/again"
expect_eq "update without changes" "$out" "No changes"
cmp -s "$work/update.cat" "$work/update-before.cat" || fail "an update without changes rewrote the catalogue"
echo more >"$work/again/added.txt"
rm "$work/again/readme.1st"
run 0 update "$work/update.cat" Again "$work/again"
expect_eq "update summary" "$out" "1 file added, 1 removed, 0 changed
/added.txt
/readme.1st"
run 0 list "$work/update.cat"
expect_eq "updated disc" "$(cut -f1,2,4,6 <<<"$out")" "Again${tab}Kept text${tab}5${tab}1"
run 1 update "$work/update.cat" Nothing "$work/again"
expect_eq "unknown disc" "$err" "tembroline-cli: no disc named 'Nothing' in $work/update.cat"
run 2 update "$work/update.cat" Again

# --archives: an archive is recorded as a folder of its entries, seen by
# search; one that cannot be listed stays a file and stderr says why. An
# update follows the same choice.
if command -v zip >/dev/null; then
    mkdir -p "$work/arch/in/sub" "$work/arch/disc"
    echo inside >"$work/arch/in/inner.txt"
    echo deeper >"$work/arch/in/sub/deep.txt"
    (cd "$work/arch/in" && zip -qr "$work/arch/disc/Pack.zip" . && zip -q -P pw "$work/arch/disc/locked.zip" inner.txt)
    run 0 scan "$work/arch/disc" -o "$work/arch.cat" --name Arch --archives
    expect_eq "archive note" "$err" "tembroline-cli: the archive /locked.zip was recorded as a file: it is encrypted"
    run 0 search "$work/arch.cat" deep
    expect_eq "search inside an archive" "$(sed -n 1p <<<"$out")" "Arch${tab}deep.txt${tab}/pack.zip/sub"
    run 0 update "$work/arch.cat" Arch "$work/arch/disc" --archives
    expect_eq "update with archives" "$out" "No changes"
    run 0 update "$work/arch.cat" Arch "$work/arch/disc"
    expect_eq "update without archives" "$out" "1 file added, 2 removed, 0 changed
/Pack.zip
/Pack.zip/sub/deep.txt
/Pack.zip/inner.txt"
    expect_eq "no note without archives" "$err" ""
fi

run 0 list "$cat"
first=$(echo "$out" | sed -n 1p)
second=$(echo "$out" | sed -n 2p)
expect_eq "list line count" "$(echo "$out" | wc -l)" "2"
# Fields: name, description, date, used, free, entry records.
fields() { awk -F'\t' '{ print NF "|" $1 "|" $2 "|" $3 "|" $6 }' <<<"$1"; }
expect_eq "first disc" "$(fields "$first")" "6|Disc Ü|Äpfel|$today|7"
expect_eq "second disc" "$(fields "$second")" "6|Second||$today|1"
awk -F'\t' '$4 !~ /^[0-9]+$/ || $5 !~ /^[0-9]+$/ { exit 1 }' <<<"$out" || fail "used/free not numeric: $out"

run 0 search "$cat" READ
expect_eq "search files" "$out" "Disc Ü${tab}readme.txt${tab}
Second${tab}readme.1st${tab}
2 entries found"
run 0 search "$cat" doc --files --dirs
expect_eq "search files and dirs" "$out" "Disc Ü${tab}${tab}/docs
Disc Ü${tab}x.doc${tab}/docs/sub
Disc Ü${tab}notes.doc${tab}/docs
3 entries found"
run 0 search "$cat" SUB --dirs
expect_eq "search dirs" "$out" "Disc Ü${tab}${tab}/docs/sub
1 entries found"
# Every letter folds: ÜB and üb both find Übung.
run 0 search "$cat" ÜB
expect_eq "search non-ASCII" "$out" "Disc Ü${tab}Übung.txt${tab}
1 entries found"
run 0 search "$cat" üb
expect_eq "search non-ASCII lower" "$out" "Disc Ü${tab}Übung.txt${tab}
1 entries found"
run 0 search "$cat" nothing-like-it
expect_eq "no hits" "$out" "0 entries found"

# A reader that stops early (head) ends the search quietly, as a closed pipe
# ends any writer: by SIGPIPE, also where the signal is ignored, which would
# otherwise make the write fail with EPIPE. The output is far beyond a pipe's
# buffer, so writes meet the closed pipe.
many=$work/many.cat
{
    printf 'Tembroline1.1\r\nMany\001x\r\nEndOfSection\r\n'
    awk 'BEGIN { for (i = 0; i < 20000; i++) printf "0\0010\001hit_%d.txt\0011\00120240101\001120000\001A\r\n", i }'
    printf 'EndOfSection\r\n'
} >"$many"
for ignored in no yes; do
    if [ $ignored = yes ]; then
        first=$(trap '' PIPE; "$cli" search "$many" hit 2>"$work/err" | head -n 1; echo "${PIPESTATUS[0]}")
    else
        first=$("$cli" search "$many" hit 2>"$work/err" | head -n 1; echo "${PIPESTATUS[0]}")
    fi
    expect_eq "first line and exit status, SIGPIPE ignored: $ignored" "$first" "Many${tab}hit_0.txt${tab}
141"
    [ -s "$work/err" ] && fail "a closed pipe was reported (SIGPIPE ignored: $ignored): $(cat "$work/err")"
done

# Stored names are written with their control characters escaped, so that
# they can neither shift a column nor reach the terminal. Each case: the bytes
# of a stored file name (printf format) and its output.
escape_cases=(
    'q\ttab|q\ttab'
    'q\033]0;title\007|q\x1b]0;title\x07'
    'q\033[2j|q\x1b[2j'
    'q\\b|q\\b'
    'q\177del|q\x7fdel'
    'q\rcr|q\x0dcr'
    'q\235c1|q\x9dc1'
    'q\351t\200|qét€'
    'q_long_name_with_a_tab_\there_and_more_than_sixteen_bytes|q_long_name_with_a_tab_\there_and_more_than_sixteen_bytes'
    'q_more_than_sixteen_bytes_then\033|q_more_than_sixteen_bytes_then\x1b'
)
esc=$work/escapes.cat
{
    printf 'Tembroline1.1\r\n'
    printf 'tab\there\001esc\033[2J back\\slash\00120240101\0011\0012\001no_id\r\n'
    printf 'EndOfSection\r\n'
    for case in "${escape_cases[@]}"; do printf "0\0010\001${case%%|*}\0011\00120240101\001120000\001A\r\n"; done
    printf 'EndOfSection\r\n'
} >"$esc"
run 0 list "$esc"
expect_eq "list escapes" "$out" 'tab\there	esc\x1b[2J back\\slash	20240101	1	2	'"${#escape_cases[@]}"
run 0 search "$esc" q
expected=
for case in "${escape_cases[@]}"; do expected+="tab\\there${tab}${case#*|}${tab}"$'\n'; done
expect_eq "search escapes" "$out" "${expected}${#escape_cases[@]} entries found"

# The progress line of a scan on a terminal escapes the folder name too.
if command -v script >/dev/null; then
    evil=$work/$'evil\033]0;pwned\007'
    mkdir -p "$evil"
    : >"$evil/f"
    # The typescript's header holds the command: the names go in through the environment.
    CLI=$cli EVIL=$evil OUT=$work/evil.cat SHELL=/bin/sh \
        script -qec '"$CLI" scan "$EVIL" -o "$OUT" --name Evil' "$work/typescript" >/dev/null 2>&1
    grep -aq $'\033]0;pwned' "$work/typescript" && fail "the progress line wrote a folder's escape sequence"
    grep -aqF 'evil\x1b]0;pwned\x07' "$work/typescript" || fail "the progress line does not show the escaped folder name"
else
    echo "script not found: progress line not checked"
fi

# Files that cannot be read or written.
run 1 list "$work/missing.cat"
[ -n "$err" ] || fail "no message for a missing catalogue"
# A huge file that is no catalogue is refused at once with the reason, by
# list and search alike, without reading it.
truncate -s 6G "$work/zeros.cat"
for command in list search; do
    args=("$work/zeros.cat")
    [ "$command" = search ] && args+=(x)
    timeout 20 "$cli" "$command" "${args[@]}" >"$work/out" 2>"$work/err"
    rc=$?
    [ "$rc" -eq 1 ] || fail "$command of a 6 GB file of zeros exited $rc, expected 1"
    grep -q "zeros.cat: it holds NUL bytes" "$work/err" || fail "$command of zeros: no reason ($(cat "$work/err"))"
done
rm -f "$work/zeros.cat"
# A catalogue whose good first block is followed by gigabytes (a hole here)
# is read without holding them: its peak memory stays far below its size.
{
    printf 'Tembroline1.1\r\nHead\x01d\x0119970101\x011\x010\x01no_id\r\nEndOfSection\r\n'
    for i in $(seq 1 3000); do printf '0\x010\x01file_%05d.txt\x011\x0119970101\x01120000\x01A\r\n' "$i"; done
} >"$work/tail.cat"
truncate -s 2G "$work/tail.cat"
peak=$(python3 -c '
import resource, subprocess, sys
done = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
print(done.returncode, done.stdout.decode(errors="replace").split("\t")[0],
      resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)' "$cli" list "$work/tail.cat")
read -r rc first mb <<<"$peak"
[ "$rc" -eq 0 ] || fail "list of a catalogue with a 2 GB tail exited $rc"
[ "$first" = Head ] || fail "list of a catalogue with a 2 GB tail printed \"$first\", not its disc"
[ "$mb" -lt 200 ] || fail "list of a catalogue with a 2 GB tail peaked at $mb MB"
rm -f "$work/tail.cat"
# The search names the file and the reason; a FIFO is refused, not waited for.
mkfifo "$work/fifo.cat"
for unreadable in "$work/missing.cat" "$work/fifo.cat"; do
    timeout 10 "$cli" search "$unreadable" x >"$work/out" 2>"$work/err"
    rc=$?
    err=$(cat "$work/err")
    [ "$rc" -eq 1 ] || fail "search of $unreadable exited $rc, expected 1"
    [[ "$err" == *"$unreadable:"?* ]] || fail "the search message does not name $unreadable and why: $err"
done
run 1 scan "$work/missing-dir" -o "$work/other.cat" --name X
[ -n "$err" ] || fail "no message for a missing folder"
[ -e "$work/other.cat" ] && fail "a failed scan wrote a catalogue"
run 1 scan "$work/missing-dir" -o "$work/other.cat"
[[ "$err" == *missing-dir* ]] || fail "a missing folder without --name is not named: $err"
run 1 scan "$disc" -o "$work/no/such/dir/x.cat" --name X
[ -n "$err" ] || fail "no message for an unwritable catalogue"

# A catalogue that is not well-formed is read but never saved over.
printf 'Tembroline1.1\rKept\x01d\x01\x01\x01\x01\rEndOfSection\r' >"$work/cr.cat"
printf 'Tembroline1.1\r\nNo end\x01d\x01\x01\x01\x01\r\n' >"$work/open.cat"
printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00' >"$work/photo.cat"
for damaged in cr open photo; do
    cp "$work/$damaged.cat" "$work/$damaged.before"
    run 1 scan "$disc" -o "$work/$damaged.cat" --name Added
    # A file with NUL bytes in its first block is no catalogue at all.
    reason="not a well-formed catalog"
    [ "$damaged" = photo ] && reason="it holds NUL bytes, so it is no catalogue"
    [[ "$err" == *"$work/$damaged.cat"*"$reason"* ]] || fail "$damaged: no reason given: $err"
    cmp -s "$work/$damaged.cat" "$work/$damaged.before" || fail "$damaged: the damaged catalogue was changed"
done

# Damage in the entry records, found while the disc is read, is reported
# before anything the scan would say after it; the file stays as it is.
printf 'Tembroline1.1\r\nOld\x01d\x01\x01\x01\x01\r\nEndOfSection\r\n0\x010\x01a\rb\x011\r\nEndOfSection\r\n' >"$work/body.cat"
cp "$work/body.cat" "$work/body.before"
for args in "$disc --name Added" "$disc --name Old" "$work/missing-dir --name Added"; do
    # shellcheck disable=SC2086
    run 1 scan $args -o "$work/body.cat"
    expect_eq "damaged records, scan $args" "$err" "tembroline-cli: $work/body.cat is not a well-formed catalog; it was left as it is (open it in the program and save it under a new name)"
    cmp -s "$work/body.cat" "$work/body.before" || fail "scan $args changed a damaged catalogue"
done
# Records with LF line ends are not copied but written again, with CR LF.
printf 'Tembroline1.1\nOld\x01d\x01\x01\x01\x01\nEndOfSection\n0\x010\x01a\x011\nEndOfSection\n' >"$work/lf.cat"
run 0 scan "$work/second" -o "$work/lf.cat" --name Added
run 0 list "$work/lf.cat"
[[ "$out" == *Old*Added* ]] || fail "the disc was not added to an LF catalogue: $out"
grep -q $'^0\x010\x01a\x011\r$' "$work/lf.cat" || fail "the LF record was not written again with CR LF"

# Only regular files are catalogues: a FIFO neither hangs a command nor turns into a file.
mkfifo "$work/fifo.cat"
for args in "list $work/fifo.cat" "search $work/fifo.cat x" "scan $disc -o $work/fifo.cat --name F"; do
    timeout 20 "$cli" $args >/dev/null 2>"$work/err"
    rc=$?
    [ "$rc" -eq 1 ] || fail "$args on a FIFO exited $rc"
    grep -q 'fifo.cat' "$work/err" || fail "$args on a FIFO: $(cat "$work/err")"
done
[ -p "$work/fifo.cat" ] || fail "the FIFO was replaced"
if [ "$(id -u)" -eq 0 ] && mknod "$work/null.cat" c 1 3 2>/dev/null; then
    run 1 scan "$disc" -o "$work/null.cat" --name N
    [ -c "$work/null.cat" ] || fail "scan -o turned a device node into a file"
fi

# A settings file that is no regular file: the defaults, and a message naming it.
ini=$XDG_CONFIG_HOME/tembroline/ZINDO.INI
mv "$ini" "$ini.kept"
mkfifo "$ini"
timeout 20 "$cli" scan "$work/second" -o "$work/fifo-settings.cat" --name S >/dev/null 2>"$work/err"
rc=$?
[ "$rc" -eq 0 ] || fail "scan with a FIFO as ZINDO.INI exited $rc"
grep -q "cannot read settings $ini: not a regular file" "$work/err" || fail "settings FIFO: $(cat "$work/err")"
rm "$ini"
mv "$ini.kept" "$ini"

# Concurrent scans into one catalogue keep every disc.
mkdir -p "$work/many"
for i in $(seq 1 3000); do : >"$work/many/f$i"; done
lost=0
for round in 1 2 3 4 5 6 7 8; do
    rm -f "$work/pair.cat"
    "$cli" scan "$work/many" -o "$work/pair.cat" --name "A$round" 2>"$work/err-a" &
    a=$!
    "$cli" scan "$work/many" -o "$work/pair.cat" --name "B$round" 2>"$work/err-b" &
    b=$!
    wait $a || fail "scan A of round $round failed: $(cat "$work/err-a")"
    wait $b || fail "scan B of round $round failed: $(cat "$work/err-b")"
    [ "$("$cli" list "$work/pair.cat" | wc -l)" -eq 2 ] || lost=$((lost + 1))
done
[ "$lost" -eq 0 ] || fail "$lost of 8 concurrent pairs lost a disc"
ls -A "$work" | grep -q '^\.tembroline-' && fail "a temporary file was left behind"

# A catalogue rewritten by a program that ignores the lock while a scan reads
# its folder: the scan refuses to save over it (exit 1) and leaves it as that
# program wrote it.
mkdir -p "$work/large"
for i in $(seq 1 30000); do : >"$work/large/f$i"; done
"$cli" scan "$work/many" -o "$work/raced.cat" --name First >/dev/null 2>&1 || fail "first scan of raced.cat"
"$cli" scan "$work/large" -o "$work/raced.cat" --name Second >/dev/null 2>"$work/err" &
scan=$!
held=0
for i in $(seq 1 2000); do
    if ! flock -n "$work/raced.cat" true; then held=1; break; fi
    sleep 0.001
done
sleep 0.01
kill -STOP $scan 2>/dev/null
if [ "$held" -eq 1 ] && ! flock -n "$work/raced.cat" true; then
    printf 'Tembroline1.1\r\nEndOfSection\r\n' >"$work/raced.cat.new"
    cat "$work/raced.cat.new" >"$work/raced.cat"  # in place, as an editor might
    kill -CONT $scan
    wait $scan
    rc=$?
    [ "$rc" -eq 1 ] || fail "a scan over a catalogue changed meanwhile exited $rc"
    grep -q "raced.cat was changed by another program while the folder was read; the disc was not added" \
        "$work/err" || fail "changed catalogue message: $(cat "$work/err")"
    cmp -s "$work/raced.cat" "$work/raced.cat.new" || fail "the changed catalogue was written over"
else
    kill -CONT $scan 2>/dev/null
    wait $scan
    echo "skipped: the scan ended before its lock was seen" >&2
fi

# Names in any script come back from the catalogue as they were; the file
# stays Windows-1252 with references for the characters it lacks.
world=$work/world
mkdir -p "$world/Музыка"
: >"$world/Музыка/Кино - Группа крови.mp3"
: >"$world/日本語.txt"
: >"$world/emoji 😀.png"
: >"$world/café.txt"
run 0 scan "$world" -o "$work/world.cat" --name 'Диск 日本' --description 'ΣΟΦΙΑ €'
run 0 list "$work/world.cat"
expect_eq "list any script" "$(cut -f1,2 <<<"$out")" "Диск 日本${tab}ΣΟΦΙΑ €"
run 0 search "$work/world.cat" кино
expect_eq "search any script" "$out" "Диск 日本${tab}Кино - Группа крови.mp3${tab}/Музыка
1 entries found"
run 0 search "$work/world.cat" 😀
expect_eq "search emoji" "$out" "Диск 日本${tab}emoji 😀.png${tab}
1 entries found"
run 0 search "$work/world.cat" МУЗЫКА --dirs
expect_eq "search folder any script" "$out" "Диск 日本${tab}${tab}/Музыка
1 entries found"
LC_ALL=C grep -q $'caf\xe9.txt' "$work/world.cat" || fail "é is not its Windows-1252 byte in the file"
grep -q '&#1050;&#1080;&#1085;&#1086; - ' "$work/world.cat" || fail "Кино is not written as references"
LC_ALL=C grep -q $'[\xc0-\xff][\x80-\xbf]' "$work/world.cat" && fail "the catalogue holds UTF-8 sequences"

# Kills at many points of a scan into a hard-linked catalogue (rewritten in
# place) leave the old file, the new one, or a torn one beside a complete copy
# of the new one in the user's data folder.
mkdir -p "$work/linked" "$work/emptydir"
awk 'BEGIN { printf "Tembroline1.1\r\nDisc A\001first\00120000101\0011000\0012000\001A1\r\nEndOfSection\r\n";
             for (i = 0; i < 300000; i++) printf "0\0010\001f%d.txt\0011\00120000101\001000000\001A\r\n", i;
             printf "EndOfSection\r\n" }' >"$work/linked/base.cat"
discs() { "$cli" list "$1" 2>/dev/null | wc -l; }
well_formed() {  # a scan accepts it as a catalogue it may save over
    cp "$1" "$work/linked/probe.cat" &&
        "$cli" scan "$work/emptydir" -o "$work/linked/probe.cat" --name Probe >/dev/null 2>&1
}
complete_new() { well_formed "$1" && [ "$(discs "$1")" -eq 2 ]; }
cp "$work/linked/base.cat" "$work/linked/a.cat"
ln -f "$work/linked/a.cat" "$work/linked/b.cat"
start=$(date +%s%N)
XDG_DATA_HOME=$work/data-full "$cli" scan "$disc" -o "$work/linked/a.cat" --name Added >/dev/null 2>&1 ||
    fail "scan into a hard-linked catalogue"
full=$((($(date +%s%N) - start) / 1000))  # microseconds
complete_new "$work/linked/b.cat" || fail "the other name of a hard-linked catalogue kept the old content"
[ -z "$(ls -A "$work/data-full/tembroline/recovery" 2>/dev/null)" ] || fail "a finished save left its copy"
torn=0 kept=0
for round in $(seq 1 34); do
    cp "$work/linked/base.cat" "$work/linked/a.cat"
    ln -f "$work/linked/a.cat" "$work/linked/b.cat"
    data=$work/data-$round
    XDG_DATA_HOME=$data "$cli" scan "$disc" -o "$work/linked/a.cat" --name Added >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v f="$full" -v r="$round" 'BEGIN { printf "%.6f", f * r / 30 / 1e6 }')"
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    cmp -s "$work/linked/a.cat" "$work/linked/base.cat" && continue
    complete_new "$work/linked/a.cat" && continue
    copy=$(ls "$data"/tembroline/recovery/*.copy 2>/dev/null | head -1)
    if [ -n "$copy" ] && complete_new "$copy"; then
        kept=$((kept + 1))
    else
        torn=$((torn + 1))
    fi
done
[ "$torn" -eq 0 ] || fail "$torn of 34 kills left a torn hard-linked catalogue without a complete copy"
echo "in-place kills: $kept of 34 left a torn file beside its complete copy" >&2

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "cli_test: all checks passed"
