# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

# Everything the calculator, its tests and its benchmarks need, from Debian's packages.
PHASOMAT_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool
    fonts-liberation fontconfig
    clang libclang-rt-14-dev
    librsvg2-bin desktop-file-utils appstream dpkg-dev
    # the exact arithmetic on every processor, and the complex functions
    libmpfr-dev libmpc-dev
    # the saved memory list, German texts of Qt's own dialogs, the package's checks
    nlohmann-json3-dev qt6-translations-l10n lintian
    # the phasor diagram and its export
    qt6-svg-dev
    # the window as a screen reader reads it, through the desktop's accessibility bus
    dbus-daemon at-spi2-core python3-pyatspi
    # the window heard through the screen reader, its speech written to a file
    orca speech-dispatcher
    # the window as a native Wayland client, tried under a real compositor
    weston qt6-wayland
)

# The aarch64 cross build and its emulator (scripts/arm64): Debian's cross compiler, qemu's
# user-mode emulator, and the arm64 builds of the libraries (multiarch, beside the host's own;
# Qt's code generators stay the host's).
PHASOMAT_ARM64_PACKAGES=(
    g++-aarch64-linux-gnu qemu-user
    libmpfr-dev:arm64 libmpc-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
    qt6-base-dev:arm64 qt6-qpa-plugins:arm64 qt6-svg-dev:arm64
)

# phasomat_missing_packages [packages...]: those not installed (all of PHASOMAT_PACKAGES by default)
phasomat_missing_packages() {
    local package missing=()
    for package in "${@:-${PHASOMAT_PACKAGES[@]}}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    echo "${missing[@]}"
}

# phasomat_install_missing [packages...]: installs what phasomat_missing_packages names. A package
# of another architecture ("name:arm64") adds that architecture to dpkg first.
phasomat_install_missing() {
    local missing architectures architecture as_root=()
    missing=$(phasomat_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local install=(apt-get install -y --no-install-recommends $missing)
    architectures=$(printf '%s\n' $missing | sed -n 's/^[^:]*://p' | sort -u)
    echo "Installing missing packages: $missing"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
            echo "Cannot install packages: not root and no password-less sudo. Run as root:" >&2
            for architecture in $architectures; do
                echo "    dpkg --add-architecture $architecture" >&2
            done
            echo "    apt-get update && ${install[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    for architecture in $architectures; do
        "${as_root[@]}" dpkg --add-architecture "$architecture"
    done
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# phasomat_build <build dir> <build type> [extra cmake arguments...]
phasomat_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$PHASOMAT_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null &&
        cmake --build "$dir"
}
