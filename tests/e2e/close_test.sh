#!/usr/bin/env bash
# Only a left-button release in the Close zone ends the menu, with status 0.
source "$(dirname "$0")/lib.sh"

start_x
start_menu "$(new_disc disc)"

click_at 1 624 0
click_at 3 630 5

# The menu handles events in order: once this drag has landed, the two clicks
# before it are known to have left it running.
press_at 1 300 8
xdotool mousemove_relative -- 10 4 mouseup 1
wait_for_position "202 150"
menu_running || fail "the menu ended on a click outside the Close zone or with the right button"

click_at 1 625 0
wait_for_exit
expect_eq "exit status" 0 "$MENU_STATUS"
