#!/usr/bin/env bash
# The checks of the end-to-end tests can fail: a helper that reads a picture
# ends the test with a message when the picture is missing or smaller than
# where it looks, even as an argument inside $(...); and the tests that read the
# screen fail when the menu draws nothing there.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

# fails_loudly LABEL MESSAGE COMMAND...: the command must fail, saying MESSAGE.
fails_loudly() {
  local label=$1 message=$2 status=0
  shift 2
  "$@" >"$E2E_DIR/out" 2>&1 || status=$?
  ((status != 0)) || fail "$label: passed"
  grep -q "^FAIL: .*$message" "$E2E_DIR/out" || fail "$label: did not say '$message': $(grep -m 3 FAIL "$E2E_DIR/out")"
}

# check_fails MESSAGE CHECK: the check, written as in a test, run as a test of its own.
check_fails() {
  fails_loudly "$2" "$1" bash -c "source '$here/lib.sh'; $2; echo PASS"
}

export SMALL=$E2E_DIR/small.png NONE=$E2E_DIR/none.png TEXT=$E2E_DIR/text.png
convert -size 10x10 xc:red "$SMALL"
convert -size 10x10 xc:blue "$E2E_DIR/blue.png"
echo text >"$TEXT"

# Inside the picture the helpers read it.
expect_eq "corner pixel" "255,0,0" "$(pixel "$SMALL" 9 9)"
expect_ne "regions of two colours" "$(region_digest "$SMALL" 0 0 10 10)" "$(region_digest "$E2E_DIR/blue.png" 0 0 10 10)"

check_fails 'no picture' 'expect_eq "pixel" "$(pixel "$NONE" 1 1)" "$(pixel "$NONE" 1 1)"'
check_fails 'no picture' 'expect_eq "region" "$(region_digest "$NONE" 0 0 5 5)" "$(region_digest "$NONE" 0 0 5 5)"'
check_fails 'no picture' 'expect_ne "pixel" "$(pixel "$NONE" 1 1)" "0,0,0"'
check_fails 'no picture' '[[ "$(pixel "$NONE" 1 1)" != "0,0,0" ]] || fail "same colour"'
check_fails 'not a picture' 'expect_eq "region" "$(region_digest "$TEXT" 0 0 1 1)" "$(region_digest "$TEXT" 0 0 1 1)"'
check_fails 'not inside' 'expect_eq "right of it" "$(pixel "$SMALL" 10 0)" "$(pixel "$SMALL" 10 0)"'
check_fails 'not inside' 'expect_eq "below it" "$(pixel "$SMALL" 0 10)" "$(pixel "$SMALL" 0 10)"'
check_fails 'not inside' 'expect_eq "left of it" "$(pixel "$SMALL" -1 0)" "$(pixel "$SMALL" -1 0)"'
check_fails 'not inside' 'expect_eq "across the edge" "$(region_digest "$SMALL" 5 5 10 10)" "$(region_digest "$SMALL" 5 5 10 10)"'
check_fails 'not inside' 'expect_eq "wider" "$(region_digest "$SMALL" 0 0 11 10)" "$(region_digest "$SMALL" 0 0 11 10)"'

# screen_as NAME SIZE: a screenshot tool that reads the screen back as SIZE of
# black, as a menu that drew nothing would leave it.
screen_as() {
  mkdir -p "$E2E_DIR/$1"
  printf '#!/bin/sh\nfor last; do :; done\nexec convert -size %s xc:black "$last"\n' "$2" >"$E2E_DIR/$1/import"
  chmod +x "$E2E_DIR/$1/import"
}
screen_as one-pixel 1x1
screen_as black 1024x768

for test in banners_missing groups; do
  script=$here/${test}_test.sh
  fails_loudly "$test, a menu that ends at once" 'the menu ended' env COVERMENU=true bash "$script"
  fails_loudly "$test, the screen read back as one pixel" 'not inside' env PATH="$E2E_DIR/one-pixel:$PATH" bash "$script"
  fails_loudly "$test, nothing drawn on the screen" 'drawn.*: both are' env PATH="$E2E_DIR/black:$PATH" bash "$script"
done
echo PASS
