#!/usr/bin/env bash
# The AppStream metainfo is valid, launches the installed desktop entry and
# carries the program's version among its releases.
# usage: metainfo_test.sh METAINFO DESKTOP_ENTRY VERSION
set -uo pipefail
metainfo=${1:?usage: metainfo_test.sh METAINFO DESKTOP_ENTRY VERSION}
desktop=${2:?}
version=${3:?}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" || fail "launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
grep -q "<mediatype>$(sed -n 's/^MimeType=\([^;]*\);.*/\1/p' "$desktop")</mediatype>" "$metainfo" || fail "mediatype"
[ "$failures" -eq 0 ] && echo "metainfo test passed"
exit $((failures > 0))
