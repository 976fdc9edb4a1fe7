#!/usr/bin/env bash
# The window's accessibility tree as a screen reader reads it over AT-SPI:
# the main window and the About box on a virtual display, on a private
# session bus with its own accessibility bus. Skips (77) where these
# cannot start.
# Usage: check-accessibility.sh QUORVEL-WINDOW
set -u
window=${1:?the window program}
skip() {
  echo "SKIP: $*"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/deps.sh --test)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (scripts/deps.sh --test)"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed (scripts/deps.sh --test)"
# Debian's module, whichever Python comes first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (scripts/deps.sh --test)"
exec dbus-run-session -- "$python" "$(dirname "$0")/atspi_tree.py" "$window" "$launcher"
