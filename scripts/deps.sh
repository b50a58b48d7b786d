#!/usr/bin/env bash
# Installs the Debian packages a build needs when they are missing.
# Usage: scripts/deps.sh run|test|package
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev googletest
          libbenchmark-dev libblkid-dev libarchive-dev liblzma-dev libudf-dev libfontconfig-dev libutf8proc-dev libpcre2-dev fonts-liberation2 fonts-dejavu-core
          fonts-noto-cjk fonts-noto-color-emoji fonts-symbola fonts-lohit-deva qt6-l10n-tools qt6-translations-l10n)
if [ "${1:-}" = test ]; then
    packages+=(clang-14 libclang-rt-14-dev clang-format clang-tidy-14 poppler-utils git xorriso genisoimage libarchive-tools zip p7zip-full zstd xz-utils bzip2 desktop-file-utils libglib2.0-bin shared-mime-info
              man-db bsdextrautils appstream xvfb xauth xdotool x11-utils openbox qt6-qpa-plugins python3)
fi
if [ "${1:-}" = package ]; then
    packages+=(dpkg-dev file lintian qt6-qpa-plugins)
fi
if [ "${1:-}" = run ]; then
    packages+=(qt6-qpa-plugins)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
