#!/usr/bin/env bash
# covermenu --shot draws, without a display, what the window shows after the
# same presses: here the window under Xvfb, opened on the demo disc named on
# its command line, and the shot are compared pixel by pixel. Font hinting may
# differ a little between the two platforms, and a text cursor may blink, so a
# few pixels may differ; a wrong page, tab, row or search differs in thousands.
source "$(dirname "$0")/lib.sh"

start_x
demo=$(new_demo_disc demo)
# The first banner stays for good, so both pictures show the same one whenever they are taken.
sed -i 's/^[0-9][0-9]*\r$/0\r/' "$demo/banners.tbl"

# The window as the screen shows it, with the pointer moved off it so no
# button is lit and no hint is up.
window_picture() {
  local origin
  xdotool mousemove 1020 760
  wait_for_still_screen
  screenshot "$E2E_DIR/screen.png"
  origin=($(window_position))
  expect_inside "$E2E_DIR/screen.png" "${origin[0]}" "${origin[1]}" 640 476
  convert "$E2E_DIR/screen.png" -crop "640x476+${origin[0]}+${origin[1]}" +repage "$1" || fail "no crop in $1"
}

# differing_pixels A B: how many pixels differ by more than a trace.
differing_pixels() {
  local count
  count=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1) || [[ $? == 1 ]] || fail "could not compare $1 and $2"
  echo "${count%% *}"
}

# expect_like_shot NAME WINDOW_PICTURE SHOT_OPTIONS...
expect_like_shot() {
  local name=$1 window=$2 shot=$E2E_DIR/shot.png differing
  shift 2
  (cd "$E2E_DIR" && "$COVERMENU" --shot "$shot" "$@" "$demo" 2>/dev/null) || fail "$name: the shot failed"
  [[ "$(identify -format '%w %h' "$shot")" == "640 476" ]] || fail "$name: the shot is not 640 x 476"
  differing=$(differing_pixels "$window" "$shot")
  no_failure_yet
  ((differing < 600)) || fail "$name: $differing pixels differ between the window and its shot"
  echo "$name: $differing pixels differ"
}

start_menu_on "$demo"

# The first group's second tab and its third program.
group_click 0
page_click 90 10
page_click 60 88
window_picture "$E2E_DIR/category.png"
expect_like_shot "category page" "$E2E_DIR/category.png" --group 0 --category 1 --program 2
# A shot of other presses is told apart.
(cd "$E2E_DIR" && "$COVERMENU" --shot "$E2E_DIR/other.png" --group 0 --category 1 --program 4 "$demo" 2>/dev/null) ||
  fail "the shot of another row failed"
other=$(differing_pixels "$E2E_DIR/category.png" "$E2E_DIR/other.png")
((other > 600)) || fail "a shot of another row differs from the window in only $other pixels"

# The index group, searched for a keyword typed into the form.
group_click 4
page_click $((443 + 60)) $((124 + 10))
xdotool type --delay 30 "kviz"
page_click $((523 + 25)) $((276 + 25))
window_picture "$E2E_DIR/index.png"
expect_like_shot "index page" "$E2E_DIR/index.png" --group 4 --search kviz
echo "PASS"
