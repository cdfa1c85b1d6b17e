#!/usr/bin/env bash
# The window comes up 640 x 476, centred, borderless, showing the banner strip.
source "$(dirname "$0")/lib.sh"

start_x
start_menu "$(new_disc disc)" 2>"$E2E_DIR/menu-errors"

expect_eq "place and size on a 1024 x 768 screen" "192 146 640 476" "$(window_geometry)"

# Motif hints: flags 0x2 says the decorations field counts, and it asks for none.
hints=$(xprop -id "$MENU_WINDOW" _MOTIF_WM_HINTS)
[[ "$hints" =~ =\ 0x2,\ 0x[0-9a-f]+,\ 0x0, ]] || fail "window asks for decorations: $hints"

shot=$E2E_DIR/window.png
screenshot "$shot"
close=($(pixel "$shot" $((192 + 632)) $((146 + 3)) | tr , ' '))
((close[0] > close[2] + 60)) || fail "no red Close button at the band's right end: ${close[*]}"
band=($(pixel "$shot" $((192 + 300)) $((146 + 8)) | tr , ' '))
((band[2] > band[0] + 60)) || fail "no blue title band at the top: ${band[*]}"
outside=$(pixel "$shot" $((192 - 1)) $((146 - 1)))
expect_eq "screen just outside the window's corner" "0,0,0" "$outside"

# The program's icon goes with the window, for the task bar: 128 x 128 in the
# property's leading width and height.
icon=$(xprop -id "$MENU_WINDOW" -notype 32c _NET_WM_ICON)
[[ "$icon" =~ ^_NET_WM_ICON\ =\ 128,\ 128, ]] || fail "the window carries no 128 x 128 icon: ${icon:0:80}"

# Pictures are read on another thread before the application object exists;
# Qt must still take the program's own first thread as its main one.
! grep -q "main() thread" "$E2E_DIR/menu-errors" || fail "Qt took another thread as the main one: $(cat "$E2E_DIR/menu-errors")"
