#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on an #include that points up the floors of docs/ARCHITECTURE.md: a folder below src/
# may include its own folder and the floors below it, and the feature folders one another.
set -euo pipefail
cd "$(dirname "$0")/../src"

floor() {
  case "$1" in
    platform) echo 0 ;;
    model) echo 1 ;;
    ui) echo 2 ;;
    app) echo 3 ;;
    channel | common | files | transfer | exchange) echo 4 ;;
    shell | cli) echo 5 ;;
    *) echo 99 ;;
  esac
}

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"${rest#*:}")
  from=${file%%/*}
  [ "$from" = "main.cpp" ] && continue
  [ "$from" = "$target" ] && continue
  from_floor=$(floor "$from")
  target_floor=$(floor "$target")
  if [ "$from_floor" -eq 99 ] || [ "$target_floor" -eq 99 ]; then
    echo "src/$file:$line: folder not on any floor ($from -> $target)" >&2
    status=1
  elif [ "$target_floor" -gt "$from_floor" ] ||
       { [ "$target_floor" -eq "$from_floor" ] && [ "$from_floor" -ne 4 ]; }; then
    echo "src/$file:$line: $from/ may not include $target/ (it is not below it)" >&2
    status=1
  fi
done < <(grep -rnE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' .  | sed 's|^\./||')
[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
