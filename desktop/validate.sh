#!/bin/sh
# validate.sh DESKTOP_FILE_VALIDATE APPSTREAMCLI DESKTOP_FILE METAINFO_FILE
# Runs the validators the desktops themselves use; "-" for a program skips
# that check. Warnings fail as well: desktop-file-validate reports them with
# status 0, yet software centres drop entries for less.
set -u

desktop_file_validate=$1 appstreamcli=$2 desktop=$3 metainfo=$4
status=0

if [ "$desktop_file_validate" != - ]; then
  output=$("$desktop_file_validate" "$desktop" 2>&1) || status=1
  if [ -n "$output" ]; then
    printf '%s\n' "$output"
    status=1
  fi
fi

if [ "$appstreamcli" != - ]; then
  # A scratch home, so that the validator's cache stays out of the user's.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  HOME=$scratch XDG_CACHE_HOME=$scratch "$appstreamcli" validate --no-net --explain "$metainfo" || status=1
fi

exit $status
