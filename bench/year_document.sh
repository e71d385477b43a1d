#!/usr/bin/env bash
# A year-scale document in the whole program, as the user sees it: writes a
# document of RECORDS records (default 100 000) into the non-payer tax-base
# journal, starts the release program with it under a virtual display and,
# after the open, reports in milliseconds with the process's peak memory
# (VmHWM) so far and the memory it holds (VmRSS) once the step is over:
#   listing   the all-records listing opened ("Výpis", "Výpis všech záznamů")
#             until its window is idle;
# then ROUNDS times (default 3), after what the process holds at its start:
#   preview   the print preview's first page: a sheet chosen (the second
#             entry, "Výdaje" as designed) until
#             the window is idle with its page shown;
#   turn      the next page (">"), the slowest of five;
#   print     that sheet printed to PDF from the preview, until the file is
#             written (all pages);
#   closed    the preview closed (no time; the memory held afterwards);
#   export    the journal sent to a workbook ("Soubor" > "Odeslat" > "do
#             Microsoft Excel", "Data z přehledu záznamů") until the workbook
#             is written and the window is idle (the memory once its choice
#             window closed); a stand-in opener that takes the file at once
#             is put first on the program's PATH;
#   sort      a sort by date, newest first.
#
# Usage: bench/year_document.sh [RECORDS [ROUNDS]]   (after a release build in build/rel)
#        KVELBOR_BUILD=other/build bench/year_document.sh
# Needs xvfb-run, xdotool and wait_for_title (see bench/startup.sh). The end
# of a busy moment is sampled every 10 ms, so figures are good to about 20 ms;
# the timed clicks and keys go through one running xdotool (start_input), so
# that no tool's own start counts.
# Positions of buttons are within their windows at the design's sizes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KVELBOR_BUILD:-$here/build/rel}
records=${1:-100000}
rounds=${2:-3}

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

source "$here/bench/tools/window_timing.sh"
# The workbook is written under $TMPDIR and handed to xdg-open, which here
# takes it at once.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR" "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
workbooks() { find "$TMPDIR" -name '*.xlsx' | wc -l; }
# One line of the report: the step, its milliseconds (or nothing), the peak
# so far and what the process holds now.
report() {
  printf '%-8s %8s %2s   peak %4s MiB   resident %4s MiB\n' "$1" "$2" "${2:+ms}" "$(peak_mib)" "$(resident_mib)"
}
"$build/bench/make_large_document" "$document" "$records"

start=$(now_ms)
read -r titled window pid < <("$build/bench/wait_for_title" "Velky.ucet" "$build/kvelbor" "$document")
wait_idle "$start" >/dev/null
report open "$titled"
xdotool windowfocus --sync "$window" 2>/dev/null || true
start_input

# Clicks at a position within a window, the pointer put there first.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
}

# The listing chooser (Ctrl+V), its second button, then both windows closed.
xdotool key ctrl+v
chooser=$(await_window "^Výpis$")
wait_idle "$(now_ms)" >/dev/null
click_at "$chooser" 69 39
begin=$(now_ms)
send_input click 1
opened=$(wait_idle "$begin")
await_window "Výpis všech záznamů" >/dev/null
report listing "$opened"
xdotool key Escape
wait_idle "$(now_ms)" >/dev/null
xdotool key Escape
wait_idle "$(now_ms)" >/dev/null

for ((round = 1; round <= rounds; ++round)); do
  report "round $round" ''
  # The preview from the tool bar; its chooser lists the sheets.
  click_at "$window" 381 30
  xdotool click 1
  preview=$(await_window "Náhled před tiskem")
  wait_idle "$(now_ms)" >/dev/null
  click_at "$preview" 178 10
  xdotool click 1
  sleep 0.3
  xdotool key Down
  begin=$(now_ms)
  send_input key Return
  report preview "$(wait_idle "$begin")"

  click_at "$preview" 375 10
  slowest=0
  for _ in 1 2 3 4 5; do
    begin=$(now_ms)
    send_input click 1
    turned=$(wait_idle "$begin")
    (( turned > slowest )) && slowest=$turned
  done
  report turn "$slowest"
  if [[ -n "${KVELBOR_PREVIEW_SCREENSHOT:-}" ]]; then import -window root "$KVELBOR_PREVIEW_SCREENSHOT"; fi

  # The print button; with $KVELBOR_PRINT_DIR set no dialog asks.
  written=$(latest_write_ms "$KVELBOR_PRINT_DIR")
  click_at "$preview" 466 10
  begin=$(now_ms)
  send_input click 1
  printed=$(wait_written "$KVELBOR_PRINT_DIR" "$begin" "$written")
  wait_idle "$(now_ms)" >/dev/null
  report print "$printed"

  xdotool key Escape
  wait_idle "$(now_ms)" >/dev/null
  report closed ''

  # "Soubor" > "Odeslat" > "do Microsoft Excel" from the keyboard ("Odeslat"
  # is the seventh item that can be chosen while the record commands are
  # disabled); its choice window's first button sends the journal, "Ok"
  # closes it.
  xdotool key alt+s
  sleep 0.3
  xdotool key Down Down Down Down Down Down Down Right
  sleep 0.3
  xdotool key Down Return
  choice=$(await_window "Odeslat data do Microsoft Excelu")
  wait_idle "$(now_ms)" >/dev/null
  click_at "$choice" 130 26
  before=$(workbooks)
  begin=$(now_ms)
  send_input click 1
  while (( $(workbooks) == before )); do sleep 0.01; done
  exported=$(wait_idle "$begin")
  click_at "$choice" 129 108
  xdotool click 1
  wait_idle "$(now_ms)" >/dev/null
  report export "$exported"

  # The "Datum" header opens the sort choice, whose second button sorts newest first.
  click_at "$window" 104 97
  xdotool click 1
  choice=$(await_window "Možnosti seřazení")
  wait_idle "$(now_ms)" >/dev/null
  click_at "$choice" 105 80
  begin=$(now_ms)
  send_input click 1
  report sort "$(wait_idle "$begin")"
done
if [[ -n "${KVELBOR_SCREENSHOT:-}" ]]; then import -window root "$KVELBOR_SCREENSHOT"; fi
