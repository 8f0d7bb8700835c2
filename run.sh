#!/usr/bin/env bash
# Installs what is missing, builds the program tree in build/ and starts the system on
# an embedded default that never leaves this machine.
#   ./run.sh                 loopback demo on an emulated device of the demo model
#   ./run.sh --model NAME    the loopback demo on another shipped model (NAME as the
#                            emulator takes it: WG9, WG9_V2.0, W3570_V2.4_0x621A);
#                            ./run.sh --list-models lists them
#   ./run.sh --real-network  the shipped configuration: discovers devices on every
#                            network interface of this computer
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

usage() { echo "usage: $0 [--model NAME | --list-models | --real-network]" >&2; exit 2; }
real_network=0
model=""
list_models=0
while [ $# -gt 0 ]; do
  case "$1" in
    --real-network) real_network=1 ;;
    --model) [ $# -ge 2 ] || usage; model="$2"; shift ;;
    --list-models) list_models=1 ;;
    *) usage ;;
  esac
  shift
done
[ "$real_network" = 1 ] && [ -n "$model" ] && usage

"$root/scripts/deps.sh"
source "$root/scripts/common.sh"
build="$root/build"
# A compiler other than the one the tree is kept warning-free with may warn where that one
# does not: the demo is then built again with warnings as warnings, as the output says.
if ! lumeo_configure_and_build "$build" ""; then
  # What failed is compiled once more, quietly, to tell whether errors or only warnings
  # stopped it.
  cause="$( (cmake --build "$build" -- -k 0 2>&1 || true) | lumeo_build_stop_cause)"
  case "$cause" in
    warnings)
      echo "=== run.sh: warnings stopped the build; building again without -Werror"
      LUMEO_WERROR=OFF lumeo_configure_and_build "$build" ""
      ;;
    errors*)
      echo "=== run.sh: errors stopped the build (not warnings):"
      tail -n +2 <<<"$cause" | head -n 20 | sed 's/^/===   /'
      exit 1
      ;;
    *)
      echo "=== run.sh: the build stopped with neither an error nor a warning of a compiler; see its output above"
      exit 1
      ;;
  esac
fi

if [ "$list_models" = 1 ]; then
  exec "$build/tools/bin/lumeo-devemu" --devices-dir "$build/Lumeo.app/Contents/MacOS/Devices" --list-models
fi

demo="$root/scripts/demo.sh"
if [ -x "$demo" ]; then
  exec "$demo" "$build" "$real_network" "$model"
fi

echo "Built deliverables:"
find "$build/Lumeo.app" "$build/tools/bin" -type f \( -name '*.so' -o -perm -u+x \) 2>/dev/null \
  | sed "s|^$build/||" | sort | sed 's/^/  /'
echo "No program to start yet."
