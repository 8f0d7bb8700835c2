#!/usr/bin/env bash
# Installs what is missing, builds the program tree in build/ and starts the system on
# an embedded default that never leaves this machine.
#   ./run.sh                 loopback demo (default)
#   ./run.sh --real-network  the shipped configuration: discovers devices on every
#                            network interface of this computer
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

real_network=0
case "${1:-}" in
  --real-network) real_network=1 ;;
  "") ;;
  *) echo "usage: $0 [--real-network]" >&2; exit 2 ;;
esac

"$root/scripts/deps.sh"
source "$root/scripts/common.sh"
build="$root/build"
lumeo_configure_and_build "$build" ""

demo="$root/scripts/demo.sh"
if [ -x "$demo" ]; then
  exec "$demo" "$build" "$real_network"
fi

echo "Built deliverables:"
find "$build/Lumeo.app" "$build/tools/bin" -type f \( -name '*.so' -o -perm -u+x \) 2>/dev/null \
  | sed "s|^$build/||" | sort | sed 's/^/  /'
echo "No program to start yet."
