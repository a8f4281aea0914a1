#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree, unpacks it into a scratch folder and checks files and
# control fields.
# Usage: check_debian_package.sh <build dir> <list of expected files> <project version>
set -euo pipefail
build=$1 expected=$2 version=$3
source "$(dirname "$0")/tree_checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    exit 1
}
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root" "$expected"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = phasomat ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[[ "$(field Maintainer)" == *"<phasomat@example.org>" ]] ||
    fail "Maintainer is '$(field Maintainer)'"

# Names only: the version bounds come from dpkg-shlibdeps and move with the build machine.
# libqt6gui6 is not asked for: libqt6widgets6 brings it, and dpkg-shlibdeps leaves it out
# whenever the binary calls nothing of it directly.
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
for package in libqt6core6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation; do
    grep -qx -- "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

# Software centres show the metainfo's newest release as the version on offer.
metainfo=$scratch/root/usr/share/metainfo/org.example.Phasomat.metainfo.xml
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest_release" = "$version" ] ||
    fail "newest release in the metainfo is '$newest_release', the package is $version"
newest_entry=$(zcat "$scratch/root/usr/share/doc/phasomat/changelog.gz" | head -n1 |
    sed -n 's/^phasomat (\([^)]*\)).*/\1/p')
[ "$newest_entry" = "$version" ] ||
    fail "newest changelog entry is '$newest_entry', the package is $version"

# Debian's own checks of the package, errors and warnings alike; lintian warns when run as
# root, which CI may do, so only its tags are read.
tags=$(lintian --no-cfg --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
[ -z "$tags" ] || fail "lintian: $tags"
finish
