#!/bin/sh
# Renders the PNG icons under desktop/icons/hicolor/ from the SVG drawings beside them.
# The PNGs are committed so that building and installing Rodokal needs no SVG renderer;
# run this after changing a drawing (needs rsvg-convert, Debian package librsvg2-bin).
#
# The small sizes have drawings of their own, laid on their pixel grid: scaling the
# big drawing down would blur the rings and the candle into grey smudges.
set -eu

icons=$(cd "$(dirname "$0")/icons" && pwd)
id=cz.rodokal.Rodokal

command -v rsvg-convert >/dev/null || {
  echo "make_icons.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
  exit 1
}

render() { # render SIZE SVG
  mkdir -p "$icons/hicolor/$1x$1/apps"
  rsvg-convert --width "$1" --height "$1" --output "$icons/hicolor/$1x$1/apps/$id.png" "$2"
}

render 16 "$icons/$id-16.svg"
render 24 "$icons/$id-24.svg"
# 22 px is the 24 px drawing without its empty outer pixel.
cropped=$(mktemp --suffix=.svg)
trap 'rm -f "$cropped"' EXIT
sed -e 's/width="24" height="24" viewBox="0 0 24 24"/width="22" height="22" viewBox="1 1 22 22"/' \
  "$icons/$id-24.svg" >"$cropped"
grep -q 'viewBox="1 1 22 22"' "$cropped" || {
  echo "make_icons.sh: $id-24.svg no longer has the 24 x 24 frame this script crops" >&2
  exit 1
}
render 22 "$cropped"
for size in 32 48 64 128 256; do
  render "$size" "$icons/$id.svg"
done
