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
# since each soffice takes a core and memory and a loaded machine slows their starts. LibreOffice itself
# now and then ends in the middle of a call under load (seen in auto-fit, window split and format writes);
# such a test gets two more tries on a fresh office, so one crash of the engine does not fail the run.
ctest -j "$jobs" -L '^(unit|ui)$' --output-on-failure || status=1
ctest -j 2 -L '^(office|e2e)$' --output-on-failure --repeat until-pass:3 || status=1
# The tests without an engine once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
cd ..
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRC_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan -j "$jobs" -L '^(unit|ui)$' --output-on-failure || status=1
exit $status
