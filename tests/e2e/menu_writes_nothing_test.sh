#!/usr/bin/env bash
# The menu only reads its disc: neither its shot nor its window, browsed and
# closed, opens a file of the disc's folder for writing, creates, renames or
# removes one. Fontconfig's caches and the like, outside the folder, are not the disc.
source "$(dirname "$0")/lib.sh"
: "${DEMODISC:?set DEMODISC to the demodisc binary}"

start_x
demo=$(new_disc demo)
"$DEMODISC" "$demo" >/dev/null 2>&1 || fail "the demo disc was not written"

calls=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,truncate,link,linkat,symlink,symlinkat

# writes_in_disc TRACE: the calls in an strace log that write in the disc's
# folder: by its path, or by a relative one, since the menu works in the folder.
writes_in_disc() {
  grep -E "(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)|^[0-9]+ +(creat|rename|unlink|mkdir|truncate|link|symlink)" "$1" |
    grep -E "(\(|, )\"($demo|[^/\"])" || true
}

# expect_no_writes NAME TRACE
expect_no_writes() {
  grep -q "\"$demo\\|banners.tbl" "$2" || fail "$1: the trace shows no look at the disc"
  local writes
  writes=$(writes_in_disc "$2")
  [[ -z "$writes" ]] || fail "$1 writes in the disc's folder: $writes"
}

(cd "$demo" && strace -f -qq -s 4096 -o "$E2E_DIR/shot.trace" -e trace="$calls" \
  "$COVERMENU" --shot "$E2E_DIR/shot.png" --group 0 --program 2 >/dev/null 2>&1) || fail "the shot failed"
expect_no_writes "the shot" "$E2E_DIR/shot.trace"

start_traced -f -s 4096 -o "$E2E_DIR/window.trace" -e trace="$calls" -- "$COVERMENU" "$demo"
# Through a category, the index page and its search, then Ctrl+Q.
xdotool key Down Right ctrl+5
wait_for_still_screen
xdotool key ctrl+q
wait_until 10 menu_ended || fail "the menu did not end"
wait "$TRACER_PID" || fail "strace ended with status $?"
expect_no_writes "the window" "$E2E_DIR/window.trace"
echo "PASS"
