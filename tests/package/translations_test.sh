#!/usr/bin/env bash
# The translation catalogues cover every marked text, each translation keeps
# its placeholders, tab and mnemonic, and tembroline-cli speaks the language
# while what it stores and prints as data is the same in every language.
# usage: translations_test.sh SOURCE_DIR TEMBROLINE_CLI -- LUPDATE_COMMAND...
set -uo pipefail
src=${1:?usage: translations_test.sh SOURCE_DIR TEMBROLINE_CLI -- LUPDATE_COMMAND...}
cli=${2:?}
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# lupdate over the sources finds nothing the catalogues lack.
cp "$src"/translations/*.ts "$work/"
(cd "$src" && "$@" -ts "$work"/*.ts >/dev/null 2>&1) || fail "lupdate failed"
for ts in "$work"/*.ts; do
    n=$(grep -c 'type="unfinished"' "$ts")
    [ "$n" -eq 0 ] || fail "$(basename "$ts"): $n texts without a translation (run the update_translations target)"
done

# Each translation keeps the source's placeholders, tabs, line ends and
# number of mnemonics.
python3 - "$src"/translations/*.ts <<'PY' || fail "translations differ from their sources"
import re, sys, xml.etree.ElementTree as ET
bad = 0
def shape(text):
    return (sorted(re.findall(r"%[sd1-9]", text)), text.count("\t"), text.count("\n"),
            len(re.findall(r"&[^&]", text.replace("&&", ""))))
for path in sys.argv[1:]:
    for message in ET.parse(path).getroot().iter("message"):
        source, translation = message.findtext("source"), message.findtext("translation") or ""
        if shape(source) != shape(translation):
            print("%s: %r -> %r" % (path, source, translation))
            bad += 1
sys.exit(bad > 0)
PY

# The command line in three languages.
mkdir -p "$work/disc/sub" && echo hello >"$work/disc/sub/a.txt" && echo notes >"$work/disc/notes.txt"
export XDG_CONFIG_HOME=$work/config
without_free() { sed 's/^\([^\x01]*\x01[^\x01]*\x01[^\x01]*\x01[^\x01]*\x01\)[0-9]*\(\x01[^\x01]*\)\r$/\1FREE\2\r/' "$1"; }
for lang in C en_US.UTF-8 de_DE.UTF-8; do
    run() { env -u LC_ALL -u LC_MESSAGES LANGUAGE= LANG=$lang "$cli" "$@"; }
    run scan "$work/disc" -o "$work/$lang.cat" --name Disc 2>/dev/null || fail "$lang: scan"
    run list "$work/$lang.cat" | cut -f1-4,6 >"$work/$lang.list"  # without the free space
    run search "$work/$lang.cat" a.txt >"$work/$lang.search"
    run search "$work/missing.cat" a.txt 2>"$work/$lang.err"
    echo $? >"$work/$lang.code"
    run list >/dev/null 2>&1
    echo $? >>"$work/$lang.code"
    without_free "$work/$lang.cat" >"$work/$lang.stored"
done
for kind in stored list search code; do
    for lang in en_US.UTF-8 de_DE.UTF-8; do
        cmp -s "$work/C.$kind" "$work/$lang.$kind" || fail "$kind differs in $lang"
    done
done
[ "$(cat "$work/C.code" | tr '\n' ' ')" = "1 2 " ] || fail "exit codes $(cat "$work/C.code")"
grep -q "^tembroline-cli: cannot read catalog" "$work/C.err" || fail "C: $(cat "$work/C.err")"
grep -q "^tembroline-cli: cannot read catalog" "$work/en_US.UTF-8.err" || fail "en: $(cat "$work/en_US.UTF-8.err")"
grep -q "^tembroline-cli: Katalog .* kann nicht gelesen werden" "$work/de_DE.UTF-8.err" || fail "de: $(cat "$work/de_DE.UTF-8.err")"
usage=$(env -u LC_ALL LANGUAGE=de LANG=en_US.UTF-8 "$cli" 2>&1)
grep -q '^Aufruf:' <<<"$usage" || fail "LANGUAGE does not come first: $usage"
usage=$(env -u LC_ALL LANGUAGE=de LANG=C "$cli" 2>&1)
grep -q '^usage:' <<<"$usage" || fail "the C locale is not kept: $usage"

[ "$failures" -eq 0 ] && echo "translations test passed"
exit $((failures > 0))
