#!/usr/bin/env bash
# Each man page formats without a warning from man or groff, and names every
# subcommand and option the program's usage prints.
# usage: man_test.sh MAN_DIR TEMBROLINE_CLI [TEMBROLINE]
set -uo pipefail
dir=${1:?usage: man_test.sh MAN_DIR TEMBROLINE_CLI [TEMBROLINE]}
cli=${2:?}
program=${3:-}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for page in "$dir"/tembroline.1 "$dir"/tembroline-cli.1; do
    [ -f "$page" ] || { fail "$page missing"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ $? -eq 0 ] || fail "man failed on $page"
    [ -z "$warnings" ] || fail "$page: $warnings"
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES EXAMPLES; do
        grep -q "^\.SH \"\?$section" "$page" || fail "$page has no $section"
    done
done

# Every option of a usage text appears in its page.
options_of() { grep -o -E -- '-(-[a-z0-9]+|[a-z])\b' | sort -u; }
rendered() { LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$1" 2>/dev/null | col -b; }
cli_page=$(rendered "$dir/tembroline-cli.1")
usage=$(LANGUAGE= LANG=C LC_ALL=C "$cli" --help)
for command in $(echo "$usage" | sed -n 's/^ *tembroline-cli \([a-z]*\).*/\1/p'); do
    grep -q "tembroline-cli $command" <<<"$cli_page" || fail "tembroline-cli(1) lacks $command"
done
for option in $(echo "$usage" | options_of); do
    grep -q -e "$option" <<<"$cli_page" || fail "tembroline-cli(1) lacks $option"
done
if [ -n "$program" ]; then
    page=$(rendered "$dir/tembroline.1")
    for option in $(LANGUAGE= LANG=C LC_ALL=C QT_QPA_PLATFORM=offscreen "$program" --help | options_of); do
        grep -q -e "$option" <<<"$page" || fail "tembroline(1) lacks $option"
    done
fi

[ "$failures" -eq 0 ] && echo "man page test passed"
exit $((failures > 0))
