#!/bin/sh
# lint_man.sh GROFF PAGE...
# Formats each manual page as man(1) would on a UTF-8 terminal and fails on any
# warning: groff itself reports warnings with status 0 and renders on regardless.
set -u

groff=$1
shift
status=0
for page in "$@"; do
  output=$(LC_ALL=C.UTF-8 "$groff" -K utf8 -Tutf8 -t -man -ww -z "$page" 2>&1) || status=1
  if [ -n "$output" ]; then
    printf '%s\n' "$output"
    status=1
  fi
done
exit $status
