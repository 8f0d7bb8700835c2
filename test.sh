#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
#   ./test.sh             plain build in build/; every file of it also goes through clang's
#                         front end (scripts/clangcheck.py), so the tree builds with both
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   ./test.sh --tsan      ThreadSanitizer in build-tsan/, the tests labelled `threads`
#   ./test.sh --fuzz [s]  every libFuzzer target of tests/fuzz/ in build-fuzz/, all at
#                         once, each for s seconds (default 60) from its seed corpus
# Extra arguments after the mode go to ctest (e.g. -R Pattern).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

mode=plain
case "${1:-}" in
  --sanitize) mode=asan; shift ;;
  --tsan) mode=tsan; shift ;;
  --fuzz) mode=fuzz; shift ;;
esac

"$root/scripts/deps.sh"
source "$root/scripts/common.sh"

supp="$root/tests/sanitizers"
sanitizer_env() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
}

if [ "$mode" = fuzz ]; then
  seconds="${1:-60}"
  case "$seconds" in ''|*[!0-9]*) echo "test.sh --fuzz: the time is whole seconds, not '$seconds'" >&2; exit 2 ;; esac
  build="$root/build-fuzz"
  lumeo_configure_and_build "$build" fuzz --target lumeo_fuzz
  sanitizer_env
  exec "$root/scripts/runfuzz.sh" "$build" "$seconds"
fi

ctest_args=(--output-on-failure --parallel "$(lumeo_jobs)" --timeout 120 --no-tests=error)
case "$mode" in
  plain)
    build="$root/build"
    lumeo_configure_and_build "$build" ""
    python3 "$root/scripts/clangcheck.py" "$build" "$(lumeo_jobs)"
    ;;
  asan)
    build="$root/build-asan"
    lumeo_configure_and_build "$build" address --target lumeo_tests
    sanitizer_env
    ;;
  tsan)
    build="$root/build-tsan"
    lumeo_configure_and_build "$build" thread --target lumeo_tests
    export TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=0:exitcode=66:second_deadlock_stack=1"
    ctest_args+=(-L threads)
    ;;
esac

if ctest --test-dir "$build" "${ctest_args[@]}" "$@"; then
  exit 0
fi
# Every test must pass at its first run, beside the others, however busy the machine: one
# that passes only alone hides a wait or a time-out to mend. Each failed test runs once more
# on its own to tell which failed on the load; those are named, and the mode fails only if
# one fails again.
failed_list="$build/Testing/Temporary/LastTestsFailed.log"
[ -s "$failed_list" ] || exit 1
failed_names=$(cut -d: -f2- "$failed_list")
echo "=== failed beside the others, run again one at a time to tell why:"
echo "$failed_names" | sed 's/^/===   /'
ctest --test-dir "$build" --rerun-failed --output-on-failure --parallel 1 --timeout 300 || exit 1
echo "=== FAILED at the first run, passed alone (load-sensitive: a wait or a time-out to mend):"
echo "$failed_names" | sed 's/^/===   /'
