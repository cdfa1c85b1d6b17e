#!/usr/bin/env bash
# The demo disc's index group: the page lists the index sorted by disc, a
# keyword and a disc chosen in the form narrow the rows to what the same
# search on the command line finds, and the scroller pages through them.
source "$(dirname "$0")/lib.sh"

start_x
demo=$(new_demo_disc demo)

# How many of the 13 rows show a result: a row with text has more than the list's one colour.
shown_rows() {
  local shot=$E2E_DIR/rows.png origin row count=0 colours
  screenshot "$shot"
  origin=($(window_position))
  for ((row = 0; row < 13; row++)); do
    expect_inside "$shot" $((origin[0] + 58 + 2)) $((origin[1] + 90 + 25 + 26 * row + 2)) 400 18
    colours=$(convert "$shot" -crop "400x18+$((origin[0] + 60))+$((origin[1] + 117 + 26 * row))" +repage \
      -format %k info:) || fail "could not read $shot"
    ((colours > 1)) && count=$((count + 1))
  done
  echo "$count"
}

rows_are() { [[ "$(shown_rows)" == "$1" ]]; }

list_digest() {
  local shot=$E2E_DIR/list.png origin
  screenshot "$shot"
  origin=($(window_position))
  region_digest "$shot" $((origin[0] + 58)) $((origin[1] + 90 + 25)) 421 338
}

# What the same search prints, one line a result: the page shows the first 13.
expected_rows() {
  local count
  count=$(cd "$demo" && "$COVERMENU" --search "$@" | wc -l)
  ((count > 0)) || fail "the search '$*' finds nothing on the demo disc"
  echo $((count < 13 ? count : 13))
}

start_menu "$demo"
group_click 4
wait_until 5 rows_are 13 || fail "the index page shows $(shown_rows) rows, expected 13"
all=$(list_digest)

# The scroller's page zone, below the thumb.
list_changed() { [[ "$(list_digest)" != "$1" ]]; }
page_click 428 300
wait_until 5 list_changed "$all" || fail "a press below the thumb did not page the results"

# A keyword typed into the form: the rows become what the same search finds.
page_click $((443 + 60)) $((124 + 10))
xdotool type --delay 30 "kviz"
page_click $((523 + 25)) $((276 + 25))
wanted=$(expected_rows kviz)
wait_until 5 rows_are "$wanted" || fail "after the keyword the page shows $(shown_rows) rows, expected $wanted"
keyword=$(list_digest)

# The first disc of the disc list (after its empty entry) narrows them further.
page_click $((491 + 40)) $((12 + 10))
xdotool key --delay 100 Down Return
page_click $((523 + 25)) $((276 + 25))
first_disc=$(cd "$demo" && "$COVERMENU" --search --sort cd | cut -f1 | sort | head -n 1)
wanted=$(expected_rows --cd "$first_disc" kviz)
wait_until 5 list_changed "$keyword" || fail "choosing a disc did not change the rows"
wait_until 5 rows_are "$wanted" || fail "after the disc the page shows $(shown_rows) rows, expected $wanted"
menu_running || fail "the menu ended while searching"
echo "PASS"
