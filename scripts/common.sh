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

lumeo_jobs() { echo "${LUMEO_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }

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
    -DLUMEO_SANITIZE="$sanitize" -DLUMEO_WERROR="$LUMEO_WERROR" "${compilers[@]}"
  cmake --build "$build_dir" --parallel "$(lumeo_jobs)" "$@"
}
