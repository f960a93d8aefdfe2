# Shared by the scripts beside it. Whatever it prints goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || {
        printf '%s\n' "$output" >&2
        return 1
    }
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    command -v dpkg-query >/dev/null || return 0 # elsewhere, the build says what it lacks
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]} ..." >&2
    ((EUID == 0)) || as_root=(sudo)
    # A source that cannot be reached need not be one that matters; the installation tells.
    quietly "${as_root[@]}" apt-get update || true
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    need g++ cmake ninja-build libsqlite3-dev sqlite3 libgtest-dev libgmock-dev
    CMAKE_GENERATOR=Ninja quietly cmake -S "$root" -B "$root/$1" "${@:2}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    configure "$1" "${@:3}"
    local command=(cmake --build "$root/$1" --target "$2" --parallel "$jobs")
    if [[ ! -e $root/$1/$2 ]]; then
        echo "Building $1/$2, which takes some minutes the first time ..." >&2
        if [[ -t 2 ]]; then "${command[@]}" >&2; return; fi # a terminal shows the progress in one line
    fi
    quietly "${command[@]}"
}
