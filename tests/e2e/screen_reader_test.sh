#!/usr/bin/env bash
# The demo disc through a screen reader's ears, driven by the keyboard alone:
# the window, the group buttons and the tabs are read by name, each key press
# moves what is announced as a screen reader would announce it, Enter on
# Install hands the set-up file to the desktop, the index page's form and
# result table are reached with Tab, and Ctrl+Q ends the menu normally.
source "$(dirname "$0")/lib.sh"

start_x
start_accessibility_bus
install_stub_xdg_open
demo=$(new_demo_disc demo)

# reads WHAT: what screen_reader.py reads of the menu now; fails while it reads nothing.
reads() {
  timeout 5 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$MENU_PID" "$1" 2>/dev/null
}

reads_as() { [[ "$(reads "$1")" == "$2" ]]; }

# expect_reads NAME WHAT EXPECTED: waits until the reader reads EXPECTED, else fails with what it read.
expect_reads() {
  wait_until 5 reads_as "$2" "$3" || fail "$1: expected '$3', read '$(reads "$2")'"
}

launches_at_least() { [[ -f "$LAUNCHES" && $(wc -l <"$LAUNCHES") -ge $1 ]]; }

# press KEY NAME EXPECTED: the key, then what a screen reader announces for the focus.
press() {
  xdotool key "$1"
  expect_reads "$2" focus "$3"
}

start_menu "$demo"
wait_until 15 reads window >/dev/null || fail "the menu never showed itself on the accessibility bus"
caption=$(head -n 1 "$demo/caption.txt" | tr -d '\r' | iconv -f WINDOWS-1250 -t UTF-8)
expect_reads "the window" window "$caption, frame"
expect_reads "the buttons" buttons "$(printf '%s\n' "Igre i zabava" "Uslužni programi" "Grafika, glazba i video" \
  "Obrazovanje – učimo uz računalo" "Pretraživanje indeksa svih diskova" "Instaliraj" "Izlaz")"
expect_reads "the tabs" tabs "$(printf '%s\n' "Akcijske, selected" "Logičke" "Sportske" \
  "Simulacije, strategije i igre za cijelu obitelj" "")"

# The page opens with the focus on its program list.
expect_reads "the first focus" focus "Zvjezdani put, list item, selected, 1 of 14"
press Down "Down in the list" "Gusari Jadrana, list item, selected, 2 of 14"
press Right "Right in the list" "Križaljka plus, list item, selected, 2 of 5"
expect_reads "the tabs after Right" tabs "$(printf '%s\n' "Akcijske" "Logičke, selected" "Sportske" \
  "Simulacije, strategije i igre za cijelu obitelj" "")"
press shift+Tab "Shift+Tab from the list" "Logičke, page tab, selected, 2 of 5"
press Tab "Tab from the tabs" "Križaljka plus, list item, selected, 2 of 5"
# "Križaljka plus" has no web address, so Tab goes on to Install.
press Tab "Tab from the list" "Instaliraj, push button"
xdotool key Return
wait_until 10 launches_at_least 1 || fail "Enter on Install reached no xdg-open"
expect_eq "set-up file handed to the desktop" "$demo/setup/grupa0_15.txt" "$(cat "$LAUNCHES")"

# The index group, by its number: the focus goes to the form's first field, and
# Tab through the form reaches the results, read as the same search on the
# command line finds them.
press ctrl+5 "Ctrl+5" "CD Br:, combo box"
press Tab "Tab from the disc" "Kategorija:, combo box"
press Tab "Tab from the category" "Naziv/Opis:, text"
xdotool key Tab Tab
expect_reads "two more Tabs" focus "Sortiraj:, combo box, CD Br"
results=$(cd "$demo" && "$COVERMENU" --search | cut -f3)
count=$(wc -l <<<"$results")
press Tab "Tab from the form" "$(sed -n 1p <<<"$results"), table cell, Naziv, row 1 of $count"
press Down "Down in the results" "$(sed -n 2p <<<"$results"), table cell, Naziv, row 2 of $count"

xdotool key ctrl+q
wait_for_exit
expect_eq "exit status after Ctrl+Q" 0 "$MENU_STATUS"
echo "PASS"
