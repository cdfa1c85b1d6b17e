#!/usr/bin/env bash
# Without banners.img the start-up shows one error box naming the file, its
# folder's name as the file system spells it, and then the window with the
# strip's own picture.
source "$(dirname "$0")/lib.sh"

start_x
screenshot "$E2E_DIR/empty.png"
disc=$(new_disc Čtení)
rm "$disc/banners.img"
printf 'hint\r\naction\r\nduration\r\n\t\r\nPrvi\r\nhttps://www.korvan.hr/\r\n3\r\n\t\r\n' >"$disc/banners.tbl"

(cd "$disc" && exec "$COVERMENU") &
MENU_PID=$!
E2E_PIDS+=("$MENU_PID")
wait_until 20 find_menu_window || fail "no window appeared"
box=$MENU_WINDOW
box_size=($(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=' | cut -d= -f2))
[[ "${box_size[*]}" != "640 476" ]] || fail "the window came before the error box"

expect_eq "error box text" "Cannot open file $disc/banners.img." "$(box_text "$box")"

xdotool key Return
main_window_shown() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$MENU_PID" 2>/dev/null); do
    [[ "$window" != "$box" ]] && MENU_WINDOW=$window && return 0
  done
  return 1
}
wait_until 20 main_window_shown || fail "the window did not come after the error box"
expect_eq "windows on screen after the box" 1 "$(xdotool search --onlyvisible --pid "$MENU_PID" | wc -l)"
expect_eq "place and size of the window" "192 146 640 476" "$(window_geometry)"
wait_for_still_screen

# The strip keeps its own picture where a banner would be drawn.
shot=$E2E_DIR/window.png
screenshot "$shot"
click_at 1 630 5
wait_for_exit

start_menu "$(new_disc no-banners)"
screenshot "$E2E_DIR/reference.png"
expect_ne "the strip drawn where a banner would be" "$(region_digest "$E2E_DIR/empty.png" 359 168 473 60)" \
  "$(region_digest "$shot" 359 168 473 60)"
expect_eq "banner area without banners" "$(region_digest "$E2E_DIR/reference.png" 359 168 473 60)" \
  "$(region_digest "$shot" 359 168 473 60)"
click_at 1 630 5
wait_for_exit
