#!/usr/bin/env bash
# Dragging the title bar with the left button moves the window; a press on the
# strip's left column or on the caption does not start a drag.
source "$(dirname "$0")/lib.sh"

start_x
start_menu "$(new_disc disc)"
expect_eq "start" "192 146" "$(window_position)"

press_at 1 0 8
xdotool mousemove_relative -- 10 4 mouseup 1
press_at 1 45 8
xdotool mousemove_relative -- 10 4 mouseup 1

# Events are handled in order, so once this drag has landed the two before it
# are known to have moved nothing.
press_at 1 300 8
xdotool mousemove_relative -- 10 4
wait_for_position "202 150"
xdotool mouseup 1

# With the button held the window keeps following the pointer off the strip.
press_at 1 300 8
xdotool mousemove_relative -- -150 300
wait_for_position "52 450"
xdotool mouseup 1
