#!/usr/bin/env bash
# Runs the desktop program Lumeo from a copy of the built program tree in run/; Lumeo
# starts its server (ZelServerMaster) itself.
#   demo.sh <build dir> 0 [MODEL]  an emulated device of MODEL (default: the demo model)
#                           on a pseudo-terminal and a zelserver.ini that uses that serial
#                           port only, listening on 127.0.0.1: nothing leaves this machine
#   demo.sh <build dir> 1   the shipped zelserver.ini: the server looks for devices on
#                           every network interface, USB and serial port of this computer
# Lumeo shows on the user's display; without one it runs under Xvfb and a screenshot is
# saved to run/screenshot.png once the device is shown. Ctrl-C closes Lumeo and asks the
# server to exit through lumeo-serverctl. The script exits with Lumeo's exit code and says
# so when Lumeo crashed, with the folder of its crash dump.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: demo.sh <build dir> <real_network 0|1>}" && pwd)"
real_network="${2:-0}"
# The demo model: its file has windows, PGM/PVW with take, presets, OSD pictures, logo
# and background, so that every page and the canvas can be used on it.
demo_model=YH3_V2.0
model="${3:-}"
[ -n "$model" ] || model="$demo_model"
port=15200  # the desktop's server port is fixed

run="${LUMEO_DEMO_DIR:-$root/run}"  # LUMEO_DEMO_DIR: another folder for the copy (tests)
app_dir="$run/Lumeo.app/Contents/MacOS"
program="${LUMEO_DEMO_PROGRAM:-$app_dir/Lumeo}"  # LUMEO_DEMO_PROGRAM: another program in its place (tests)
server_dir="$app_dir/ZelServer/ZelServerMaster.app/Contents/MacOS"
tools="$build/tools/bin"

if [ -d "$run" ]; then
  "$tools/lumeo-serverctl" --port "$port" exit >/dev/null 2>&1 || true
fi
# A fresh copy each time; the user's settings (the language chosen among them) stay for
# the next start.
if [ -d "$run" ]; then
  find "$run" -mindepth 1 -maxdepth 1 ! -name config -exec rm -rf {} +
fi
mkdir -p "$run/serial" "$run/data" "$run/config" "$run/tmp"
cp -a "$build/Lumeo.app" "$run/"
ini="$server_dir/zelserver.ini"
# Logs, settings, crash dumps and instance locks stay inside the run folder.
export XDG_DATA_HOME="$run/data" XDG_CONFIG_HOME="$run/config" TMPDIR="$run/tmp"
export XDG_RUNTIME_DIR="$run/tmp"
chmod 700 "$run/tmp"
server_log="$XDG_DATA_HOME/Orinfield/ZelServerMaster/log/ZelServerMaster.log"
lumeo_log="$XDG_DATA_HOME/Orinfield/Lumeo/log/Lumeo.log"

emulator_pid=""
if [ "$real_network" = "0" ]; then
  # The emulated model answers like its capability file, the one Lumeo reads.
  setsid "$tools/lumeo-devemu" --model "$model" --devices-dir "$app_dir/Devices" \
    --pty-dir "$run/serial" --pty-link tty.SLABdemo0 --no-tcp --no-discovery --web-port 0 \
    > "$run/devemu.out" 2>&1 &
  emulator_pid=$!
  for _ in $(seq 100); do
    grep -q '^ready' "$run/devemu.out" 2>/dev/null && break
    kill -0 "$emulator_pid" 2>/dev/null || break # it refused the model
    sleep 0.1
  done
  if ! grep -q '^ready' "$run/devemu.out"; then
    echo "demo: the device emulator did not start:" >&2
    cat "$run/devemu.out" >&2
    exit 1
  fi
  echo "demo: emulated $(sed -n 's/^model //p' "$run/devemu.out") on $(sed -n 's/^pty-link //p' "$run/devemu.out")"
  # The device's web service (backup, logs, restore) is on 127.0.0.1, the address the
  # emulated device reports, at the port it took.
  web_port="$(sed -n 's/^web-port //p' "$run/devemu.out")"
  printf '\n[Device]\nweb_service_port=%s\n' "$web_port" >> "$app_dir/shared/config.ini"
  echo "demo: the device's web service listens on 127.0.0.1:$web_port"
  # A model of the Chinese language group (Country 0) is listed only in the Chinese interface.
  model_file="$app_dir/Devices/$(sed -n 's/^model //p' "$run/devemu.out" | tr ' ' '_').xml"
  if grep -q 'Country="0"' "$model_file" 2>/dev/null; then
    echo "demo: this model is listed only in the Chinese interface: type 0 and Enter here to switch Lumeo to Chinese"
  fi
  sed -i \
    -e 's|^ListenPort=.*|ListenPort='"$port"'|' \
    -e 's|^ListenAddress=.*|ListenAddress=127.0.0.1|' \
    -e 's|^SupportLinkMode=.*|SupportLinkMode=2|' \
    -e 's|^Poll_Port_InterVal=.*|Poll_Port_InterVal=6000\|5000\|3000|' \
    -e 's|^SerialDeviceFolder=.*|SerialDeviceFolder='"$run/serial"'|' \
    -e 's|^SerialDeviceNamePattern=.*|SerialDeviceNamePattern=tty.SLAB*|' \
    -e 's|^IsSharedDeviceInfo=.*|IsSharedDeviceInfo=false|' \
    -e 's|^AutoReportAccepter=.*|AutoReportAccepter=false|' \
    "$ini"
