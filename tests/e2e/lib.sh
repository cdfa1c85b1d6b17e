# Shared by the end-to-end tests. A test sources this file and gets a scratch
# directory, its own X server, the real menu started in a data directory, and
# the means to drive it and look at it the way a user does. Every wait is
# bounded; a test fails with a message instead of hanging.
set -euo pipefail
unset QT_QPA_PLATFORM

: "${COVERMENU:?set COVERMENU to the covermenu binary}"

E2E_DIR=$(mktemp -d)
# A helper that fails inside $(...) ends only that subshell, and set -e does not
# reach a substitution used as an argument: the check would go on comparing
# empty values. So a failure leaves this mark, which every check and the end of
# the test look for.
E2E_FAILED=$E2E_DIR/failed
E2E_PIDS=()
MENU_PID=
MENU_WINDOW=

e2e_cleanup() {
  local status=$? i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do kill "${E2E_PIDS[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ ! -e "$E2E_FAILED" ]] || status=1
  rm -rf "$E2E_DIR"
  exit "$status"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  : >"$E2E_FAILED"
  exit 1
}

# Ends the test when a helper has failed inside a substitution.
no_failure_yet() {
  [[ ! -e "$E2E_FAILED" ]] || exit 1
}

expect_eq() {
  no_failure_yet
  [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
}

expect_ne() {
  no_failure_yet
  [[ "$2" != "$3" ]] || fail "$1: both are '$2'"
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds or time is up.
wait_until() {
  local tries=$(($1 * 10))
  shift
  for ((; tries > 0; tries--)); do
    "$@" && return 0
    no_failure_yet
    sleep 0.1
  done
  return 1
}

# A private 1024 x 768 X server; Xvfb picks a free display number itself.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$E2E_DIR/display" 2>/dev/null &
  E2E_PIDS+=($!)
  wait_until 10 test -s "$E2E_DIR/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$E2E_DIR/display")"
}

# A private session bus with the accessibility bus on it, as a desktop starts
# them for a screen reader: a menu started afterwards puts its controls there.
# After start_x, whose display the accessibility bus is announced on. Both end
# with the test; their sockets stay inside its scratch directory.
start_accessibility_bus() {
  export XDG_RUNTIME_DIR=$E2E_DIR/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
    3>"$E2E_DIR/bus" 2>/dev/null &
  E2E_PIDS+=($!)
  wait_until 10 test -s "$E2E_DIR/bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  wait_until 10 accessibility_bus_ready || fail "the accessibility bus did not start"
  # Qt otherwise waits for a screen reader to say it is there.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

accessibility_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q 'string "unix:'
}

# Only for what needs one, such as minimising: the menu's own setting is a bare X server.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  wait_until 10 window_manager_ready || fail "openbox did not start"
}

window_manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Launches go to a stub that writes each one's arguments, one to a line, into $LAUNCHES.
install_stub_xdg_open() {
  mkdir -p "$E2E_DIR/bin"
  LAUNCHES=$E2E_DIR/launches
  cat >"$E2E_DIR/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >>"$LAUNCHES"
STUB
  chmod +x "$E2E_DIR/bin/xdg-open"
  export PATH="$E2E_DIR/bin:$PATH" LAUNCHES
}

# new_disc NAME: a data directory without content; prints its path. The menu
# reports a missing banners.img, so it holds an empty one: no banners.
new_disc() {
  mkdir -p "$E2E_DIR/$1"
  : >"$E2E_DIR/$1/banners.img"
  echo "$E2E_DIR/$1"
}

# new_demo_disc NAME: the demo disc written into a new data directory; prints its path.
new_demo_disc() {
  local dir
  [[ -n "${DEMODISC:-}" ]] || fail "set DEMODISC to the demodisc binary"
  dir=$(new_disc "$1")
  "$DEMODISC" "$dir" >/dev/null 2>&1 || fail "the demo disc was not written"
  echo "$dir"
}

# start_menu DIR: the menu with DIR as its current directory; returns once its
# window is on screen, has the input focus, and has finished drawing.
start_menu() {
  (cd "$1" && exec "$COVERMENU") &
  menu_started
}

# start_menu_on DIR: the same with DIR named on the command line instead.
start_menu_on() {
  "$COVERMENU" "$1" &
  menu_started
}

# start_editor DIR: the disc editor on DIR, like start_menu_on.
start_editor() {
  "$COVERMENU" --edit "$1" &
  menu_started
}

