#!/usr/bin/env bash
# build.sh PRESET [TARGET]: configures the preset if that has not been done, and builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=build-$1
[[ $1 != release ]] || folder=build
[[ -f $folder/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
# Outside a terminal Ninja would print a line for every file.
quiet=()
[[ -t 1 ]] || quiet=(--quiet)
cmake --build "$folder" --target "${2:-all}" -- "${quiet[@]}"
