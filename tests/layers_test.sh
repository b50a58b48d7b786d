#!/usr/bin/env bash
# Every file of the program includes only its own folder and the floors below
# it. Catches what the link check cannot: a header of a higher layer used only
# for its inline code or types.
#
# The core, lowest first (no core file includes Qt or the Qt layer):
#   platform, resources < label < catalog < search;  label < render, settings
# The Qt layer stands on the whole core:
#   platform/qt, resources/qt < ui/qt < render/qt < label/qt, search/qt < catalog/qt < app
# ui/qt, the base of every window, knows no catalogue.
# Nothing outside app/ includes app/; tests and benchmarks may include anything.
#
# With a folder as argument the check runs on that tree instead of this one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

core="platform resources label catalog search render settings"
declare -A allowed=(
    [platform]="platform resources"
    [resources]="platform resources"
    [label]="platform resources label"
    [catalog]="platform resources label catalog"
    [search]="platform resources label catalog search"
    [render]="platform resources label render"
    [settings]="platform resources label settings"
    [platform/qt]="$core platform/qt resources/qt"
    [resources/qt]="$core platform/qt resources/qt"
    [ui/qt]="${core/ catalog/} platform/qt resources/qt ui/qt"
    [render/qt]="$core platform/qt resources/qt ui/qt render/qt"
    [label/qt]="$core platform/qt resources/qt ui/qt render/qt label/qt"
    [search/qt]="$core platform/qt resources/qt ui/qt render/qt search/qt"
    [catalog/qt]="$core platform/qt resources/qt ui/qt render/qt label/qt search/qt catalog/qt"
    [app]="$core platform/qt resources/qt ui/qt render/qt label/qt search/qt catalog/qt app"
    [cli]="$core cli"
    [cli/qt]="$core platform/qt resources/qt ui/qt render/qt cli cli/qt"
)
status=0
for folder in "${!allowed[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            included=${line#*\"}
            included=${included%%\"*}
            [[ $included == */* ]] || continue
            case " ${allowed[$folder]} " in
                *" ${included%/*} "*) ;;
                *) echo "$file includes $included, which $folder may not use"; status=1 ;;
            esac
        done < <(grep -E '^#include "' "$file" || true)
        if [[ " $core " == *" $folder "* ]] && grep -qE '^#include <Q' "$file"; then
            echo "$file includes Qt, but belongs to the core"; status=1
        fi
    done
done
for file in */*.h */*.cpp */qt/*.h */qt/*.cpp; do
    [ -e "$file" ] || continue
    folder=${file%/*}
    case $folder in tests | tests/* | bench | bench/*) continue ;; esac
    [ -n "${allowed[$folder]+known}" ] || { echo "$file lies in $folder, which has no floor"; status=1; }
done
exit $status
