#!/usr/bin/env bash
# Checks the formatting and runs the linter. With --fix it formats instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(find src tests bench scene/sounds \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null)
if [[ ${1:-} == --fix ]]; then exec clang-format -i "${sources[@]}"; fi

clang-format --dry-run --Werror "${sources[@]}"
cppcheck --quiet -j "$(nproc)" --std=c++20 --language=c++ --library=qt --enable=warning,performance,portability \
  --inline-suppr --suppressions-list=.cppcheck-suppressions --error-exitcode=1 -DVARNELO_VERSION='""' -I src src
