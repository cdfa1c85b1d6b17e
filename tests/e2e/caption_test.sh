#!/usr/bin/env bash
# The title band shows the first line of caption.txt, or the built-in caption.
source "$(dirname "$0")/lib.sh"

start_x

# band_of NAME CAPTION-BYTES|-||: runs the menu on a disc with that caption file
# ("-" for none, "|" for a pipe of that name) and puts a fingerprint of the
# drawn title band in BAND.
band_of() {
  local disc shot=$E2E_DIR/$1.png
  disc=$(new_disc "$1")
  case $2 in
    -) ;;
    '|') mkfifo "$disc/caption.txt" ;;
    *) printf "$2" >"$disc/caption.txt" ;;
  esac
  start_menu "$disc"
  screenshot "$shot"
  BAND=$(region_digest "$shot" 192 146 590 16)
  click_at 1 630 5
  wait_for_exit
}

band_of two-lines 'Prvi red\r\nDrugi red\r\n'
two=$BAND
band_of first-line 'Prvi red'
first=$BAND
band_of second-line 'Drugi red'
second=$BAND
band_of no-file -
none=$BAND
band_of built-in 'Korvan 34'
builtin=$BAND
band_of pipe '|'
pipe=$BAND

expect_eq "two-line file draws its first line alone" "$first" "$two"
[[ "$second" != "$first" ]] || fail "the caption does not show in the band"
expect_eq "without caption.txt the built-in caption shows" "$builtin" "$none"
expect_eq "a pipe named caption.txt reads as no caption" "$builtin" "$pipe"
