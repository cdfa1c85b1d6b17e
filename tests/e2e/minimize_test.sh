#!/usr/bin/env bash
# Under a window manager the window gets no frame, and a left click in the
# Minimize zone iconifies it.
source "$(dirname "$0")/lib.sh"

start_x
start_window_manager
start_menu "$(new_disc disc)"
expect_eq "place and size, no frame added" "192 146 640 476" "$(window_geometry)"

iconic() {
  xprop -id "$MENU_WINDOW" WM_STATE | grep -q "window state: Iconic"
}

click_at 1 600 7
wait_until 5 iconic || fail "the window was not minimised: $(xprop -id "$MENU_WINDOW" WM_STATE)"
xwininfo -id "$MENU_WINDOW" | grep -q IsUnMapped || fail "a minimised window is still on screen"
menu_running || fail "minimising ended the menu"
