# Sourced by test.sh and fuzz.sh: the jobs to run, warnings as errors in CI,
# ccache when present, and the one sanitizer build that both use.
jobs=$(nproc)
werror=${RUV_WERROR:-OFF}
[ "${CI:-}" = "true" ] && werror=ON
build_options=(-DRUV_WARNINGS_AS_ERRORS="$werror")
# ccache, when present, shares object files between builds and work trees.
if command -v ccache >/dev/null; then
  build_options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi

# build-asan/: the whole tree (tests, benchmarks, fuzz programs) built by clang
# with AddressSanitizer, UBSan and libFuzzer's coverage. Assertions stay on;
# -O1 keeps the sanitized tests quick, and line tables are all that the
# sanitizers' stack traces need.
sanitizer_build=build-asan
configure_sanitizer_build() {
  CXX=clang++ cmake -S . -B "$sanitizer_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DRUV_FUZZ=ON "${build_options[@]}"
}
