#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, unpacks it into
# a scratch root and checks what a desktop and a shell will read from it.
# Usage: check-package.sh BUILD_DIR
set -uo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# gzip rather than the package's xz: the same content, packed in a fraction
# of the time the test machine has.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$scratch/out/quorvel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$scratch/out" >&2; echo "FAIL: no package named $(basename "$deb")" >&2; exit 1; }
pass "package $(basename "$deb")"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
id=org.quorvel.FormTuner

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] && pass "depends: $depends" || fail "Depends lacks the Qt libraries: '$depends'"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] && pass "short and long description" || fail "no long description"

# The command line (--version, list, tune) is a module that quorvel loads
# from the package's folder of helper programs.
shown=$("$root/usr/bin/quorvel" --version 2>&1)
[ "$shown" = "quorvel $version" ] && pass "--version from the unpacked root loads the command line's module" || fail "--version printed '$shown', not 'quorvel $version'"
# The window, the designer, set and get run in a program of their own that
# quorvel starts from the package's folder: get reaches it without a display.
shown=$("$root/usr/bin/quorvel" get "$scratch/none.frm" Knob 2>&1)
[[ $shown == *"No such file"* ]] && pass "quorvel get reaches the window's program" \
  || fail "quorvel get from the unpacked root printed '$shown'"

desktop="$share/applications/$id.desktop"
desktop-file-validate "$desktop" && pass "desktop entry validates" || fail "desktop-file-validate $desktop"
grep -qx 'Icon='"$id" "$desktop" || fail "the desktop entry names another icon"
while read -r exec; do
  [ -x "$root/usr/bin/${exec%% *}" ] || fail "desktop Exec '$exec' names no installed program"
done < <(sed -n 's/^Exec=//p' "$desktop")

metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 && pass "metainfo validates" \
  || { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate $metainfo"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
docs="$(dirname "$0")/../../docs"
for shot in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "$docs/$shot" ] || fail "the metainfo shows $shot, which docs/ does not have"
done

man_page="$share/man/man1/quorvel.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$scratch/man.txt")
[ -z "$warnings" ] && [ -s "$scratch/man.txt" ] && pass "manual page renders" || fail "man -l $man_page: $warnings"

mime="$share/mime/packages/$id.xml"
if xmllint --noout "$mime"; then
  mkdir -p "$scratch/mime/packages" && cp "$mime" "$scratch/mime/packages/"
  XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>"$scratch/mime.log"
  for glob in 'text/x-vb-form:\*\.frm' 'text/x-vb-form:\*\.FRM' 'text/x-vb-project:\*\.vbp'; do
    grep -q ":$glob\(:\|$\)" "$scratch/mime/globs2" || fail "the MIME database has no glob $glob"
  done
  [ -s "$scratch/mime.log" ] && fail "update-mime-database: $(cat "$scratch/mime.log")"
  pass "MIME definition parses"
else
  fail "xmllint $mime"
fi

for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $png is not a $size px PNG"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
pass "icons"

completion="$share/bash-completion/completions/quorvel"
bash -n "$completion" && pass "completion script parses" || fail "bash -n $completion"

[ -s "$share/doc/quorvel/copyright" ] || fail "no copyright file"
changelog="$share/doc/quorvel/changelog.gz"
if zcat "$changelog" >"$scratch/changelog" && shown=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1); then
  [ "$shown" = "$version" ] && pass "changelog names $version first" || fail "the changelog's newest entry is '$shown', not $version"
else
  fail "dpkg-parsechangelog $changelog: $shown"
fi

"$(dirname "$0")/check-documented.sh" "$root/usr/bin/quorvel" "$man_page" "$completion" || failures=$((failures + 1))

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
