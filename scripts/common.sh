# Sourced by run.sh and test.sh: configure and build one build folder.
# Usage: lumeo_configure_and_build <build dir> <sanitizer: ""|address|thread|fuzz> [cmake --build args...]
lumeo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# A fresh clone elsewhere (CI) reuses the compiler cache of earlier builds.
export CCACHE_BASEDIR="$lumeo_root"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

# Warnings in the project's own code fail every build these scripts make, and clang's
# check of every file with it: the one switch (LUMEO_WERROR=OFF builds through them).
: "${LUMEO_WERROR:=ON}"

# Parallel jobs: one a core, but no more than the memory free now holds at <MB> a job
# (default 1536, what a compile of a sanitizer build needs). LUMEO_JOBS overrides.
lumeo_jobs() {
  if [ -n "${LUMEO_JOBS:-}" ]; then
    echo "$LUMEO_JOBS"
    return
  fi
  local per_job_mb="${1:-1536}" jobs free_mb
  jobs=$(nproc 2>/dev/null || echo 4)
  free_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)
  if [ -n "$free_mb" ] && [ $((free_mb / per_job_mb)) -lt "$jobs" ]; then
    jobs=$((free_mb / per_job_mb))
  fi
  echo $((jobs > 0 ? jobs : 1))
}

lumeo_configure_and_build() {
  local build_dir="$1" sanitize="$2"
  shift 2
  local compilers=()
  # libFuzzer is clang's: the fuzz build compiles everything it builds with clang.
  if [ "$sanitize" = fuzz ]; then
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
  cmake -S "$lumeo_root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMEO_SANITIZE="$sanitize" -DLUMEO_WERROR="$LUMEO_WERROR" "${compilers[@]}" || return
  # A target of the project's own code that would build without its warnings in force
  # stops the build before anything compiles.
  python3 "$lumeo_root/scripts/warningcheck.py" "$build_dir" || return
  # An instrumented compile needs about 1.5 GB, a plain one about 1 GB.
  local job_mb=1024
  [ -z "$sanitize" ] || job_mb=1536
  cmake --build "$build_dir" --parallel "$(lumeo_jobs "$job_mb")" "$@"
}

# What stopped a build, from its output on stdin: "errors" when the compiler, the linker,
# CMake or ninja reported an error of its own (the lines follow on stdout), "warnings" when
# only warnings turned into errors by -Werror did, else nothing.
lumeo_build_stop_cause() {
  local output errors
  output="$(cat)"
  errors="$(grep -E -- '^[^[:space:]].*(^|[^[:alnum:]])(fatal )?error: |: undefined reference to |^CMake Error' <<<"$output" \
            | grep -vE -- '\[-Werror[=,]' || true)"
  if [ -n "$errors" ]; then
    echo errors
    echo "$errors"
  elif grep -qE -- '\[-Werror[=,]' <<<"$output"; then
    echo warnings
  fi
}
