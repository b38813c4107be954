#!/usr/bin/env bash
# Builds the benchmarks in release mode, generates the projects and runs
# load, save and make on a small and a ten-times-larger project; prints the
# make's time per thousand lines of code for both and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg -s libbenchmark-dev >/dev/null 2>&1; then apt-get install -y libbenchmark-dev; fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQMX_BUILD_BENCH=ON \
      -DQMX_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench --target qmxbench qmxgen -j"${JOBS:-3}"
out=build/bench/results.json
build/bench/bench/qmxbench --benchmark_format=console --benchmark_out="$out" \
    --benchmark_out_format=json "$@"
python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
make = {}
for b in data["benchmarks"]:
    if b["name"].startswith("BM_Make/") and "error_occurred" not in b:
        make[int(b["name"].split("/")[1])] = b
if not make:
    print("no make figures (the make failed or was skipped)")
    sys.exit(0)
# Both the processor time of the make (what the make itself costs) and the
# wall time (which includes waiting on a busy machine) are shown.
for size in sorted(make):
    b = make[size]
    lines = b["lines"]
    cpu, real = b["cpu_time"], b["real_time"]
    print(f"make of {int(lines)} lines: {cpu:.1f} ms processor time ({real:.1f} ms wall),"
          f" {cpu / (lines / 1000):.2f} ms per thousand lines")
if len(make) == 2:
    small, large = (make[k] for k in sorted(make))
    per = lambda b, t: b[t] / (b["lines"] / 1000)
    print(f"large/small time per thousand lines: {per(large, 'cpu_time') / per(small, 'cpu_time'):.2f}"
          f" processor time, {per(large, 'real_time') / per(small, 'real_time'):.2f} wall"
          f" ({large['lines'] / small['lines']:.1f} times the lines)")
PY
