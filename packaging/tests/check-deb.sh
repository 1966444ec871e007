#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Builds the Debian package from the build folder with cpack and checks it:
# lintian finds no error or warning, the fields a package manager shows are
# right, and the package carries its copyright and changelog.
# Usage: check-deb.sh <build folder> <version>
set -euo pipefail
build=$1 version=$2
cd "$build"

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f talvex-aide_*.deb
cpack -G DEB >/dev/null
deb=talvex-aide_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack did not write $deb"

lintian --fail-on error,warning --display-info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
depends=$(field Depends)
for needed in fonts-liberation2 libqt6widgets6 libstdc++6; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/games/talvex-aide ./usr/share/doc/talvex-aide/copyright \
            ./usr/share/doc/talvex-aide/changelog.Debian.gz \
            ./usr/share/applications/org.talvexaide.TalvexAide.desktop; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
! grep -q "/LICENSE$" <<<"$contents" || fail "the package carries LICENSE beside its copyright file"
echo "$deb: $(du -k "$deb" | cut -f1) KiB, Depends: $depends"
