#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a scratch DESTDIR and checks what landed there.
# Usage: check_install_tree.sh <build dir> <list of expected files>
set -euo pipefail
build=$1 expected=$2
source "$(dirname "$0")/tree_checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR=$scratch cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch" "$expected"
finish
