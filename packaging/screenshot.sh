#!/usr/bin/env bash
# Takes the picture of the installed program (docs/installed-program.png): the
# program extracted from the package, started under Xvfb as a desktop starts
# it from its menu entry, beside the entry's icon and names as a menu shows them.
#   screenshot.sh PACKAGE.deb OUT.png
# Needs xvfb-run, ImageMagick (import, convert) and the WenQuanYi font.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PACKAGE.deb OUT.png" >&2
  exit 2
fi
deb=$(realpath "$1")
out=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -x "$deb" "$work/root"
entry=$(ls "$work/root/usr/share/applications/"*.desktop)
field() { sed -n "s/^$1=//p" "$entry"; }
icon=$work/root/usr/share/icons/hicolor/128x128/apps/$(field Icon).png
mkdir -p "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
# The extracted /usr/bin is read-only, as an installed one is.
chmod a-w "$work/root/usr/bin"

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime WORK=$work
export PROGRAM=$work/root/usr/bin/$(field Exec | cut -d' ' -f1)
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  QT_LOGGING_RULES="qt.widgets.painting=true" "$PROGRAM" 2>"$WORK/log" &
  pid=$!
  for _ in $(seq 300); do
    grep -q "Syncing .* of frmTavrin(" "$WORK/log" && break
    sleep 0.1
  done
  sleep 1
  import -window root "$WORK/screen.png"
  kill -TERM "$pid"
  wait "$pid"
'
chmod u+w "$work/root/usr/bin"

# The menu tile: icon, name and Traditional Chinese name of the desktop entry,
# beside the main window (which starts at the screen's top left, 1280 x 800).
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
convert -size 280x800 xc:'#2b2f36' \
  \( "$icon" \) -gravity north -geometry +0+250 -composite \
  -font "$font" -fill white -pointsize 30 -annotate +0+395 "$(field Name)" \
  -fill '#d0d4da' -pointsize 24 -annotate +0+440 "$(field 'Name\[zh_TW\]')" \
  "$work/tile.png"
convert "$work/screen.png" -crop 1280x800+0+0 +repage "$work/window.png"
convert "$work/tile.png" "$work/window.png" +append "$out"
echo "$out"
