# shellcheck shell=bash
# Sourced by ./check, ./play, .ci/run and the tools, from the top of the repository.

# install_packages [PACKAGE...]: installs whatever this machine lacks of these and of tools/packages.txt. Each is
# written as a line of that list is: a name, then the releases it is for if not for all. With no way to become root,
# it fails and says what to run as root.
install_packages() {
    local release for name only wanted=() missing as_root=()
    release=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null)
    # Elsewhere, the newest release's names are the likeliest to be understood.
    case $release in
        bookworm | trixie) for=$release ;;
        *) for=trixie ;;
    esac
    while read -r name only; do
        if [[ $name && (-z $only || " $only " == *" $for "*) ]]; then
            wanted+=("$name")
        fi
    done < <(grep -E '^[a-z]' tools/packages.txt; printf '%s\n' "$@")
    if [[ $release != "$for" ]]; then
        echo "This is not Debian 12 or 13. Going on, assuming you have the equivalents of: ${wanted[*]}" >&2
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
