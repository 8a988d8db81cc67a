#!/usr/bin/env bash
# Builds the Debian package with ./package.sh and checks it as a user's system
# would meet it: its files and fields, the desktop entry, the AppStream
# metadata, the manual page, lintian, and the program run from an unpacked
# copy without a display. Run by ./test.sh; exits non-zero on the first fault.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(./package.sh | tail -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(Quenlark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
private="usr/lib/$triplet/quenlark"
echo "Checking $deb (version $version)"

# Fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quenlark ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project version $version"
[ "$(field Section)" = education ] || fail "section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture is $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "maintainer is '$(field Maintainer)'"
depends=$(field Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libsqlite3-0 libstdc++6; do
  grep -qx "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done

# Contents: exactly these files, all under /usr.
expected=(
  "./usr/bin/quenlark"
  "./$private/libquenlark.so.1"
  "./$private/libquenlark.so.1.0.0"
  "./$private/libquenlark-windows.so"
  "./$private/libquenlark-printing.so"
  "./usr/share/applications/io.github.quenlark.Quenlark.desktop"
  "./usr/share/doc/quenlark/changelog.gz"
  "./usr/share/doc/quenlark/copyright"
  "./usr/share/man/man1/quenlark.1.gz"
  "./usr/share/metainfo/io.github.quenlark.Quenlark.metainfo.xml"
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/quenlark.png")
done
dpkg-deb -c "$deb" | tee "$work/contents" | sed 's/^/  /'
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the expected list (above)"
awk '{ print $6 }' "$work/contents" | grep -v -e '^\./$' -e '^\./usr/' && fail "files outside /usr"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The binary: stripped, and finding its library only inside the package.
file -b "$root/usr/bin/quenlark" | grep -q ', stripped' || fail "the binary is not stripped"
runpath=$(readelf -d "$root/usr/bin/quenlark" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = "\$ORIGIN/../lib/$triplet/quenlark" ] || fail "RUNPATH is '$runpath'"
readelf -d "$root/usr/bin/quenlark" | grep -q '(RPATH)' && fail "the binary carries an RPATH as well"
env -i PATH=/usr/bin:/bin ldd "$root/usr/bin/quenlark" >"$work/ldd"
grep -qF "libquenlark.so.1 => $root/usr/bin/../lib/$triplet/quenlark/libquenlark.so.1 (" "$work/ldd" ||
  fail "libquenlark.so.1 is not taken from the package: $(grep libquenlark "$work/ldd")"
grep -q 'not found' "$work/ldd" && fail "unresolved libraries: $(grep 'not found' "$work/ldd")"
[ -x "$root/$private/libquenlark.so.1.0.0" ] && fail "the library is executable"
# The windows: loaded by the program from its private folder, finding the
# counter library beside them; the program itself needs no GUI library.
windows="$root/$private/libquenlark-windows.so"
[ -x "$windows" ] && fail "the windows library is executable"
file -b "$windows" | grep -q ', stripped' || fail "the windows library is not stripped"
windows_runpath=$(readelf -d "$windows" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$windows_runpath" = "\$ORIGIN" ] || fail "RUNPATH of the windows library is '$windows_runpath'"
env -i PATH=/usr/bin:/bin ldd "$windows" | grep -q 'not found' && fail "the windows library has unresolved libraries"
grep -E 'libQt6(Gui|Widgets)' "$work/ldd" && fail "the program itself needs a GUI library"
# Printing: beside the windows, which load it on the first print; only it
# needs Qt's print support.
printing="$root/$private/libquenlark-printing.so"
[ -x "$printing" ] && fail "the printing library is executable"
file -b "$printing" | grep -q ', stripped' || fail "the printing library is not stripped"
env -i PATH=/usr/bin:/bin ldd "$printing" | grep -q 'not found' && fail "the printing library has unresolved libraries"
env -i PATH=/usr/bin:/bin ldd "$windows" | grep -q libQt6PrintSupport && fail "the windows library needs print support"

# Run from the unpacked folder: no display, no build tree, an empty home.
answer=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/usr/bin/quenlark" --version)
[ "$answer" = "Quenlark $version" ] || fail "quenlark --version said '$answer'"
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/usr/bin/quenlark" --help | grep -q '^Usage: quenlark' ||
  fail "quenlark --help printed no usage"
[ -e "$work/home" ] && fail "--version or --help touched the home folder"
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/usr/bin/quenlark" show 1 --section judgment | grep -q 'The Creative' ||
  fail "quenlark show 1 printed no text"
[ -e "$work/home" ] && fail "quenlark show touched the home folder"

# Icons: a PNG of its folder's size in each.
for size in 16 32 48 64 128 256; do
  file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/quenlark.png" | grep -q "PNG image data, $size x $size," ||
    fail "icon ${size}x${size} is not a $size-pixel PNG"
done

# Desktop entry and AppStream metadata.
desktop-file-validate "$root/usr/share/applications/io.github.quenlark.Quenlark.desktop"
metainfo="$root/usr/share/metainfo/io.github.quenlark.Quenlark.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || fail "the metainfo names no release $version"
grep -q '<launchable type="desktop-id">io.github.quenlark.Quenlark.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"
# Screenshots are served from the repository: each must be a committed file.
for url in $(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo"); do
  path=${url#https://raw.githubusercontent.com/quenlark/quenlark/main/}
  [ "$path" != "$url" ] && git ls-files --error-unmatch "$path" >/dev/null 2>&1 ||
    fail "screenshot $url is not a file of this repository"
done

# Manual page and changelog.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/quenlark.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
changelog_version=$(zcat "$root/usr/share/doc/quenlark/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version, not $version"

# lintian: neither errors nor warnings. The info tags it shows are known: the
# .comment sections CPack's plain strip leaves, "begining" (the program's own
# spelling in its tips), a word lintian finds where two strings were merged,
# and the "I" of "I Ching" taken for the first person.
lintian --fail-on error,warning --display-level ">=pedantic" "$deb"

echo "check-package: $deb is sound"
