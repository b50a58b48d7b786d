#!/usr/bin/env bash
# The layer check on a small tree with one include of each kind it must refuse,
# and one it must let pass (catalog/qt may open the label dialog).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if output=$("$here/layers_test.sh" "$here/fixtures/layers"); then
    echo "the layer check passed a tree with upward includes"; exit 1
fi
status=0
for expected in \
    "ui/qt/upward.h includes catalog/qt/catalog_window.h" \
    "ui/qt/catalog_user.h includes catalog/disc_transfer.h" \
    "label/qt/app_user.h includes app/main_frame.h" \
    "catalog/qt_user.h includes catalog/qt/scan_status_line.h" \
    "stray/qt/orphan.h lies in stray/qt, which has no floor"; do
    grep -qF "$expected" <<<"$output" || { echo "not reported: $expected"; status=1; }
done
if grep -qF "catalog/qt/downward.h" <<<"$output"; then
    echo "reported an include that goes down: $output"; status=1
fi
exit $status
