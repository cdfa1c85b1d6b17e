#!/usr/bin/env bash
# Hints from the disc are text, never markup. With every banner hint and group
# name reading <img src="/dev/zero">, the hint shows when the pointer rests on
# the banner and on a group button, the menu's memory stays flat and it goes on
# answering. Taken for markup, that hint has the menu read the device without end.
source "$(dirname "$0")/lib.sh"
: "${DEMODISC:?set DEMODISC to the demodisc binary}"

# set_field FILE FIELD VALUE: every record of the table FILE gets VALUE in FIELD.
set_field() {
  LC_ALL=C awk -v field="$2" -v value="$3" 'BEGIN { RS = ORS = "\r\n" }
    $0 == "\t" { block++; line = 0; print; next }
    { line++ }
    block == 0 && $0 == field { wanted = line }
    block > 0 && line == wanted { $0 = value }
    { print }' "$1" >"$1.new"
  mv "$1.new" "$1"
}

memory_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$MENU_PID/status"
}

start_x
disc=$(new_disc markup)
"$DEMODISC" "$disc" >/dev/null 2>&1 || fail "the demo disc was not written"
set_field "$disc/banners.tbl" hint '<img src="/dev/zero">'
set_field "$disc/groups.tbl" name '<img src="/dev/zero">'
grep -qa 'img src' "$disc/banners.tbl" || fail "the banner hints were not rewritten"
grep -qa 'img src' "$disc/groups.tbl" || fail "the group names were not rewritten"

# A menu that does read the device meets this bound instead of the machine's end.
ulimit -v 2000000
start_menu "$disc"
ORIGIN=($(window_position))
pointer_to 300 300
wait_for_still_screen
screenshot "$E2E_DIR/calm.png"
before=$(memory_kb)

# hint_beside X Y: the hint of what lies under window point X Y shows beside it.
hint_beside() {
  screenshot "$E2E_DIR/hint.png"
  [[ "$(region_digest "$E2E_DIR/hint.png" $((ORIGIN[0] + $1 + 31)) $((ORIGIN[1] + $2 + 14)) 80 22)" != \
    "$(region_digest "$E2E_DIR/calm.png" $((ORIGIN[0] + $1 + 31)) $((ORIGIN[1] + $2 + 14)) 80 22)" ]]
}

# The banner, low in the strip so the hint falls below it; then the first group button.
for point in "400 78" "29 125"; do
  pointer_to $point
  wait_until 5 hint_beside $point || fail "no hint beside $point"
  menu_running || fail "the menu ended under the pointer at $point"
done
after=$(memory_kb)
((after - before < 30000)) || fail "memory grew from $before kB to $after kB while the hints showed"

click_at 1 630 5
wait_for_exit
expect_eq "exit status" 0 "$MENU_STATUS"
echo PASS
