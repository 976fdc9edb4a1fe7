#!/usr/bin/env bash
# scripts/deps.sh against stand-ins for dpkg-query, apt-get and id: it asks
# for the missing packages alone, the test packages only with --test, waits
# on the package manager's lock, and counts pending triggers as installed.
# Usage: check-deps.sh SOURCE_DIR
set -uo pipefail
deps=$1/scripts/deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$work/dpkg-query" <<'FAKE'
#!/bin/sh
for last; do :; done
case $last in
  cmake) printf 'triggers-pending' ;;
  ccache) printf 'config-files' ;;
  clang) exit 1 ;;
  *) printf 'installed' ;;
esac
FAKE
printf '#!/bin/sh\necho "$*" >>"%s/apt.log"\n' "$work" >"$work/apt-get"
printf '#!/bin/sh\necho 0\n' >"$work/id"
chmod +x "$work/dpkg-query" "$work/apt-get" "$work/id"

run() { rm -f "$work/apt.log"; PATH="$work:$PATH" bash "$deps" "$@" >/dev/null; }

run || fail "deps.sh exited with $?"
install=$(grep ' install ' "$work/apt.log")
[[ $install == *" ccache" ]] || fail "the build packages: $install"
[[ $install != *cmake* ]] || fail "a package with pending triggers is asked for again: $install"
[[ $install != *clang* ]] || fail "a test package is asked for without --test: $install"
[ "$(grep -c 'DPkg::Lock::Timeout=' "$work/apt.log")" -eq 2 ] || fail "apt-get does not wait for the lock"

run --test || fail "deps.sh --test exited with $?"
[[ $(grep ' install ' "$work/apt.log") == *" ccache clang" ]] || fail "--test: $(cat "$work/apt.log")"

run --bogus 2>/dev/null
[ $? -eq 64 ] || fail "an unknown option is not refused"

[ "$failures" -eq 0 ] && echo "ok: deps.sh asks for what is missing, and only that"
[ "$failures" -eq 0 ]
