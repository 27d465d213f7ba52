#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each of them in turn, 30 seconds each
# unless told otherwise, for as long as you like:
#
#   bash scripts/fuzz.sh            # 30 seconds per target
#   bash scripts/fuzz.sh 600        # ten minutes per target
#   FUZZ_TARGETS="calculation splash" bash scripts/fuzz.sh 3600
#
# The seconds can also come from FUZZ_SECONDS. Each target starts from its
# seeds in fuzz/corpus/<target>/ and from what earlier runs found, kept in
# build-fuzz/corpus/<target>/. Exits non-zero on any finding; the input that
# found it is left in build-fuzz/findings/ and reproduces it when given to the
# target alone: build-fuzz/fuzz/<target>_fuzz build-fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-30}}"
build=build-fuzz
read -r -a targets <<<"${FUZZ_TARGETS:-readers accept_input number_text axis_scale splash calculation offer refinance compare}"

echo "== Fuzz targets built with clang, AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVIRA_FUZZ=ON -DBUILD_TESTING=OFF -DSOLVIRA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    log="$build/fuzz-$target.log"
    mkdir -p "$corpus"
    dict=()
    [[ -f "fuzz/$target.dict" ]] && dict=(-dict="fuzz/$target.dict")
    echo "== $target: $seconds s"
    # -timeout: a single input that runs longer than 2 s is a finding (a hang).
    if "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "${dict[@]}" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
    else
        failed+=("$target")
        tail -n 60 "$log"
    fi
done

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $build/findings/, logs in $build/fuzz-<target>.log)"
    exit 1
fi
echo "No findings."
