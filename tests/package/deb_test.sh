#!/usr/bin/env bash
# Installs the Debian package into this machine, runs what it installed, and
# removes it again, checking that no file of it is left behind. Needs root;
# runs of it on one machine take turns.
# usage: deb_test.sh PACKAGE.deb
set -uo pipefail
deb=$(realpath "${1:?usage: deb_test.sh PACKAGE.deb}")
[ "$(id -u)" -eq 0 ] || { echo "deb_test.sh installs a package and must run as root" >&2; exit 1; }
exec 9>/tmp/tembroline-deb-test.lock
flock 9
work=$(mktemp -d)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
installed() { dpkg-query -W -f='${db:Status-Status}' tembroline 2>/dev/null | grep -q '^installed$'; }
if installed; then
    echo "tembroline is installed on this machine; the test installs and removes it, so remove it first" >&2
    exit 1
fi
trap 'installed && apt purge tembroline >/dev/null 2>&1; rm -rf "$work"' EXIT

# Regular files and symbolic links of the package, as absolute paths.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' >"$work/files"
[ -s "$work/files" ] || fail "no files in $deb"

apt install --no-install-recommends "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
installed || fail "not installed"
while read -r f; do [ -e "$f" ] || fail "$f not installed"; done <"$work/files"

export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
cd "$work" || exit 1
/usr/bin/tembroline --help >help.txt 2>/dev/null || fail "tembroline --help"
grep -q '^usage: tembroline' help.txt || fail "tembroline --help printed: $(cat help.txt)"
mkdir -p disc/sub && echo hello >disc/sub/a.txt
/usr/bin/tembroline-cli scan disc -o c.cat --name Tiny 2>/dev/null || fail "tembroline-cli scan"
[ "$(/usr/bin/tembroline-cli list c.cat | cut -f1)" = Tiny ] || fail "tembroline-cli list"
# Kept whole first: under pipefail a writer that outlives grep -q would fail the pipeline.
found=$(/usr/bin/tembroline-cli search c.cat a.txt) || fail "tembroline-cli search"
grep -q "a.txt" <<<"$found" || fail "tembroline-cli search printed: $found"
/usr/bin/tembroline-cli label c.cat Tiny --inlay -o i.pdf >/dev/null 2>&1 || fail "tembroline-cli label"
head -c 4 i.pdf 2>/dev/null | grep -q '%PDF' || fail "no PDF from the installed module"
usage=$(LANG=de_DE.UTF-8 /usr/bin/tembroline-cli 2>&1)
grep -q '^Aufruf:' <<<"$usage" || fail "the installed tembroline-cli does not speak German: $usage"
LANG=de_DE.UTF-8 /usr/bin/tembroline --help 2>/dev/null | grep -q '^Aufruf: tembroline' || fail "tembroline --help in German"
desktop-file-validate /usr/share/applications/tembroline.desktop || fail "desktop entry not valid"
man --warnings -w tembroline-cli >/dev/null 2>&1 || fail "man tembroline-cli not found"
# The MIME database is refreshed by the triggers of shared-mime-info.
if command -v gio >/dev/null; then
    type=$(gio info -a standard::content-type c.cat | sed -n 's/.*content-type: //p')
    [ "$type" = application/x-tembroline-catalog ] || fail "installed, c.cat is $type"
fi

apt purge tembroline >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "purge"; }
installed && fail "still installed"
while read -r f; do [ ! -e "$f" ] && [ ! -L "$f" ] || fail "$f left behind"; done <"$work/files"
for d in /usr/lib/*/tembroline /usr/share/doc/tembroline; do [ ! -e "$d" ] || fail "$d left behind"; done
if command -v gio >/dev/null; then
    type=$(gio info -a standard::content-type c.cat | sed -n 's/.*content-type: //p')
    [ "$type" != application/x-tembroline-catalog ] || fail "the MIME type is left behind"
fi

[ "$failures" -eq 0 ] && echo "package test passed"
exit $((failures > 0))
