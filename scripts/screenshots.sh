#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/: starts the program under a
# private X server with no stored places, shows each window and photographs
# it. Needs a built program (scripts/start.sh or scripts/test.sh builds one).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
program=${1:-build/quorvel}
[ -x "$program" ] || program=build-test/quorvel
out=docs
mkdir -p "$out"
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$program" "$out" <<'INNER'
set -euo pipefail
program=$1 out=$2
export XDG_CONFIG_HOME=$(mktemp -d)
openbox & wm=$!
trap 'rm -rf "$XDG_CONFIG_HOME"; kill $pid $wm 2>/dev/null || true' EXIT
shoot() { # window name, file
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  # import without a window waits for a click on one
  [ -n "$id" ] || { echo "screenshots: no window named $1 showed" >&2; exit 1; }
  sleep 0.5 # let the first paint land
  import -frame -window "$id" "$out/$2"
}
"$program" & pid=$!
shoot "^Quorvel V\\." frmTuner.png
main=$(xdotool search --onlyvisible --name "^Quorvel V\\." | head -1)
xdotool windowactivate --sync "$main" key ctrl+t # Tune without a project: the message dialog
shoot "^Quorvel V [0-9]" frmMsg.png
xdotool key Return
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
# The About command sits fourth on the tool bar.
xdotool mousemove --window "$main" 285 14 click 1
shoot "^About$" frmAbout.png
xdotool key Escape
INNER
