# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Checks of an installed file tree (rooted where / would be), shared by the install and the
# Debian package tests. Sourced, not run.

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Exactly the listed files: a missing install rule or a stray one from elsewhere shows here.
check_file_list() {
    local root=$1 expected=$2
    diff <(LC_ALL=C sort "$expected") \
        <(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >&2 ||
        fail "files under $root differ from $expected (< missing, > unexpected)"
}

# Every PNG is a real PNG of the size its hicolor folder promises.
check_icon_sizes() {
    local root=$1 png folder bytes width height
    for png in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
        folder=$(basename "$(dirname "$(dirname "$png")")")
        read -r -a bytes <<<"$(od -An -tu1 -N24 "$png" | tr '\n' ' ')"
        [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || {
            fail "$png is no PNG"
            continue
        }
        width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
        height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
        [ "${width}x${height}" = "$folder" ] || fail "$png is ${width}x${height}, not $folder"
    done
}

# Hints count too: a second main category would list the calculator twice in the menu.
check_desktop_entry() {
    local entry output
    for entry in "$1"/usr/share/applications/*.desktop; do
        output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ] ||
            fail "desktop-file-validate $entry: $output"
    done
}

# validate-tree also checks that the metainfo's launchable and icon exist in the tree.
check_metainfo() {
    local output
    output=$(appstreamcli validate-tree --no-net "$1" 2>&1) ||
        fail "appstreamcli validate-tree $1: $output"
}

# A run path into the build tree would break the installed binary once the build is gone.
check_binary() {
    local binary=$1/usr/bin/phasomat
    [ -x "$binary" ] || {
        fail "$binary is not executable"
        return
    }
    ! readelf -d "$binary" | grep -E 'R(UN)?PATH' >&2 || fail "$binary carries a run path"
}

check_tree() {
    check_file_list "$1" "$2"
    check_icon_sizes "$1"
    check_desktop_entry "$1"
    check_metainfo "$1"
    check_binary "$1"
}

finish() {
    [ "$failures" -eq 0 ] || {
        echo "$failures check(s) failed" >&2
        exit 1
    }
}
