#!/usr/bin/env bash
# Builds every fuzz/*_fuzz.cpp as a libFuzzer target against the core
# library (clang, address and undefined-behaviour sanitizers) into fuzz/build/.
# Run the targets with fuzz/run.sh (seed corpus, dictionary, limits).
set -euo pipefail
cd "$(dirname "$0")/.."
for p in clang libclang-rt-14-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
# Other builds share the machine: at most four compilers at once.
jobs_max=${FUZZ_JOBS:-4}
mkdir -p fuzz/build/obj
# Undefined behaviour stops a run like a crash, so that it counts as a finding.
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -Isrc)
objs=()
while IFS= read -r src; do
  obj="fuzz/build/obj/$(echo "${src#src/}" | tr '/' '_').o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find src -name '*.h' -newer "$obj" -print -quit)" ]; then
    clang++ "${flags[@]}" -c "$src" -o "$obj" &
    while [ "$(jobs -r | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  fi
  objs+=("$obj")
done < <(find src -name '*.cpp' -not -path '*/ui/*' -not -path 'src/app/*' | sort)
wait
rm -f fuzz/build/libqmxcore_fuzz.a
ar rcs fuzz/build/libqmxcore_fuzz.a "${objs[@]}"
for t in fuzz/*_fuzz.cpp; do
  [ -e "$t" ] || continue
  name=$(basename "$t" .cpp)
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc -Ifuzz "$t" fuzz/build/libqmxcore_fuzz.a -o "fuzz/build/$name"
  echo "built fuzz/build/$name"
done
