#!/usr/bin/env bash
# Work off the window's thread fails as work on it does: a refused allocation
# on the index worker, or on a helper of the sort, comes to the user once, in
# the standard error box with the message the window's own failure would
# give, and the menu then closes normally, with status 0.
source "$(dirname "$0")/lib.sh"

start_x
demo=$(new_demo_disc demo)

press_search() { page_click $((523 + 25)) $((276 + 25)); }
no_box() { ! other_window >/dev/null; }

# start_failing_menu POINT: the menu on the demo disc, failing at POINT. In
# Croatian, whose order has sort keys: the sort makes them on two threads,
# where the C locale's order would sort on one.
start_failing_menu() {
  (cd "$demo" && COVERMENU_FAIL_AT=$1 LC_ALL=hr_HR.UTF-8 exec "$COVERMENU") &
  MENU_PID=$!
  E2E_PIDS+=("$MENU_PID")
  wait_until 20 find_menu_window || fail "the menu window did not appear"
}

# expect_one_box TEXT: an error box says TEXT, is closed with Enter, and no
# other comes after it while the screen settles.
expect_one_box() {
  local box
  wait_until 20 other_window >/dev/null || fail "no error box came"
  box=$(other_window)
  expect_eq "error box text" "$1" "$(box_text "$box")"
  xdotool key Return
  wait_until 5 no_box || fail "the error box stayed"
  wait_for_still_screen
  no_box || fail "a second error box came"
}

close_and_expect_status_0() {
  click_at 1 625 0
  wait_for_exit
  expect_eq "exit status" 0 "$MENU_STATUS"
}

# The index worker fails: told once, not again when the index page shows and searches.
start_failing_menu index-load
expect_one_box "std::bad_alloc."
group_click 4
press_search
wait_for_still_screen
no_box || fail "the failed index read was told again"
close_and_expect_status_0

# A helper of the sort by title fails: so many different titles that it has one.
{
  printf 'cd\r\ncategory\r\ntitle\r\n\t\r\n'
  for ((n = 0; n < 5000; n++)); do printf '35\r\nIgre\r\nProgram %d\r\n\t\r\n' "$n"; done
} >"$demo/index.tbl"
start_failing_menu sort-helper
wait_for_still_screen
group_click 4
wait_for_still_screen
no_box || fail "the search by disc, with no helper, failed"
page_click $((443 + 60)) $((236 + 10))
xdotool key --delay 100 Down Down Return
press_search
expect_one_box "std::bad_alloc."
close_and_expect_status_0
echo "PASS"
