#!/usr/bin/env bash
# Builds every fuzz/*_fuzz.cpp as a libFuzzer target against the core
# library (clang, address and undefined-behaviour sanitizers) into fuzz/build/.
# Run a target with: fuzz/build/NAME_fuzz -max_total_time=60
set -euo pipefail
cd "$(dirname "$0")/.."
for p in clang libclang-rt-14-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
mkdir -p fuzz/build/obj
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -Isrc)
objs=()
while IFS= read -r src; do
  obj="fuzz/build/obj/$(echo "${src#src/}" | tr '/' '_').o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then
    clang++ "${flags[@]}" -c "$src" -o "$obj" &
    while [ "$(jobs -r | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  fi
  objs+=("$obj")
done < <(find src -name '*.cpp' -not -path '*/ui/*' -not -path 'src/app/*' | sort)
wait
rm -f fuzz/build/libqmxcore_fuzz.a
ar rcs fuzz/build/libqmxcore_fuzz.a "${objs[@]}"
for t in fuzz/*_fuzz.cpp; do
  [ -e "$t" ] || continue
  name=$(basename "$t" .cpp)
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc "$t" fuzz/build/libqmxcore_fuzz.a -o "fuzz/build/$name"
  echo "built fuzz/build/$name"
done
