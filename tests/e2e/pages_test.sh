#!/usr/bin/env bash
# The content area shows the page of the group whose button was pressed: the
# demo disc opens on a category group, its last button opens the index page,
# and a category group's button brings the category page back.
source "$(dirname "$0")/lib.sh"

start_x
demo=$(new_demo_disc demo)

# Points of the content area, which starts at window point (58, 90), where the
# two page backgrounds differ: the category page's light grey details cover all
# three, the index page has its list's closing line, its scroller column and
# its search panel there.
points=("421 230" "428 230" "450 300")
category=("237,237,237" "237,237,237" "237,237,237")
index=("27,42,78" "205,212,227" "36,87,166")

# What the content area shows at the points, one colour after another.
seen_on_page() {
  local shot=$E2E_DIR/page.png origin point colours=()
  screenshot "$shot"
  origin=($(window_position))
  for point in "${points[@]}"; do
    point=($point)
    colours+=("$(pixel "$shot" $((origin[0] + 58 + point[0])) $((origin[1] + 90 + point[1])))")
  done
  echo "${colours[*]}"
}

page_shows() { [[ "$(seen_on_page)" == "$1" ]]; }

# expect_page NAME COLOURS: waits for the page to show, else fails with what the area showed.
expect_page() {
  wait_until 5 page_shows "$2" || fail "$1 page: expected '$2', saw '$(seen_on_page)'"
}

# A click on the button of the demo disc's Nth group (from 0).
click_group() {
  click_at 1 29 $((90 + 3 + 51 * $1 + 24))
}

start_menu "$demo"
expect_page "first group's" "${category[*]}"

click_group 4
expect_page "index group's" "${index[*]}"

click_group 1
expect_page "second category group's" "${category[*]}"
menu_running || fail "the menu ended while switching pages"
echo "PASS"
