#!/usr/bin/env bash
# The demo disc's first group on its category page: a tab and a row change what
# the page shows, Install and a double click on the selected row hand the
# set-up file to the desktop, a click on the address opens it, and the exit
# button ends the menu normally.
source "$(dirname "$0")/lib.sh"

start_x
install_stub_xdg_open
demo=$(new_demo_disc demo)

# A fingerprint of a page rectangle as the screen shows it now.
page_region() {
  local shot=$E2E_DIR/page.png origin
  screenshot "$shot"
  origin=($(window_position))
  region_digest "$shot" $((origin[0] + 58 + $1)) $((origin[1] + 90 + $2)) "$3" "$4"
}

# wait_for_change NAME X Y WIDTH HEIGHT BEFORE: until the rectangle differs from BEFORE.
wait_for_change() {
  local name=$1 before=$6
  shift
  region_changed() { [[ "$(page_region "$1" "$2" "$3" "$4")" != "$5" ]]; }
  wait_until 5 region_changed "$1" "$2" "$3" "$4" "$before" || fail "$name did not change the page"
}

launches_at_least() { [[ -f "$LAUNCHES" && $(wc -l <"$LAUNCHES") -ge $1 ]]; }

start_menu "$demo"
list=$(page_region 0 23 136 340)
title=$(page_region 160 24 409 25)

# "Logičke" is the second tab: its list and the details change.
page_click 90 10
wait_for_change "a press on the second tab" 0 23 136 340 "$list"
wait_for_change "a press on the second tab" 160 24 409 25 "$title"

# Its second program, "Križaljka plus", has a set-up file and no web address.
title=$(page_region 160 24 409 25)
page_click 60 62
wait_for_change "a press on the second row" 160 24 409 25 "$title"
page_click $((523 + 25)) $((282 + 23))
wait_until 10 launches_at_least 1 || fail "Install reached no xdg-open"
pointer_to $((58 + 60)) $((90 + 62))
xdotool click --repeat 2 --delay 80 1
wait_until 10 launches_at_least 2 || fail "a double click on the selected row reached no xdg-open"
expect_eq "set-up files handed to the desktop" "$demo/setup/grupa0_15.txt"$'\n'"$demo/setup/grupa0_15.txt" \
  "$(cat "$LAUNCHES")"

# The first program of that tab, "Šahovski majstor", has an address.
page_click 60 30
page_click 200 261
wait_until 10 launches_at_least 3 || fail "a click on the address reached no xdg-open"
expect_eq "address handed to the desktop" "http://sahmajstor.example" "$(tail -n 1 "$LAUNCHES")"

page_click $((523 + 24)) $((347 + 20))
wait_for_exit
expect_eq "exit status after the exit button" 0 "$MENU_STATUS"
echo "PASS"
