#!/bin/sh
# debian-changelog.sh RELEASES_DIR PACKAGE "MAINTAINER <MAIL>"
# Writes the Debian changelog of the package from the release notes (one
# file per version: its date on the first line, then a paragraph a line),
# newest first, with each paragraph an item wrapped to Debian's 80 columns.
set -eu
dir=$1 package=$2 maintainer=$3
for notes in $(ls "$dir"/*.txt | sort -V -r); do
  version=$(basename "$notes" .txt)
  date=$(head -n 1 "$notes")
  printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
  tail -n +2 "$notes" | while IFS= read -r paragraph || [ -n "$paragraph" ]; do
    [ -n "$paragraph" ] || continue
    printf '%s\n' "$paragraph" | fold -s -w 74 | sed -e 's/ *$//' -e '1s/^/  * /' -e '1!s/^/    /'
  done
  printf '\n -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$date 00:00:00")"
done
