# shellcheck shell=bash
# Sourced by ./check, ./play, .ci/run and the tools, from the top of the repository.

# install_packages [PACKAGE...]: installs whatever this machine lacks of these and of tools/packages.txt. With no
# way to become root, it fails and says what to run as root.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -E '^[a-z]' tools/packages.txt)
    wanted+=("$@")
    if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
        echo "This is not Debian 12. Going on, assuming you have the equivalents of: ${wanted[*]}" >&2
        return
    fi
    mapfile -t missing < <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            sed -n 's/^installed //p' | grep -vxFf - <(printf '%s\n' "${wanted[@]}")
    )
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Missing: ${missing[*]}" >&2
        echo "There is no sudo to install them with. Run this, with root's password, then try again:" >&2
        echo "    su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --parallel "$(nproc)" --preset "$@"
}
