# Sourced by the bench scripts: installs what is missing and builds the
# named targets in Release in its own directory, `build` (BENCH_BUILD_DIR,
# default build-bench).
scripts/setup.sh --test
. scripts/ccache-env.sh
build="${BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCOPPERWHISTLER_TESTS=OFF -DCOPPERWHISTLER_BENCH=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${bench_targets[@]}" -j"$(nproc)" >/dev/null
