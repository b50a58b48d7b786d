#!/usr/bin/env bash
# Every core file includes only its own layer and the layers below it, and no
# core file includes Qt. Catches what the link check cannot: a header of a
# higher layer used only for its inline code or types.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
    [platform]="platform resources"
    [resources]="platform resources"
    [label]="platform resources label"
    [catalog]="platform resources label catalog"
    [search]="platform resources label catalog search"
    [render]="platform resources label render"
    [settings]="platform resources label settings"
)
status=0
for layer in "${!allowed[@]}"; do
    for file in "$layer"/*.h "$layer"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            included=${line#*\"}
            included=${included%%\"*}
            folder=${included%%/*}
            case " ${allowed[$layer]} " in
                *" $folder "*) ;;
                *) echo "$file includes $included, a layer above $layer"; status=1 ;;
            esac
        done < <(grep -E '^#include "' "$file" || true)
        if grep -qE '^#include <Q' "$file"; then
            echo "$file includes Qt, but belongs to the core"; status=1
        fi
    done
done
exit $status
