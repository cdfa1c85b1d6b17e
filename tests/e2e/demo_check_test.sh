#!/usr/bin/env bash
# The demo disc is what a disc should be: the check reads every file of it as
# the menu does and finds nothing to report. Needs no display.
source "$(dirname "$0")/lib.sh"

demo=$(new_demo_disc demo)

status=0
report=$(cd "$E2E_DIR" && "$COVERMENU" --check demo 2>/dev/null) || status=$?
expect_eq "the check's report on the demo disc" "demo/: no problems found" "$report"
expect_eq "the check's exit status on the demo disc" 0 "$status"
echo "PASS"
