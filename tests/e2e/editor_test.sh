#!/usr/bin/env bash
# The editor, driven by the keyboard and the accessibility bus alone, gives
# the demo disc's first program a new title and its first banner a new
# picture chosen in the file dialog; once it has saved and closed, the menu's
# own shot shows both.
source "$(dirname "$0")/lib.sh"
: "${DEMODISC:?set DEMODISC to the demodisc binary}"

start_x
start_accessibility_bus
demo=$(new_disc demo)
"$DEMODISC" "$demo" >/dev/null 2>&1 || fail "the demo disc was not written"
# The same disc with the new title written in by hand: how the menu draws it
# is what the editor's save must give.
expected=$E2E_DIR/expected
cp -r "$demo" "$expected"
sed -i 's/^Zvjezdani put\r$/Svemirski let\r/' "$expected/0.tbl"
[[ $(grep -c '^Svemirski let' "$expected/0.tbl") == 1 ]] || fail "the demo disc has no first program to rename"
convert -size 200x40 xc:'#ff00ff' "$E2E_DIR/banner.png" || fail "no banner picture"

# page_shot DISC FILE: the menu's shot of the first program of the first group.
page_shot() {
  (cd "$E2E_DIR" && "$COVERMENU" --shot "$2" --group 0 --category 0 --program 0 "$1" 2>/dev/null) ||
    fail "the shot of $1 failed"
}
# Below the banner strip, and a point inside the first banner on it.
page_digest() { region_digest "$1" 0 90 640 386; }
banner_pixel() { pixel "$1" 177 32; }

page_shot "$demo" "$E2E_DIR/before.png"
page_shot "$expected" "$E2E_DIR/expected.png"
expect_ne "the new title shows on the page" "$(page_digest "$E2E_DIR/before.png")" "$(page_digest "$E2E_DIR/expected.png")"
expect_ne "the old banner is not the new colour" "255,0,255" "$(banner_pixel "$E2E_DIR/before.png")"

# The dialog a button opens takes the input focus from the editor's window.
dialog_has_focus() {
  DIALOG=$(xdotool getwindowfocus 2>/dev/null)
  [[ -n "$DIALOG" && "$DIALOG" != "$MENU_WINDOW" ]]
}
dialog_closed() { [[ "$(xdotool getwindowfocus 2>/dev/null)" != "$DIALOG" ]]; }

start_editor "$demo"
drive press Kategorije
drive focus title
xdotool key ctrl+a
xdotool type --delay 20 "Svemirski let"
xdotool key Return
drive press Banneri
drive focus "Slika..."
xdotool key space
wait_until 10 dialog_has_focus || fail "the picture's file dialog did not open"
xdotool type --delay 20 "$E2E_DIR/banner.png"
xdotool key Return
wait_until 10 dialog_closed || fail "the file dialog did not take the typed path"
# No window manager here gives the focus back to the window under a closed dialog.
xdotool windowfocus --sync "$MENU_WINDOW"
xdotool key ctrl+s ctrl+w
wait_for_exit
expect_eq "the editor's exit status" 0 "$MENU_STATUS"

page_shot "$demo" "$E2E_DIR/after.png"
expect_eq "the page shows the new title as the menu draws it" "$(page_digest "$E2E_DIR/expected.png")" \
  "$(page_digest "$E2E_DIR/after.png")"
expect_eq "the strip shows the new banner" "255,0,255" "$(banner_pixel "$E2E_DIR/after.png")"
echo "PASS"
