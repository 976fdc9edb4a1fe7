#!/usr/bin/env bash
# The designer on a virtual display with a window manager, driven as a
# person drives it: a text box dragged 60 pixels to the right is saved about
# 900 twips further right; Ctrl+Z and Ctrl+S then give the file back byte
# for byte. Skips (77) where Xvfb, openbox, xdotool or ImageMagick are
# missing. QUORVEL_TEST_DISPLAY names the display to use (":92"); without
# it the first free one from :90 is taken.
# Usage: check-designer-drag.sh QUORVEL-WINDOW FIXTURE-DIR
set -u
window=${1:?the window program}
fixtures=${2:?the fixtures folder}
skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  [ -s "${work:-}/out.txt" ] && cat "$work/out.txt"
  [ -n "${DISPLAY:-}" ] && xdotool search --name . getwindowname %@ 2>/dev/null | head -20
  echo "FAIL: $*"
  exit 1
}
for tool in Xvfb openbox xdotool import python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps.sh --test)"
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Polls until the command succeeds; a slow machine only takes longer.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what did not happen within $seconds s"
    sleep 0.1
  done
}

# A display is ours once its lock names our server and it answers; another
# test may take a free number at the same moment.
answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
start_display() {
  local number=${1#:}
  Xvfb ":$number" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  local server=$!
  local deadline=$((SECONDS + 30))
  while kill -0 "$server" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    if [ "$(cat "/tmp/.X$number-lock" 2>/dev/null | tr -d ' \n')" = "$server" ] && DISPLAY=":$number" answers; then
      pids+=("$server")
      export DISPLAY=":$number"
      return 0
    fi
    sleep 0.1
  done
  kill "$server" 2>/dev/null
  return 1
}
if [ -n "${QUORVEL_TEST_DISPLAY:-}" ]; then
  start_display "$QUORVEL_TEST_DISPLAY" || skip "display $QUORVEL_TEST_DISPLAY is held by another server"
else
  started=
  for number in $(seq 90 189); do
    [ -e "/tmp/.X$number-lock" ] && continue
    start_display ":$number" && { started=1; break; }
  done
  [ -n "$started" ] || skip "no display could be started"
fi
openbox >/dev/null 2>&1 &
pids+=($!)

form=$work/layout.frm
cp "$fixtures/forms/layout.frm" "$form"
chmod u+w "$form"
mkdir -p "$work/config"
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$window" design "$form" >"$work/out.txt" 2>&1 &
pids+=($!)
find_window() { xdotool search --onlyvisible --name 'layout\.frm' >"$work/wid" 2>/dev/null; }
wait_for "the designer window" 180 find_window
wid=$(head -n1 "$work/wid")
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true

# The text box is the one white stretch of its width on the form's side.
find_box() {
  import -window "$wid" -depth 8 "$work/shot.ppm" 2>/dev/null || return 1
  python3 - "$work/shot.ppm" >"$work/box" <<'PY' || return 1
import re
import sys
data = open(sys.argv[1], "rb").read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
width, height, pixels = int(header[1]), int(header[2]), data[header.end():]
for y in range(height):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    run = 0
    for x in range(width // 2):
        if row[x * 3:x * 3 + 3] == b"\xff\xff\xff":
            run += 1
            continue
        if 100 <= run <= 124:
            print(x - run // 2, y + 4)
            sys.exit(0)
        run = 0
sys.exit(1)
PY
}
wait_for "the text box on the form" 30 find_box
read -r bx by <"$work/box"
# Where the window's inside stands on the screen: the geometry a window
# manager reports counts its own frame.
xdotool mousemove --sync --window "$wid" 0 0
eval "$(xdotool getmouselocation --shell)"
x=$((X + bx))
y=$((Y + by))

original=$(od -An -tx1 "$form" | tr -d ' \n')
left_of() { awk '/Begin VB.TextBox txtName/{t=1} t&&/^ *Left /{print $3; exit}' "$form" | tr -d '\r'; }

xdotool mousemove --sync "$x" "$y"
xdotool mousedown 1
for step in 10 20 30 40 50 60; do
  xdotool mousemove --sync $((x + step)) "$y"
done
xdotool mouseup 1
xdotool key --clearmodifiers ctrl+s
wait_for "the save after the drag" 30 test "$(left_of)" != 240
moved=$(left_of)
delta=$((moved - 240))
[ "$delta" -ge 780 ] && [ "$delta" -le 1020 ] || fail "Left went from 240 to $moved, not about 900 further"
echo "Left 240 -> $moved"

xdotool key --clearmodifiers ctrl+z
xdotool key --clearmodifiers ctrl+s
back() { [ "$(od -An -tx1 "$form" | tr -d ' \n')" = "$original" ]; }
wait_for "the original bytes after Ctrl+Z, Ctrl+S" 30 back
echo "PASS: the drag saved Left $moved; undone and saved, the file is as it was"
