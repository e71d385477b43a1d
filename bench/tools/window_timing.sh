# Shared by the whole-program measurements (bench/startup.sh,
# bench/year_document.sh): the program folder and the large document, and
# the clocks they read. Source it with $build set; it sets $work, $document
# and, once the program runs, expects $pid.

work=$(mktemp -d)
pid=
input_pid=
# Under set -e: a failed kill or wait (the program is no child of this
# shell) must not end the clean-up early.
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
  if [[ -n "$input_pid" ]]; then kill "$input_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export KVELBOR_HOME=$work/home KVELBOR_REGISTRY=$work/registry.ini KVELBOR_PRINT_DIR=$work/print
mkdir -p "$KVELBOR_HOME" "$KVELBOR_PRINT_DIR"
# No splash window, and no hint before the first print preview.
printf '[Zobrazení]\r\nUvítací obrazovka=Zrušeno\r\n[Okno - Náhled]\r\nPrvní spuštění=Ne\r\n' |
  iconv -f UTF-8 -t CP1250 >"$KVELBOR_HOME/Nastavení.ini"
document=$work/Velky.ucet

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
peak_mib() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }
resident_mib() { awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }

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

# The last change of a file in folder $1, in milliseconds.
latest_write_ms() {
  find "$1" -maxdepth 1 -type f -printf '%T@\n' | sort -n | tail -n 1 | awk '{ printf "%.0f", $1 * 1000 }'
}
# Waits until no file in folder $1 has changed for 400 ms after one did
# (its last change before was $3), and prints the milliseconds from $2 to
# the last change.
wait_written() {
  local folder=$1 since=$2 before=$3 last stable_since
  last=$before
  stable_since=$(now_ms)
  while [[ "$last" == "$before" ]] || (( $(now_ms) - stable_since < 400 )); do
    sleep 0.01
    local latest
    latest=$(latest_write_ms "$folder")
    if [[ "$latest" != "$last" ]]; then
      last=$latest
      stable_since=$(now_ms)
    fi
  done
  echo $((last - since))
}

# Timed input (a click, a key) goes through one xdotool that reads its
# commands from a pipe: a new xdotool takes 50-300 ms on a busy machine to
# start and connect before it sends anything, which a measurement from its
# start would count as the program's. start_input starts it (under the
# display); send_input COMMAND... then sends one command (e.g. "click 1")
# at once; take the time just before it.
start_input() {
  mkfifo "$work/input"
  exec {input_fd}<>"$work/input"
  xdotool - <&"$input_fd" >/dev/null 2>&1 &
  input_pid=$!
  send_input getmouselocation
  sleep 1
}
send_input() { echo "$*" >&"$input_fd"; }

# The first window whose title contains $1, once there is one.
await_window() {
  local found=
  until found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [[ -n "$found" ]]; do
    sleep 0.01
  done
  echo "$found"
}
