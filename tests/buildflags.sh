#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The package build, configured as `make package` configures it, compiles
# every source of the two programs with the flags of Debian's own package
# builds (dpkg-buildflags with all hardening on: fortified functions, stack
# protector) and links them with its linker flags (relro, bound at start).
# The developer build, this test's own, has none of the linker flags. Only
# configured, never built: ninja lists the commands it would run.
#
#   buildflags.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-buildflags.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

pkg=$work/build-package
make -s -C "$src" PKGBUILD="$pkg" "$pkg/build.ninja" >"$work/configure.log" 2>&1 ||
    fail "configuring the package build failed: $(cat "$work/configure.log")"

flags() { (cd "$src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
read -r -a compile_flags <<<"$(flags CPPFLAGS) $(flags CXXFLAGS)"
read -r -a link_flags <<<"$(flags LDFLAGS)"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    [[ " ${compile_flags[*]} " == *" $flag "* ]] || fail "dpkg-buildflags gives no $flag: ${compile_flags[*]}"
done
for flag in -Wl,-z,relro -Wl,-z,now; do
    [[ " ${link_flags[*]} " == *" $flag "* ]] || fail "dpkg-buildflags gives no $flag: ${link_flags[*]}"
done

# has_all LINE FLAG...: the line holds every flag as a word of its own.
has_all()
{
    local line=" $1 " flag
    shift
    for flag in "$@"; do
        [[ "$line" == *" $flag "* ]] || { echo "$flag"; return 1; }
    done
}

for program in kulomat kulomat-odds; do
    ninja -C "$pkg" -t commands "$program" >"$work/$program.commands"
    compiles=0
    while IFS= read -r line; do
        [[ "$line" == *" -c "* ]] || continue
        compiles=$((compiles + 1))
        missing=$(has_all "$line" "${compile_flags[@]}") || fail "$program: compiled without $missing: $line"
    done <"$work/$program.commands"
    [ "$compiles" -ge 2 ] || fail "$program: only $compiles compile commands found"
    link=$(grep -E -- "-o $program( |\$)" "$work/$program.commands" | tail -n 1)
    [ -n "$link" ] || fail "$program: no link command found"
    missing=$(has_all "$link" "${link_flags[@]}") || fail "$program: linked without $missing: $link"
    echo "$program: $compiles sources compiled and the program linked with Debian's flags"

    # The developer build keeps the flags of its build type.
    dev_link=$(ninja -C "$build" -t commands "$program" | grep -E -- "-o $program( |\$)" | tail -n 1)
    [ -n "$dev_link" ] || fail "$program: no link command in the developer build"
    [[ " $dev_link " != *" -Wl,-z,now "* ]] || fail "$program: the developer build links with -Wl,-z,now: $dev_link"
done
