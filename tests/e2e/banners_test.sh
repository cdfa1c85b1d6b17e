#!/usr/bin/env bash
# The banners take turns in the strip, each for its own seconds, and a left click
# on the banner area hands the shown banner's action to the desktop.
source "$(dirname "$0")/lib.sh"

start_x
install_stub_xdg_open

# add_banner DISC COLOUR HINT ACTION DURATION: one more record and its picture.
add_banner() {
  [[ -s "$1/banners.tbl" ]] || printf 'hint\r\naction\r\nduration\r\n\t\r\n' >"$1/banners.tbl"
  printf '%s\r\n%s\r\n%s\r\n\t\r\n' "$3" "$4" "$5" >>"$1/banners.tbl"
  convert -size 480x60 "xc:$2" -type TrueColor bmp3:- >>"$1/banners.img"
}

disc=$(new_disc rotation)
add_banner "$disc" '#ff0000' 'Prvi' 'https://www.korvan.hr/prvi' 4
add_banner "$disc" '#00ff00' 'Drugi' 'https://www.korvan.hr/drugi' 4
# Written on Windows: a backslash and another letter case than the file on the disc.
add_banner "$disc" '#0000ff' 'Treci' 'Upute\Procitaj ME.txt' 0
mkdir "$disc/upute"
echo "Sretno!" >"$disc/upute/procitaj me.txt"

# Which banner the banner area shows, by the colour at one of its points.
shown_banner() {
  local shot=$E2E_DIR/banner.png
  screenshot "$shot"
  case "$(pixel "$shot" $((192 + 400)) $((146 + 50)))" in
    255,0,0) echo red ;;
    0,255,0) echo green ;;
    0,0,255) echo blue ;;
    *) echo strip ;;
  esac
}

start_menu "$disc"
seen=$(shown_banner)
last=$seen
for ((tries = 150; tries > 0; tries--)); do
  [[ "$last" != blue ]] || break
  current=$(shown_banner)
  [[ "$current" == "$last" ]] || seen="$seen $current"
  last=$current
  sleep 0.1
done
expect_eq "banners shown in turn until the one that stays" "red green blue" "$seen"

click_at 3 400 50
click_at 2 400 50
click_at 1 400 50
# Pressed on the strip, the left button keeps the pointer: a release just past
# the strip's right edge still belongs to the banner area.
press_at 1 100 50
release_at 1 645 50
# Counted anew at every poll: the launches arrive from detached processes.
launches_at_least() { [[ -f "$LAUNCHES" && $(wc -l <"$LAUNCHES") -ge $1 ]]; }
wait_until 10 launches_at_least 2 || fail "no launch reached xdg-open"
expect_eq "launches of two left releases" $'upute/procitaj me.txt\nupute/procitaj me.txt' "$(cat "$LAUNCHES")"
expect_eq "the banner that stays is still shown" blue "$(shown_banner)"

click_at 1 630 5
wait_for_exit
