#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build at once, each for a bounded time, and prints
# executions and coverage per target.
#   scripts/runfuzz.sh <fuzz build folder> <seconds per target>
# Each target starts from its committed seeds (read only) and a working corpus in
# <build>/fuzz/run/corpus/<target>. A crash, a hang over 10 s, a leak or a sanitizer
# report fails the run; the input that caused it is kept in <build>/fuzz/artifacts/.
# An input that timed out is run again alone at the end: one that then ends inside the
# time-out was the machine's stall, not a hang, and does not fail the run.
set -uo pipefail
build="$1"
seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
list="$build/fuzz/targets.txt"
run="$build/fuzz/run"
artifacts="$build/fuzz/artifacts"
rm -rf "$run"
mkdir -p "$run/corpus" "$run/logs" "$artifacts"

names=()
pids=()
while read -r name seeds; do
  [ -n "$name" ] || continue
  mkdir -p "$run/corpus/$name"
  # The watchdog only guards against a runner that never returns.
  timeout --kill-after=10 $((seconds + 120)) \
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$artifacts/$name-" \
      "$run/corpus/$name" "$root/$seeds" >"$run/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done <"$list"

if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no targets in $list" >&2
  exit 1
fi

# libFuzzer's per-input time-out counts wall time: a machine that stalls for longer (all
# targets at once beside other work) times out inputs that take milliseconds. The one
# verdict that may be the machine's is a time-out alone; its input runs again once the
# other targets are done, and only an input that still takes over 10 s is a hang.
timed_out_alone() {
  local log="$1"
  grep -q 'ERROR: libFuzzer: timeout' "$log" || return 1
  ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer: (deadly|out-of-memory|fuzz target exited|leak))|runtime error:' "$log"
}
timeout_input() {
  grep -o "Test unit written to [^ ]*" "$1" | tail -n 1 | sed 's/^Test unit written to //'
}

ended=()
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then ended[$i]=0; else ended[$i]=1; fi
done

status=0
results=()
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$run/logs/$name.log"
  verdict=ok
  if [ "${ended[$i]}" -ne 0 ]; then
    verdict=FAILED
    input="$(timeout_input "$log")"
    if timed_out_alone "$log" && [ -f "$input" ]; then
      again="$run/logs/$name.again.log"
      start=$(date +%s%N)
      if timeout --kill-after=10 60 "$build/fuzz/$name" -timeout=10 -detect_leaks=0 "$input" >"$again" 2>&1; then
        verdict="ok (timed out on a busy machine; the input ran again alone in $((($(date +%s%N) - start) / 1000000)) ms)"
      else
        echo "=== fuzz target $name: its timed-out input $input fails again alone:"
        tail -n 20 "$again"
      fi
    fi
  fi
  [ "$verdict" = ok ] || [ "${verdict#ok }" != "$verdict" ] || status=1
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  results+=("$(printf '%-28s %12s %8s %8s  %s' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$verdict")")
  if [ "$verdict" = FAILED ]; then
    echo "=== fuzz target $name failed; its log ends:"
    tail -n 60 "$log"
  fi
done

printf '%-28s %12s %8s %8s  %s\n' target executions coverage features result
printf '%s\n' "${results[@]}"
if [ $status -ne 0 ]; then
  echo "fuzz: failing inputs are kept in $artifacts"
  ls -l "$artifacts"
fi
exit $status
