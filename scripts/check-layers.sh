#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on an #include that points up the libraries of docs/ARCHITECTURE.md. The libraries and
# their links are read from the mdx_floor and mdx_feature calls of CMakeLists.txt: a file may
# include a header of its own library and of the libraries that library links, directly or
# through the ones it links. It fails too on a library graph that goes round in a circle, on a
# feature core or the command line that reaches ui/, app/, shell/ or a screen part, and on one
# of them that includes the platform's terminal code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

declare -A links=()       # library -> the libraries it links (without the mdx_ prefix)
declare -A features=()    # feature folder -> 1
declare -A screen_file=() # feature/stem -> 1 for the files of a screen part

# The calls, one per line, comments dropped.
calls=$(sed 's/#.*//' "$root/CMakeLists.txt" | tr '\n' ' ' |
  grep -oE '(^|[^a-z_])mdx_(floor|feature)\([^)]*\)' | sed -E 's/^[^m]*//')
[ -n "$calls" ] || { echo "CMakeLists.txt: no mdx_floor or mdx_feature call found" >&2; exit 1; }

linked_names() { # the mdx_ libraries among the words, without the prefix
  local word out=""
  for word in "$@"; do [[ $word == mdx_* ]] && out+="${word#mdx_} "; done
  echo "$out"
}

while IFS= read -r call; do
  kind=${call%%(*}
  read -ra words <<<"$(sed -E 's/^[a-z_]+\(//; s/\)$//' <<<"$call")"
  name=${words[0]}
  section="" screen="" core_links="" screen_links="" floor_links=""
  for word in "${words[@]:1}"; do
    case "$word" in
      SCREEN | CORE_LINKS | SCREEN_LINKS | LINKS) section=$word ;;
      *)
        case "$section" in
          SCREEN) screen+="$word " ;;
          CORE_LINKS) core_links+="$word " ;;
          SCREEN_LINKS) screen_links+="$word " ;;
          LINKS) floor_links+="$word " ;;
        esac
        ;;
    esac
  done
  if [ "$kind" = mdx_floor ]; then
    # shellcheck disable=SC2086
    links[$name]=$(linked_names $floor_links)
  else
    features[$name]=1
    # shellcheck disable=SC2086
    links[${name}_core]=$(linked_names $core_links)
    if [ -n "$screen" ]; then
      # shellcheck disable=SC2086
      links[${name}_screen]=$(linked_names $screen_links)
      for stem in $screen; do screen_file[$name/$stem]=1; done
    fi
  fi
done <<<"$calls"

status=0

for library in "${!links[@]}"; do
  for next in ${links[$library]}; do
    if [ -z "${links[$next]+x}" ]; then
      echo "CMakeLists.txt: mdx_$library links mdx_$next, which no mdx_floor or mdx_feature makes" >&2
      status=1
    fi
  done
done

# Every library each one reaches through its links, itself included. One that reaches itself
# again is part of a circle.
declare -A reach=()
for library in "${!links[@]}"; do
  # shellcheck disable=SC2206
  todo=(${links[$library]})
  reached=" "
  while [ "${#todo[@]}" -gt 0 ]; do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    [[ $reached == *" $next "* ]] && continue
    [ -n "${links[$next]+x}" ] || continue
    reached+="$next "
    # shellcheck disable=SC2206
    todo+=(${links[$next]})
  done
  if [[ $reached == *" $library "* ]]; then
    echo "CMakeLists.txt: mdx_$library links round in a circle back to itself" >&2
    status=1
  fi
  reach[$library]="$reached$library "
done

# Which library a file belongs to: FOLDER/STEM.
library_of() {
  local folder=${1%%/*} stem=${1#*/}
  stem=${stem%.*}
  if [ -n "${features[$folder]+x}" ]; then
    if [ -n "${screen_file[$folder/$stem]+x}" ]; then echo "${folder}_screen"; else echo "${folder}_core"; fi
  elif [ -n "${links[$folder]+x}" ]; then
    echo "$folder"
  else
    echo ""
  fi
}

# The libraries that never show a window: the features' cores and the command line.
windowless() { [[ $1 == *_core || $1 == cli ]]; }
for library in "${!links[@]}"; do
  windowless "$library" || continue
  for reached in ${reach[$library]}; do
    if [[ $reached == ui || $reached == app || $reached == shell || $reached == *_screen ]]; then
      echo "CMakeLists.txt: mdx_$library may not reach mdx_$reached" >&2
      status=1
    fi
  done
done

terminal_headers=" platform/terminal.h platform/ncurses_terminal.h platform/key_decoder.h \
platform/terminal_check.h platform/pc_charset.h "

cd "$root/src"
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ $text =~ \#include\ \"([a-z_]+/[a-z_]+\.h)\" ]] || continue
  target=${BASH_REMATCH[1]}
  [ "$file" = "main.cpp" ] && continue
  from=$(library_of "$file")
  to=$(library_of "$target")
  if [ -z "$from" ] || [ -z "$to" ]; then
    echo "src/$file:$line: folder not in any library of CMakeLists.txt ($file -> $target)" >&2
    status=1
  elif [[ ${reach[$from]} != *" $to "* ]]; then
    echo "src/$file:$line: mdx_$from may not include $target (mdx_$to is not below it)" >&2
    status=1
  elif windowless "$from" && [[ $terminal_headers == *" $target "* ]]; then
    echo "src/$file:$line: mdx_$from may not include the terminal code $target" >&2
    status=1
  fi
done < <(grep -rnE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' . | sed 's|^\./||')
[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
