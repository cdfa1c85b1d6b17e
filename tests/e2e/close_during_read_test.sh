#!/usr/bin/env bash
# A close during the index read from a slow disc ends the menu at once, with
# status 0: the read stops at its next block instead of running to its end.
source "$(dirname "$0")/lib.sh"
: "${SLOW_READS:?set SLOW_READS to the library that slows reads}"

start_x
disc=$(new_disc slow)
# 64 MB of index: read at the 8 MB/s of the library, eight seconds.
{
  printf 'cd\r\ncategory\r\ntitle\r\n\t\r\n'
  head -c 64M < <(yes $'35\r\nIgre\r\nProgram koji se dugo \xe8ita\r\n\t\r')
} >"$disc/index.tbl"

(cd "$disc" && LD_PRELOAD=$SLOW_READS exec "$COVERMENU") &
menu_started
sleep 1
menu_running || fail "the menu ended by itself"
started=$(date +%s%N)
click_at 1 625 0
wait_for_exit
took=$((($(date +%s%N) - started) / 1000000))
expect_eq "exit status" 0 "$MENU_STATUS"
# The close itself takes well under half a second; the margin is the test's
# own, for a busy machine, and far from the seven seconds of read left.
((took < 2000)) || fail "the close took $took ms"
echo "PASS: closed in $took ms"
