#!/usr/bin/env bash
# A save killed with SIGKILL at some moment leaves each file wholly old or
# wholly new, and the next opening of the folder in the editor makes the whole
# disc the old one or the new one, with no journal left for the check to find.
# The save replaces several files: the first group moves below the second, so
# 0.tbl and 0.img trade places with 1.tbl and 1.img, and a banner's hint changes.
source "$(dirname "$0")/lib.sh"
: "${DEMODISC:?set DEMODISC to the demodisc binary}"

start_x
start_accessibility_bus
journal_name=covermenu-save.journal
old=$(new_disc old)
"$DEMODISC" "$old" >/dev/null 2>&1 || fail "the demo disc was not written"

# checksums DIR: each file below DIR, by name, with its checksum.
checksums() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# edit_copy DIR [slowed]: a copy of the old disc in DIR, open in the editor
# with the edits made, unsaved. A slowed editor holds back each rename and
# removal of its save for a moment, so that kills at random moments land
# inside the save as often as before or after it.
edit_copy() {
  rm -rf "$1"
  cp -r "$old" "$1"
  if [[ $# == 2 ]]; then
    start_traced -o /dev/null -e trace=renameat,unlinkat -e inject=renameat,unlinkat:delay_enter=40000 \
      -- "$COVERMENU" --edit "$1"
  else
    start_editor "$1"
  fi
  drive press Grupe
  drive focus Dolje
  xdotool key space
  drive press Banneri
  drive focus hint
  xdotool key ctrl+a
  xdotool type --delay 10 "Novi broj"
  xdotool key Return
}

# One save left to finish gives the new disc.
edit_copy "$E2E_DIR/new"
xdotool key ctrl+s ctrl+w
wait_for_exit
old_sums=$(checksums "$old")
new_sums=$(checksums "$E2E_DIR/new")
expect_eq "the files the edits change" "./0.img ./0.tbl ./1.img ./1.tbl ./banners.tbl ./groups.img ./groups.tbl" \
  "$(diff <(echo "$old_sums") <(echo "$new_sums") | sed -n 's/^> [0-9a-f]*  //p' | xargs)"

declare -A OLD NEW
while read -r sum name; do OLD[$name]=$sum; done <<<"$old_sums"
while read -r sum name; do NEW[$name]=$sum; done <<<"$new_sums"

# each_file_old_or_new DIR: every file of either disc is there as the old or
# the new one has it (or is missing as one of them has it).
each_file_old_or_new() {
  local name now
  for name in "${!OLD[@]}" "${!NEW[@]}"; do
    now=missing
    [[ ! -f "$1/$name" ]] || now=$(md5sum <"$1/$name" | cut -d' ' -f1)
    [[ "$now" == "${OLD[$name]:-missing}" || "$now" == "${NEW[$name]:-missing}" ]] ||
      fail "$name is neither the old nor the new file after a kill $delay s into the save"
  done
}

outcomes=()
for run in 1 2 3 4 5 6; do
  delay=$(printf '0.%03d' $((RANDOM % 600)))
  disc=$E2E_DIR/killed
  edit_copy "$disc" slowed
  xdotool key ctrl+s
  sleep "$delay"
  kill -9 "$MENU_PID"
  wait "$TRACER_PID" 2>/dev/null || true
  # Whether the kill came between the journal's writing and its removal.
  journal=$(find "$disc" -maxdepth 1 -name "$journal_name" | wc -l)
  each_file_old_or_new "$disc"

  start_editor "$disc"
  xdotool key ctrl+w
  wait_for_exit
  sums=$(checksums "$disc")
  if [[ "$sums" == "$old_sums" ]]; then
    outcomes+=("$delay:journal=$journal:old")
  elif [[ "$sums" == "$new_sums" ]]; then
    outcomes+=("$delay:journal=$journal:new")
  else
    fail "after a kill $delay s into the save and a new opening, the disc is neither the old nor the new one: $(diff <(echo "$old_sums") <(echo "$sums") | xargs)"
  fi
  check=$("$COVERMENU" --check "$disc" 2>&1 || true)
  [[ "$check" != *journal* ]] || fail "the check still finds a journal after a kill $delay s into the save: $check"
done
echo "PASS (${outcomes[*]})"