else
  echo "demo: shipped configuration: the server searches every network interface of this computer"
fi

lumeo_pid() {
  for p in $(pgrep -s "$wrapper_pid" 2>/dev/null || true); do
    [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$program" ] && { echo "$p"; return; }
  done
}

wrapper_pid=""
# The stop goes to Lumeo once it is there to take it: once it catches SIGTERM, which it
# does early in its start (a program that never does gets it after 10 s). A stop asked
# before then waits, so that it is not lost; it is armed before Lumeo starts, since the
# lines below are what a stop follows.
stopping=0
stop_pending=0
pending_polls=0
send_stop() {
  local pid mask
  pid="$(lumeo_pid || true)"
  [ -n "$pid" ] || return 0
  mask="$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || true)"
  if { [[ "$mask" =~ ^[0-9a-f]+$ ]] && (( (16#$mask >> 14) & 1 )); } || (( ++pending_polls > 50 )); then
    kill -TERM "$pid" 2>/dev/null || true
    stop_pending=0
  fi
}
stop() {
  [ "$stopping" = 1 ] && return
  stopping=1
  stop_pending=1
  echo
  echo "demo: closing Lumeo"
  send_stop
}
trap stop INT TERM

# The program runs in a session of its own: Ctrl-C reaches only this script, which
# closes the program and then asks the server to exit. The lines typed here go on to the
# program's standard input (a background job would read an empty file otherwise): "0"
# switches it to Chinese, any other line to English.
exec 3<&0
headless=0
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  setsid "$program" <&3 3<&- > "$run/lumeo.out" 2>&1 &
else
  headless=1
  setsid xvfb-run -a -s "-screen 0 1920x1080x24" "$program" <&3 3<&- > "$run/lumeo.out" 2>&1 &
fi
wrapper_pid=$!
echo "demo: Lumeo started (log $lumeo_log); the server log is $server_log"
echo "demo: press Ctrl-C to close Lumeo and ask the server to exit"

(
  for _ in $(seq 900); do
    if grep -qE "device list: [0-9]+ devices, [1-9][0-9]* online" "$lumeo_log" 2>/dev/null; then
      # The window shows the device once its first data read has ended (until then it is
      # busy and still draws the placeholder): wait for that, at most 60 s.
      read_ended=0
      for _ in $(seq 300); do
        grep -q "MainWindow::slot_syncDeviceDataCompleted" "$lumeo_log" 2>/dev/null && { read_ended=1; break; }
        sleep 0.2
      done
      if [ "$read_ended" = 1 ]; then
        echo "demo: Lumeo shows the device"
      else
        echo "demo: Lumeo lists the device; its first read has not ended yet"
      fi
      if [ "$headless" = 1 ]; then
        # Let it paint.
        sleep 2
        display=""
        pid="$(lumeo_pid)"
        [ -n "$pid" ] && display="$(tr '\0' '\n' < "/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')"
        auth="$(tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | sed -n 's/^XAUTHORITY=//p')"
        if [ -n "$display" ] && DISPLAY="$display" XAUTHORITY="$auth" import -window root "$run/screenshot.png" 2>/dev/null; then
          echo "demo: screenshot saved to $run/screenshot.png"
        else
          echo "demo: the screenshot could not be taken"
        fi
      fi
      exit 0
    fi
    sleep 0.2
  done
  echo "demo: no device shown yet; see $lumeo_log"
) &
watcher_pid=$!

# From here on a failing step must not end the script before the server is asked to exit.
set +e
# Lumeo's end is polled for, not waited for: a stop interrupting `wait` can make bash lose
# the status of a child that ends at that moment (the watcher ends right after the line a
# stop follows), and waiting for that child afterwards never returns.
while kill -0 "$wrapper_pid" 2>/dev/null; do
  [ "$stop_pending" = 1 ] && send_stop
  sleep 0.2
done
trap - INT TERM
wait "$wrapper_pid"
status=$?
kill "$watcher_pid" 2>/dev/null || true
wait "$watcher_pid" 2>/dev/null || true
dump_dir="$XDG_DATA_HOME/Orinfield/Lumeo/dump"
dumps="$(ls -A "$dump_dir" 2>/dev/null || true)"
if [ "$status" -ge 128 ] || [ -n "$dumps" ]; then
  # The copy is fresh at each start: whatever lies in the dump folder is this run's.
  signal=""
  [ "$status" -gt 128 ] && signal=" (signal $(kill -l "$((status - 128))" 2>/dev/null || echo $((status - 128))))"
  echo "demo: Lumeo crashed: exit code $status$signal; the crash dump is in $dump_dir" >&2
  [ -n "$dumps" ] && printf 'demo:   %s\n' $dumps >&2
fi
echo "demo: Lumeo ended (exit code $status); asking the server to exit"
if ! "$tools/lumeo-serverctl" --port "$port" exit; then
  pid="$(pgrep -x ZelServerMaster -u "$(id -u)" | head -1 || true)"
  [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe")" = "$server_dir/ZelServerMaster" ] && kill -TERM "$pid" || true
fi
if [ -n "$emulator_pid" ]; then
  kill -TERM "$emulator_pid" 2>/dev/null || true
  wait "$emulator_pid" 2>/dev/null || true
fi
# The program's own exit code: 0 after a clean close, also on Ctrl-C.
exit "$status"
