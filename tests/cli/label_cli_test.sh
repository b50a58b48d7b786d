#!/usr/bin/env bash
# End-to-end check of `tembroline-cli label`: a scanned folder printed to PDF as
# booklet and inlay, with the sheet counts, orientations, texts per sheet and
# the failures a user can run into.
# usage: label_cli_test.sh path/to/tembroline-cli
set -uo pipefail
cli=${1:?usage: label_cli_test.sh path/to/tembroline-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/tembroline"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

pages() {
    if command -v pdfinfo >/dev/null; then
        pdfinfo "$1" | awk '/^Pages:/ {print $2}'
    else
        grep -a -c '^/Type /Page$' "$1"
    fi
}

# Page size in points as "W x H", or "?" without pdfinfo.
page_size() {
    if command -v pdfinfo >/dev/null; then
        pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 x \2/p'
    else
        echo "?"
    fi
}

text_of_page() { pdftotext -f "$2" -l "$2" "$1" - 2>/dev/null; }

expect_exit() {
    local want=$1 what=$2
    shift 2
    "$cli" "$@" >"$work/out.txt" 2>"$work/err.txt"
    local got=$?
    [ "$got" -eq "$want" ] || fail "$what: exit $got, expected $want ($(cat "$work/err.txt"))"
}

# A small disc and a large one, with the label texts set as the defaults the
# scanner copies into each disc.
mkdir -p "$work/small/Docs" "$work/large"
echo a >"$work/small/Docs/Readme.txt"
echo b >"$work/small/Setup.exe"
for d in $(seq 1 12); do
    mkdir -p "$work/large/Folder $d/Inner"
    for f in $(seq 1 25); do echo x >"$work/large/Folder $d/file_${d}_$f.txt"; done
    echo y >"$work/large/Folder $d/Inner/deep_$d.doc"
done
cat >"$XDG_CONFIG_HOME/tembroline/ZINDO.INI" <<'EOF'
[BOOKLET]
Titel=Booklet Title
Titel2=Second Title
Fusszeile=Booklet Footer
Spalten=3
Dateien=*.*
Tiefe=5
Linien=1
[INLAY]
Titel=Inlay Title
Titel2=SPINE WORDS
Fusszeile=Inlay Footer
Spalten=2
Dateien=*.*
Tiefe=5
Linien=1
EOF
cat="$work/discs.cat"
"$cli" scan "$work/small" -o "$cat" --name "Kleine Müll-Disc" >/dev/null 2>&1 || fail "scan of the small disc"
"$cli" scan "$work/large" -o "$cat" --name "Large" >/dev/null 2>&1 || fail "scan of the large disc"

# A booklet that fits on one sheet: double-sided, so landscape.
expect_exit 0 "small booklet" label "$cat" "Kleine Müll-Disc" --booklet -o "$work/small.pdf"
[ "$(pages "$work/small.pdf")" = 1 ] || fail "small booklet has $(pages "$work/small.pdf") sheets"
size=$(page_size "$work/small.pdf")
[ "$size" = "?" ] || [ "$size" = "842 x 595" ] || fail "double-sided booklet page is $size"

# The large booklet needs several sheets; every one carries the footer, only
# the first the titles.
expect_exit 0 "large booklet" label "$cat" Large --booklet -o "$work/large.pdf"
n=$(pages "$work/large.pdf")
[ "$n" -ge 2 ] || fail "large booklet has $n sheets"
grep -q "$n sheets" "$work/out.txt" || fail "report names $n sheets: $(cat "$work/out.txt")"

# An inlay is portrait with its spine text and footer on every sheet.
expect_exit 0 "large inlay" label "$cat" Large --inlay -o "$work/inlay.pdf"
n=$(pages "$work/inlay.pdf")
[ "$n" -ge 3 ] || fail "large inlay has $n sheets"
size=$(page_size "$work/inlay.pdf")
[ "$size" = "?" ] || [ "$size" = "595 x 842" ] || fail "inlay page is $size"

if command -v pdftotext >/dev/null; then
    for p in $(seq 1 "$n"); do
        text=$(text_of_page "$work/inlay.pdf" "$p")
        grep -q "Inlay Footer" <<<"$text" || fail "inlay sheet $p lacks the footer"
        [ "$(grep -c "SPINE WORDS" <<<"$text")" -ge 2 ] || fail "inlay sheet $p lacks a spine text"
        if [ "$p" = 1 ]; then
            grep -q "Inlay Title" <<<"$text" || fail "inlay sheet 1 lacks the title"
        else
            grep -q "Inlay Title" <<<"$text" && fail "inlay sheet $p repeats the title"
        fi
    done
    text=$(pdftotext "$work/large.pdf" - 2>/dev/null)
    grep -q "deep_7.doc" <<<"$text" || fail "the booklet lacks a file three levels down"
    grep -q "Second Title" <<<"$(text_of_page "$work/large.pdf" 1)" || fail "booklet sheet 1 lacks Titel2"

    # Overrides of the design window's boxes.
    expect_exit 0 "directories only" label "$cat" Large --booklet --filter "<directories only>" -o "$work/dirs.pdf"
    text=$(pdftotext "$work/dirs.pdf" - 2>/dev/null)
    grep -q "Folder 12" <<<"$text" || fail "directories-only listing lacks a folder"
    grep -q "file_" <<<"$text" && fail "directories-only listing shows files"
    expect_exit 0 "one level" label "$cat" Large --booklet --levels 1 -o "$work/level1.pdf"
    text=$(pdftotext "$work/level1.pdf" - 2>/dev/null)
    grep -q "Folder 3" <<<"$text" || fail "level 1 lacks the top folders"
    grep -q "file_3_1.txt" <<<"$text" && fail "level 1 shows the content of a folder"
    [ "$(pages "$work/level1.pdf")" = 1 ] || fail "level 1 listing takes more than one sheet"

    # A filter the user typed, which no entry of the box begins, is printed as
    # typed (the window shows it so), and so are columns outside the list.
    sed -e 's/^Dateien=.*/Dateien=*.doc/' -e 's/^Spalten=.*/Spalten=12/' \
        "$XDG_CONFIG_HOME/tembroline/ZINDO.INI" >"$work/typed.ini"
    XDG_CONFIG_HOME=$work/typedconfig
    mkdir -p "$XDG_CONFIG_HOME/tembroline"
    cp "$work/typed.ini" "$XDG_CONFIG_HOME/tembroline/ZINDO.INI"
    "$cli" scan "$work/large" -o "$work/typed.cat" --name Typed >/dev/null 2>&1 || fail "scan with a typed filter"
    expect_exit 0 "typed filter" label "$work/typed.cat" Typed --booklet -o "$work/typed.pdf"
    text=$(pdftotext "$work/typed.pdf" - 2>/dev/null)
    grep -q "deep_7.doc" <<<"$text" || fail "a typed *.doc filter lacks the .doc files"
    grep -q "file_" <<<"$text" && fail "a typed *.doc filter shows other files"
    XDG_CONFIG_HOME=$work/config
else
    echo "note: pdftotext missing, the texts of the sheets are not checked"
fi

# The sheet settings decide the orientation: a single-panel booklet is portrait.
printf '[ZINDO]\nBookletTwoPages=0\n' >>"$XDG_CONFIG_HOME/tembroline/ZINDO.INI"
expect_exit 0 "single-panel booklet" label "$cat" Large --booklet -o "$work/single.pdf"
size=$(page_size "$work/single.pdf")
[ "$size" = "?" ] || [ "$size" = "595 x 842" ] || fail "single-panel booklet page is $size"

# A name longer than a disc name is found by the name scan --name stored.
long_name=Abcdefghijklmnopqrstuvwxyz0123456789
"$cli" scan "$work/small" -o "$cat" --name "$long_name" >/dev/null 2>&1 || fail "scan with a long name"
expect_exit 0 "long disc name" label "$cat" "$long_name" --inlay -o "$work/long.pdf"

# What the user can get wrong.
expect_exit 1 "unknown disc" label "$cat" "No Such Disc" --inlay -o "$work/x.pdf"
grep -q "No Such Disc" "$work/err.txt" || fail "unknown disc message: $(cat "$work/err.txt")"
[ -e "$work/x.pdf" ] && fail "a PDF was written for an unknown disc"
expect_exit 1 "unreadable catalogue" label "$work/missing.cat" Large --inlay -o "$work/x.pdf"
expect_exit 1 "unwritable output" label "$cat" Large --inlay -o "$work/no/such/dir/x.pdf"
grep -q "cannot write" "$work/err.txt" || fail "unwritable output message: $(cat "$work/err.txt")"
expect_exit 2 "no kind" label "$cat" Large -o "$work/x.pdf"
expect_exit 2 "both kinds" label "$cat" Large --booklet --inlay -o "$work/x.pdf"
expect_exit 2 "no output" label "$cat" Large --inlay
expect_exit 2 "unknown option" label "$cat" Large --inlay --colour -o "$work/x.pdf"
expect_exit 2 "missing value" label "$cat" Large --inlay -o "$work/x.pdf" --levels

# A PDF that cannot be written whole fails with the reason and leaves the old
# file as it was: past a file size limit, and on a full file system.
cp "$work/large.pdf" "$work/kept.pdf"
cp "$work/kept.pdf" "$work/kept.before"
limit=$(($(stat -c %s "$work/large.pdf") / 2048))
(trap '' XFSZ; ulimit -f "$limit"; "$cli" label "$cat" Large --booklet --offset2 -o "$work/kept.pdf") \
    >/dev/null 2>"$work/err.txt"
rc=$?
[ "$rc" -eq 1 ] || fail "a PDF past the size limit exited $rc"
grep -q "cannot write $work/kept.pdf: " "$work/err.txt" || fail "size limit message: $(cat "$work/err.txt")"
cmp -s "$work/kept.pdf" "$work/kept.before" || fail "the old PDF was changed by a failed write"
mkdir "$work/full"
cp "$work/kept.before" "$work/full/kept.pdf"
if CLI=$cli CAT=$cat FULL=$work/full unshare -m sh -c \
    'mount -t tmpfs -o size=$(($(stat -c %s "$FULL/kept.pdf") / 2048 + 4))k tmpfs "$FULL" 2>/dev/null || exit 77
     echo old >"$FULL/kept.pdf"
     "$CLI" label "$CAT" Large --booklet --offset2 -o "$FULL/kept.pdf" >/dev/null 2>"$FULL/../err.txt"
     rc=$?; [ "$(cat "$FULL/kept.pdf")" = old ] || rc=99; exit $rc' 2>/dev/null; then
    fail "a PDF onto a full file system reported success"
else
    rc=$?
    if [ "$rc" -ne 77 ]; then
        [ "$rc" -eq 1 ] || fail "a PDF onto a full file system exited $rc (99: the old file was changed)"
        grep -q "No space left on device" "$work/err.txt" || fail "full disc message: $(cat "$work/err.txt")"
    else
        echo "note: no mount namespace, the full file system is not checked"
    fi
fi
ls -A "$work" | grep -q '^\.tembroline-' && fail "a temporary file was left behind"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "label command: all checks passed"
