#!/usr/bin/env bash
# The left bar of the demo disc: one picture button per group, 51 pixels apart,
# the bar showing through each picture's see-through colour; a button shows its
# frame and hint under the pointer and its pressed picture while held.
source "$(dirname "$0")/lib.sh"

start_x
screenshot "$E2E_DIR/empty.png"
demo=$(new_demo_disc demo)
bare=$(new_disc bare)
cp -r "$demo"/. "$bare"
rm "$bare/groups.tbl"

# A point inside each demo button's picture, in window pixels, and its colour there.
samples=("29 125 200,40,40" "15 162 60,110,200" "35 229 230,150,20" "25 276 40,150,70" "23 315 188,107,255")

# at SHOT X Y: the screen pixel at window point X Y.
at() { pixel "$1" "$((ORIGIN[0] + $2))" "$((ORIGIN[1] + $3))"; }

start_menu "$bare"
ORIGIN=($(window_position))
screenshot "$E2E_DIR/bare.png"
click_at 1 630 5
wait_for_exit
# The comparisons with the bare bar below hold only if the bar was drawn at all.
expect_ne "the bar drawn" "$(region_digest "$E2E_DIR/empty.png" "${ORIGIN[0]}" $((ORIGIN[1] + 90)) 58 386)" \
  "$(region_digest "$E2E_DIR/bare.png" "${ORIGIN[0]}" $((ORIGIN[1] + 90)) 58 386)"

start_menu "$demo"
ORIGIN=($(window_position))
screenshot "$E2E_DIR/demo.png"

for i in "${!samples[@]}"; do
  sample=(${samples[i]})
  expect_eq "picture of button $i" "${sample[2]}" "$(at "$E2E_DIR/demo.png" "${sample[0]}" "${sample[1]}")"
  [[ "$(at "$E2E_DIR/bare.png" "${sample[0]}" "${sample[1]}")" != "${sample[2]}" ]] ||
    fail "the bar alone shows button $i's colour"
  top=$((90 + 3 + 51 * i))
  expect_eq "see-through corner of button $i" "$(at "$E2E_DIR/bare.png" 6 $((top + 1)))" \
    "$(at "$E2E_DIR/demo.png" 6 $((top + 1)))"
done
expect_eq "no sixth button" "$(region_digest "$E2E_DIR/bare.png" $((ORIGIN[0] + 5)) $((ORIGIN[1] + 348)) 48 40)" \
  "$(region_digest "$E2E_DIR/demo.png" $((ORIGIN[0] + 5)) $((ORIGIN[1] + 348)) 48 40)"

# Under the pointer the flat button draws its frame, and its hint appears beside it.
pointer_to 29 168
frame_shows() {
  screenshot "$E2E_DIR/hover.png"
  [[ "$(at "$E2E_DIR/hover.png" 5 144)" != "$(at "$E2E_DIR/demo.png" 5 144)" ]]
}
wait_until 5 frame_shows || fail "no frame around the button under the pointer"
hint_shows() {
  screenshot "$E2E_DIR/hint.png"
  # Right of the bar, so the button's own frame is not what differs.
  [[ "$(region_digest "$E2E_DIR/hint.png" $((ORIGIN[0] + 60)) $((ORIGIN[1] + 182)) 80 22)" != \
    "$(region_digest "$E2E_DIR/demo.png" $((ORIGIN[0] + 60)) $((ORIGIN[1] + 182)) 80 22)" ]]
}
wait_until 5 hint_shows || fail "no hint beside the button under the pointer"

# The three-state picture shows its pressed image while the button is held.
press_at 1 35 229
wait_for_still_screen
screenshot "$E2E_DIR/pressed.png"
[[ "$(at "$E2E_DIR/pressed.png" 35 229)" != "230,150,20" ]] || fail "no pressed picture while held"
release_at 1 35 229
pointer_to 300 300
wait_for_still_screen
screenshot "$E2E_DIR/released.png"
expect_eq "picture after the click" "230,150,20" "$(at "$E2E_DIR/released.png" 35 229)"
menu_running || fail "the menu ended after a click on a group button"
echo "PASS"