# start_traced STRACE_OPTIONS... -- COMMAND...: COMMAND under strace, like
# start_menu_on; the tracer's process id is TRACER_PID.
start_traced() {
  local options=()
  while [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  shift
  strace -qq "${options[@]}" "$@" &
  TRACER_PID=$!
  E2E_PIDS+=("$TRACER_PID")
  wait_until 10 traced_started || fail "$1 did not start under strace"
  menu_started "$(pgrep -P "$TRACER_PID")"
}

traced_started() {
  pgrep -P "$TRACER_PID" >/dev/null
}

# drive ACTION NAME: editor_driver.py's ACTION on the editor's control NAME,
# waiting for the control to be there. Needs start_accessibility_bus.
drive() {
  wait_until 10 timeout 5 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/editor_driver.py" "$MENU_PID" "$1" "$2" \
    2>/dev/null || fail "could not $1 '$2' in the editor"
}

# menu_started [PID]: waits for the window of the process just started in the
# background, or of PID.
menu_started() {
  MENU_PID=${1:-$!}
  E2E_PIDS+=("$MENU_PID")
  wait_until 20 find_menu_window || fail "the menu window did not appear"
  wait_until 10 menu_has_focus || fail "the menu window did not get the input focus"
  wait_for_still_screen
}

find_menu_window() {
  menu_running || fail "the menu ended before its window appeared"
  MENU_WINDOW=$(xdotool search --onlyvisible --pid "$MENU_PID" 2>/dev/null | head -n 1)
  [[ -n "$MENU_WINDOW" ]]
}

menu_has_focus() {
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$MENU_WINDOW" ]]
}

menu_running() {
  kill -0 "$MENU_PID" 2>/dev/null
}

menu_ended() {
  ! menu_running
}

# wait_for_exit: waits for the menu to end and puts its exit status in MENU_STATUS.
wait_for_exit() {
  wait_until 10 menu_ended || fail "the menu did not end"
  MENU_STATUS=0
  wait "$MENU_PID" || MENU_STATUS=$?
}

# A window of the menu's other than its main window, such as an error box;
# prints its id.
other_window() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$MENU_PID" 2>/dev/null); do
    [[ "$window" != "$MENU_WINDOW" ]] && echo "$window" && return 0
  done
  return 1
}

# box_text WINDOW: the text of an error box. It is selectable: a triple click
# on its line puts it in the selection.
box_text() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove "$((X + WIDTH / 2))" "$((Y + 18))" click --repeat 3 1
  wait_until 5 xclip -o -selection primary >/dev/null 2>&1 || fail "the error box text could not be read"
  xclip -o -selection primary
}

# Prints "X Y WIDTH HEIGHT" of the menu window on the screen.
window_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$MENU_WINDOW")"
  echo "$X $Y $WIDTH $HEIGHT"
}

window_position() {
  local geometry
  geometry=($(window_geometry))
  echo "${geometry[0]} ${geometry[1]}"
}

# wait_for_position "X Y": until the window stands there; fails otherwise.
wait_for_position() {
  wait_until 5 window_at "$1" || fail "window at '$(window_position)', expected '$1'"
}

window_at() {
  [[ "$(window_position)" == "$1" ]]
}

# Pointer actions at a point of the window given in window pixels, taken from
# where the window stands when the action starts.
pointer_to() {
  local at
  at=($(window_position))
  xdotool mousemove "$((at[0] + $1))" "$((at[1] + $2))"
}

# A left click on the page at a point given from the content area's corner,
# window point (58, 90); and one on group button N of the bar.
page_click() { click_at 1 $((58 + $1)) $((90 + $2)); }
group_click() { click_at 1 29 $((90 + 3 + 51 * $1 + 24)); }

press_at() { pointer_to "$2" "$3" && xdotool mousedown "$1"; }
release_at() { pointer_to "$2" "$3" && xdotool mouseup "$1"; }
click_at() { pointer_to "$2" "$3" && xdotool click "$1"; }

screenshot() {
  import -window root "$1" || fail "no screenshot in $1"
}

# expect_inside FILE X Y WIDTH HEIGHT: the rectangle lies whole inside the
# picture in FILE. Outside it, ImageMagick would quietly read a made-up pixel
# or nothing at all.
expect_inside() {
  local size width height
  [[ -s "$1" ]] || fail "no picture in $1"
  size=$(identify -format '%w %h' "$1" 2>/dev/null) || fail "$1 is not a picture"
  read -r width height <<<"$size"
  (($2 >= 0 && $3 >= 0 && $4 > 0 && $5 > 0 && $2 + $4 <= width && $3 + $5 <= height)) ||
    fail "$4x$5 at $2,$3 is not inside $1, which is ${width}x$height"
}

# region_digest FILE X Y WIDTH HEIGHT: a fingerprint of a screen rectangle.
region_digest() {
  expect_inside "$@"
  convert "$1" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum | cut -d' ' -f1 || fail "could not read $1"
}

# pixel FILE X Y: "R,G,B" of one screen pixel.
pixel() {
  expect_inside "$1" "$2" "$3" 1 1
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info: || fail "could not read $1"
}

# Waits until two screenshots in a row are alike, so checks see finished drawing.
wait_for_still_screen() {
  local previous="" current shot=$E2E_DIR/still.png tries
  for ((tries = 50; tries > 0; tries--)); do
    screenshot "$shot"
    current=$(md5sum <"$shot")
    [[ "$current" == "$previous" ]] && return 0
    previous=$current
    sleep 0.1
  done
  fail "the screen kept changing"
}
