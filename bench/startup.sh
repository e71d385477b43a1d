#!/usr/bin/env bash
# The whole program with a large document, as the user sees it: writes a
# document of RECORDS records (default 100 000) into the non-payer tax-base
# journal, starts the release program with it under a virtual display, and
# reports the time to its titled window, then the time of a save (Ctrl+S,
# until the last file is written) and of a sort by date (newest first, chosen
# under the "Datum" header), each with the process's peak memory (VmHWM) so far.
# The program folder gets a settings file that turns the splash window off
# ([Zobrazení] "Uvítací obrazovka" = "Zrušeno"), so that the open is timed
# without the splash's designed pause of 1.8 s.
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

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export KVELBOR_HOME=$work/home KVELBOR_REGISTRY=$work/registry.ini KVELBOR_PRINT_DIR=$work/print
mkdir -p "$KVELBOR_HOME" "$KVELBOR_PRINT_DIR"
printf '[Zobrazení]\r\nUvítací obrazovka=Zrušeno\r\n' | iconv -f UTF-8 -t CP1250 >"$KVELBOR_HOME/Nastavení.ini"
document=$work/Velky.ucet
"$build/bench/make_large_document" "$document" "$records"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
peak_mib() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Waits until the main thread has been quiet for 400 ms and prints the
# milliseconds from $1 to the end of its last busy sample. A sample (about
# 10 ms) is busy when the thread ran for more than half of it; the idle
# window's own refreshes stay below that.
wait_idle() {
  local since=$1 busy_end cpu wall next_cpu next_wall quiet_since
  busy_end=$(now_ms)
  read -r cpu < <(cut -d' ' -f1 "/proc/$pid/task/$pid/schedstat")
  wall=$(date +%s%N)
  quiet_since=$wall
  while (( $(date +%s%N) - quiet_since < 400000000 )); do
    sleep 0.01
    read -r next_cpu < <(cut -d' ' -f1 "/proc/$pid/task/$pid/schedstat")
    next_wall=$(date +%s%N)
    if (( 2 * (next_cpu - cpu) > next_wall - wall )); then
      busy_end=$((next_wall / 1000000))
      quiet_since=$next_wall
    fi
    cpu=$next_cpu
    wall=$next_wall
  done
  echo $((busy_end - since))
}

# The title is awaited through the X server's notifications: polling for it
# would load the server and the processor the program starts on.
start=$(now_ms)
read -r titled window pid < <("$build/bench/wait_for_title" "Velky.ucet" "$build/kvelbor" "$document")
settled=$(wait_idle "$start")
printf '%-6s %8s ms   (idle after %s ms)   peak %s MiB\n' open "$titled" "$settled" "$(peak_mib)"

# The last change of a file beside the document, in milliseconds.
latest_write_ms() {
  find "$work" -maxdepth 1 -type f -printf '%T@\n' | sort -n | tail -n 1 | awk '{ printf "%.0f", $1 * 1000 }'
}
# Waits until no file beside the document has changed for 400 ms after one
# did, and prints the milliseconds from $1 to the last change.
wait_written() {
  local since=$1 before=$2 last stable_since
  last=$before
  stable_since=$(now_ms)
  while (( last == before || $(now_ms) - stable_since < 400 )); do
    sleep 0.01
    local latest
    latest=$(latest_write_ms)
    if (( latest != last )); then
      last=$latest
      stable_since=$(now_ms)
    fi
  done
  echo $((last - since))
}

xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_idle "$(now_ms)" >/dev/null
# A save writes the file twice, each time with its companion INI file; the
# progress display that follows is not counted.
written=$(latest_write_ms)
begin=$(now_ms)
xdotool key ctrl+s
printf '%-6s %8s ms   peak %s MiB\n' save "$(wait_written "$begin" "$written")" "$(peak_mib)"
wait_idle "$(now_ms)" >/dev/null

# The "Datum" header of the journal opens the date sort choice, whose second
# button sorts newest first. Positions are within their windows.
read -r x y < <(echo "${KVELBOR_DATE_HEADER:-104 97}")
xdotool mousemove --window "$window" "$x" "$y" click 1
choice=
until choice=$(xdotool search --name "Možnosti seřazení" 2>/dev/null | head -n 1) && [[ -n "$choice" ]]; do
  sleep 0.01
done
wait_idle "$(now_ms)" >/dev/null
read -r x y < <(echo "${KVELBOR_NEWEST_FIRST:-105 80}")
xdotool mousemove --window "$choice" "$x" "$y"
sleep 0.3
begin=$(now_ms)
xdotool click 1
printf '%-6s %8s ms   peak %s MiB\n' sort "$(wait_idle "$begin")" "$(peak_mib)"
if [[ -n "${KVELBOR_SCREENSHOT:-}" ]]; then import -window root "$KVELBOR_SCREENSHOT"; fi
