#!/usr/bin/env bash
# The whole program with a large document, as the user sees it: writes a
# document of RECORDS records (default 100 000) into the non-payer tax-base
# journal, starts the release program with it under a virtual display, and
# reports the time to its titled window, then the time of a save (Ctrl+S,
# until the last file is written) and of a sort by date (newest first, chosen
# under the "Datum" header), each with the process's peak memory (VmHWM) so far.
# The program folder gets a settings file that turns the splash window off
# ([Zobrazení] "Uvítací obrazovka" = "Zrušeno"), so that the open is timed
# without the splash's designed pause of 1.8 s (bench/tools/window_timing.sh).
#
# Usage: bench/startup.sh [RECORDS]     (after a release build in build/rel)
#        KVELBOR_BUILD=other/build bench/startup.sh
# Needs xvfb-run, xdotool and the tool wait_for_title beside
# make_large_document (built when the xcb headers are present). Times are in
# milliseconds; the end of an open or a sort is the end of the program's last
# busy moment (sampled every 10 ms), so those figures are good to about 20 ms.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KVELBOR_BUILD:-$here/build/rel}
records=${1:-100000}

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

source "$here/bench/tools/window_timing.sh"
"$build/bench/make_large_document" "$document" "$records"

# The title is awaited through the X server's notifications: polling for it
# would load the server and the processor the program starts on.
start=$(now_ms)
read -r titled window pid < <("$build/bench/wait_for_title" "Velky.ucet" "$build/kvelbor" "$document")
settled=$(wait_idle "$start")
printf '%-6s %8s ms   (idle after %s ms)   peak %s MiB\n' open "$titled" "$settled" "$(peak_mib)"

xdotool windowfocus --sync "$window" 2>/dev/null || true
start_input
wait_idle "$(now_ms)" >/dev/null
# A save writes the file twice, each time with its companion INI file; the
# progress display that follows is not counted.
written=$(latest_write_ms "$work")
begin=$(now_ms)
send_input key ctrl+s
printf '%-6s %8s ms   peak %s MiB\n' save "$(wait_written "$work" "$begin" "$written")" "$(peak_mib)"
wait_idle "$(now_ms)" >/dev/null

# The "Datum" header of the journal opens the date sort choice, whose second
# button sorts newest first. Positions are within their windows.
read -r x y < <(echo "${KVELBOR_DATE_HEADER:-104 97}")
xdotool mousemove --window "$window" "$x" "$y" click 1
choice=$(await_window "Možnosti seřazení")
wait_idle "$(now_ms)" >/dev/null
read -r x y < <(echo "${KVELBOR_NEWEST_FIRST:-105 80}")
xdotool mousemove --window "$choice" "$x" "$y"
sleep 0.3
begin=$(now_ms)
send_input click 1
printf '%-6s %8s ms   peak %s MiB\n' sort "$(wait_idle "$begin")" "$(peak_mib)"
if [[ -n "${KVELBOR_SCREENSHOT:-}" ]]; then import -window root "$KVELBOR_SCREENSHOT"; fi
