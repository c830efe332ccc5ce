#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# One format for the tree: a file that clang-format would change fails the run before anything is built.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
cmake -S . -B build -G Ninja
cmake --build build
cd build
jobs=$(nproc)
status=0
# Tests without an engine run wide; those that start LibreOffice or a real window run two at a time,
# since each soffice takes a core and memory and a loaded machine slows their starts. A test that fails
# now and then is a fault to find, so none of them is tried twice, except those labelled engine_ends: named
# calls in which LibreOffice itself is shown to end now and then (the evidence stands in each test's
# comment). Those get two more tries on a fresh office, and the tries used are told.
ctest -j "$jobs" -L '^(unit|ui)$' --output-on-failure || status=1
ctest -j 2 -L '^(office|e2e)$' -LE '^engine_ends$' --output-on-failure || status=1
log=$(mktemp)
ctest -j 2 -L '^engine_ends$' --output-on-failure --repeat until-pass:3 | tee "$log" || status=1
starts=$(grep -cE '^ +Start +[0-9]+:' "$log" || true)
tests=$(grep -oE '^ +Start +[0-9]+:' "$log" | sort -u | wc -l)
echo "retries used: $((starts - tests)) (tests in which LibreOffice itself ends: $tests)"
rm -f "$log"
# The tests without an engine once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
cd ..
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRC_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan -j "$jobs" -L '^(unit|ui)$' --output-on-failure || status=1
exit $status
