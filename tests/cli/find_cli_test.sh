#!/usr/bin/env bash
# tembroline-cli find: its output, order and exit codes over two catalogues.
# Usage: tests/cli/find_cli_test.sh path/to/tembroline-cli
set -u
cli=${1:?usage: find_cli_test.sh path/to/tembroline-cli}
work=$(mktemp -d "${TMPDIR:-/tmp}/tembroline-find-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
export LC_ALL=C.UTF-8
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$work/a/Music/Rock" "$work/b/old"
head -c 3000 /dev/zero >"$work/a/Music/Rock/Song One.mp3"
: >"$work/a/Music/cover.JPG"
head -c 2000000 /dev/zero >"$work/a/big.iso"
printf 'x' >"$work/b/old/song.flac"
: >"$work/b/tab$(printf '\t')name.mp3"
touch -d 2003-01-15T12:00:00 "$work/a/Music/Rock/Song One.mp3" "$work/a/big.iso"
touch -d 2001-06-01T12:00:00 "$work/a/Music/cover.JPG" "$work/b/old/song.flac" "$work/b/tab"*
"$cli" scan "$work/a" -o "$work/first.cat" --name "Disc A" >/dev/null 2>&1 || fail "scan a"
"$cli" scan "$work/b" -o "$work/second.cat" --name "Disc B" >/dev/null 2>&1 || fail "scan b"
cats=("$work/first.cat" "$work/second.cat")
f=$work/first.cat
s=$work/second.cat
t=$'\t'

# check QUERY EXPECTED_RC EXPECTED_OUTPUT [ARGS...]
check() {
    local query=$1 want=$2 expected=$3
    shift 3
    local out rc
    out=$("$cli" find "$query" "${cats[@]}" "$@" 2>"$work/err")
    rc=$?
    [ "$rc" -eq "$want" ] || fail "find '$query' exited $rc, expected $want ($(cat "$work/err"))"
    [ "$out" == "$expected" ] || fail "find '$query': got
$out
expected
$expected"
}

check song 0 "Song One.mp3$t/Music/Rock${t}Disc A$t$f${t}3KB${t}15.01.2003
song.flac$t/old${t}Disc B$t$s${t}1KB${t}01.06.2001"
check 'ext:mp3' 0 "Song One.mp3$t/Music/Rock${t}Disc A$t$f${t}3KB${t}15.01.2003
tab\\tname.mp3$t/${t}Disc B$t$s${t}1KB${t}01.06.2001"
check 'size:>1M' 0 "big.iso$t/${t}Disc A$t$f${t}1954KB${t}15.01.2003"
check 'dir: o' 0 "Rock$t/Music${t}Disc A$t$f$t$t
old$t/${t}Disc B$t$s$t$t"
check '*.jpg date:2001' 0 "cover.JPG$t/Music${t}Disc A$t$f${t}1KB${t}01.06.2001"
check 'path:rock -"one"' 1 ""
check 'o' 0 "Rock$t/Music${t}Disc A$t$f$t$t" --limit 1
check 'song "one' 2 ""
grep -q "The quotation mark at character 6 is not closed." "$work/err" || fail "no message for an open quote"
check 'regex:(' 2 ""
check 'size:huge' 2 ""

"$cli" find song "$work/missing.cat" >/dev/null 2>"$work/err"
[ $? -eq 1 ] && grep -q "cannot read catalog" "$work/err" || fail "a missing catalogue is not reported"
"$cli" find song >/dev/null 2>&1
[ $? -eq 2 ] || fail "find without a catalogue is no usage error"
"$cli" find song "$f" --limit 0 >/dev/null 2>&1
[ $? -eq 2 ] || fail "--limit 0 is no usage error"

[ "$failures" -eq 0 ] && echo "find CLI: all checks passed"
exit "$failures"
