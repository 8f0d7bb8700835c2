#!/usr/bin/env bash
# Runs the server from a copy of the built program tree in run/.
#   demo.sh <build dir> 0   an emulated device on a pseudo-terminal and a zelserver.ini
#                           that uses that serial port only, listening on 127.0.0.1:
#                           nothing leaves this machine
#   demo.sh <build dir> 1   the shipped zelserver.ini: the server looks for devices on
#                           every network interface, USB and serial port of this computer
# Ctrl-C asks the server to exit through lumeo-serverctl and waits for its exit code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: demo.sh <build dir> <real_network 0|1>}" && pwd)"
real_network="${2:-0}"
port="${LUMEO_DEMO_PORT:-15200}"

run="$root/run"
server_dir="$run/Lumeo.app/Contents/MacOS/ZelServer/ZelServerMaster.app/Contents/MacOS"
tools="$build/tools/bin"

rm -rf "$run"
mkdir -p "$run/serial" "$run/data" "$run/tmp"
cp -a "$build/Lumeo.app" "$run/"
ini="$server_dir/zelserver.ini"
# Logs and crash dumps stay inside the run folder.
export XDG_DATA_HOME="$run/data"
log="$XDG_DATA_HOME/Orinfield/ZelServerMaster/log/ZelServerMaster.log"

emulator_pid=""
if [ "$real_network" = "0" ]; then
  setsid "$tools/lumeo-devemu" --profile 2.0 --pty-dir "$run/serial" --pty-link tty.SLABdemo0 --no-tcp --no-discovery \
    > "$run/devemu.out" 2>&1 &
  emulator_pid=$!
  for _ in $(seq 100); do
    grep -q '^ready' "$run/devemu.out" 2>/dev/null && break
    sleep 0.1
  done
  if ! grep -q '^ready' "$run/devemu.out"; then
    echo "demo: the device emulator did not start:" >&2
    cat "$run/devemu.out" >&2
    exit 1
  fi
  echo "demo: emulated device on $(sed -n 's/^pty-link //p' "$run/devemu.out")"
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
  port="$(sed -n 's/^ListenPort=//p' "$ini")"
  echo "demo: shipped configuration: the server searches every network interface of this computer"
fi

# Their own sessions keep Ctrl-C away from the server and the emulator: the server is
# asked to exit instead.
setsid "$server_dir/ZelServerMaster" &
server_pid=$!
echo "demo: ZelServerMaster (pid $server_pid) on 127.0.0.1:$port; log $log"
echo "demo: press Ctrl-C to ask the server to exit"
watcher_pid=""
if [ "$real_network" = "0" ]; then
  # Say so once the server has identified the emulated device.
  (
    for _ in $(seq 600); do
      if grep -q "query cascade ok" "$log" 2>/dev/null; then
        echo "demo: the server found the emulated device"
        exit 0
      fi
      sleep 0.1
    done
  ) &
  watcher_pid=$!
fi

stopping=0
stop() {
  [ "$stopping" = 1 ] && return
  stopping=1
  echo
  echo "demo: asking the server to exit"
  if ! "$tools/lumeo-serverctl" --port "$port" exit; then
    echo "demo: the exit request did not go through; ending the server with SIGTERM"
    kill -TERM "$server_pid" 2>/dev/null || true
  fi
}
trap stop INT TERM

status=0
while :; do
  wait "$server_pid" && status=0 || status=$?
  # wait returns early (above 128) when a trapped signal arrives; the server may still run.
  if ! kill -0 "$server_pid" 2>/dev/null; then
    break
  fi
done
trap - INT TERM
if [ -n "$watcher_pid" ]; then
  kill "$watcher_pid" 2>/dev/null || true
  wait "$watcher_pid" 2>/dev/null || true
fi
if [ -n "$emulator_pid" ]; then
  kill -TERM "$emulator_pid" 2>/dev/null || true
  wait "$emulator_pid" 2>/dev/null || true
fi
echo "demo: ZelServerMaster ended with exit code $status"
exit "$status"
