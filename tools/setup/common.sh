# Shared by ./play and ./test, which set $root to the project's folder.

# Installs what is missing of the packages in the given lists. Off Debian it only names them.
install_packages() {
    local wanted installed package missing=() sudo=()
    wanted=$(cd "$root/tools/setup" && grep -hv '^#' "$@" | xargs)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d "$root/build" ] || echo "This system needs its equivalents of these Debian packages: $wanted" >&2
        return
    fi

    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
    packages_changed=yes
}

# Builds a CMake preset: all of it, or the targets named after it.
build() {
    local preset=$1
    shift
    if [ ! -f "$root/build/$preset/build.ninja" ] || [ -n "${packages_changed:-}" ]; then
        cmake -S "$root" --preset "$preset"
    fi
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
