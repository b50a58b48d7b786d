#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file lands where the desktop
# looks for it, the installed tembroline-cli finds its drawing module there,
# and the MIME type recognises a catalogue by its first line.
# usage: install_test.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=offscreen
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

for f in bin/tembroline bin/tembroline-cli share/applications/tembroline.desktop \
         share/mime/packages/tembroline.xml share/metainfo/org.tembroline.Tembroline.metainfo.xml \
         share/man/man1/tembroline.1.gz share/man/man1/tembroline-cli.1.gz; do
    [ -e "$prefix/$f" ] || fail "$f not installed"
done
[ -n "$(find "$prefix" -name libtembroline_label_pdf.so -path '*/tembroline/*')" ] || fail "drawing module not installed"
for size in 16 22 24 32 48 64 128 256; do
    [ -e "$prefix/share/icons/hicolor/${size}x${size}/apps/tembroline.png" ] || fail "icon ${size}x${size} missing"
done
grep -q '^Exec=tembroline %F$' "$prefix/share/applications/tembroline.desktop" || fail "Exec line"
grep -q '^MimeType=application/x-tembroline-catalog;$' "$prefix/share/applications/tembroline.desktop" \
    || fail "MimeType line"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/tembroline.desktop" || fail "desktop entry not valid"
fi

# The installed command line finds the module in the prefix, not in the build tree.
mkdir -p "$work/disc/sub" && echo hello >"$work/disc/sub/a.txt"
"$prefix/bin/tembroline-cli" scan "$work/disc" -o "$work/c.cat" --name Disc >/dev/null || fail "scan"
"$prefix/bin/tembroline-cli" label "$work/c.cat" Disc --booklet -o "$work/b.pdf" || fail "label with the installed module"
head -c 4 "$work/b.pdf" 2>/dev/null | grep -q '%PDF' || fail "no PDF written"

# Recognised by its name, and by its first line when the name says nothing.
if command -v gio >/dev/null && [ -e "$prefix/share/mime/mime.cache" ]; then
    printf 'hello\r\n' >"$work/notes.txt"
    cp "$work/c.cat" "$work/catalogue-without-extension"
    for f in c.cat catalogue-without-extension notes.txt; do
        type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$work/$f" |
               sed -n 's/.*content-type: //p')
        case $f in
            notes.txt) [ "$type" != application/x-tembroline-catalog ] || fail "$f taken for a catalogue" ;;
            *) [ "$type" = application/x-tembroline-catalog ] || fail "$f is $type" ;;
        esac
    done
fi

[ "$failures" -eq 0 ] && echo "install test passed"
exit $((failures > 0))
