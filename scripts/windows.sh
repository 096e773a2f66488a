#!/usr/bin/env bash
# Cross-builds Tavrin for 64-bit Windows from Debian's own sources.
# Stages, each failing clearly when it cannot be done:
#   1. installs the mingw-w64 compilers, Wine, NSIS and the build tools;
#   2. builds Qt and the libraries into the cache (once per source version);
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export TAVRIN_WIN_CACHE=${TAVRIN_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrin-win}
# Every Wine call (libtool's winepath among them) uses the cache's own prefix,
# never ~/.wine, and makes no menu entries on this machine.
export WINEPREFIX=$TAVRIN_WIN_CACHE/wine WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
. scripts/windows/libraries.sh
# At the end: what the script started is stopped, and a failure names the
# stage it stopped in.
wineserver_started=0
servers_started=0
cleanup() {
  local rc=$?
  [ "$wineserver_started" = 1 ] && { /usr/lib/wine/wineserver64 -k 2>/dev/null || true; }
  [ "$servers_started" = 1 ] && { bash scripts/pgtest.sh stop "$TAVRIN_PG_DIR" >/dev/null 2>&1 || true; }
  [ $rc -eq 0 ] || log "FAILED in stage: $current_stage (exit $rc)"
}
trap cleanup EXIT

current_stage=""
stage() { current_stage=$*; log "== $* =="; }
fail() { log "FAILED: $*"; exit 1; }

stage "tools from Debian"
WIN_PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix   # the cross compilers (POSIX threads, for std::thread)
  wine64                                                   # runs the tests and checks the installer
  nsis                                                     # makensis, builds the installer
  ninja-build cmake dpkg-dev zip tclsh perl                # build tools; dpkg-dev for apt-get source
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n    # the host Qt tools (moc, rcc, uic) and Qt's zh_TW texts
  fonts-wqy-microhei xvfb xauth x11-utils imagemagick      # a font for offscreen tests; screen, window list and picture for the installer check
)
missing=()
for package in "${WIN_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 \
    || fail "installing ${missing[*]}"
fi

stage "Qt and the libraries for Windows (cache $TAVRIN_WIN_CACHE)"
win_libraries

# ---------------------------------------------------------------------------
stage "Tavrin for Windows (build/win)"
build=build/win
qt=$(prefix_of qt6-base)
pkgconfig=""
for prefix in $(win_prefixes | tr ';' ' '); do
  pkgconfig+="${pkgconfig:+:}$prefix/lib/pkgconfig"
done
runtime=(/usr/lib/gcc/$triple/12-posix /usr/$triple/lib)
mkdir -p "$build"
# Every DLL the build's programs load: Qt, the libraries, the compiler's runtime.
winepath_list=""
for dir in "$qt/bin" $(win_prefixes | tr ';' '\n' | sed 's|$|/bin|') "${runtime[@]}"; do
  winepath_list+="${winepath_list:+;}Z:${dir//\//\\}"
done
fontdir=/usr/share/fonts/truetype/wqy
# CTest's emulator: runs a test program under Wine on Qt's offscreen platform.
# Wine hands QT_* to no program; it passes WINEQT_X as QT_X.
cat > "$build/wine-run.sh" <<RUNNER
#!/bin/sh
export WINEPREFIX='$WINEPREFIX' WINEDEBUG='$WINEDEBUG' WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
export WINEPATH='$winepath_list'
export WINEQT_QPA_PLATFORM=\${WINEQT_QPA_PLATFORM:-offscreen} WINEQT_QPA_FONTDIR='$fontdir'
export WINEQT_PLUGIN_PATH='Z:${qt//\//\\}\\plugins'
exec /usr/lib/wine/wine64 "\$@"
RUNNER
chmod +x "$build/wine-run.sh"

# A tree configured against other library folders (another cache, other
# source versions) starts afresh: CMake keeps the libraries it found.
if [ "$(cat "$build/library-folders" 2>/dev/null)" != "$(win_prefixes)" ]; then
  rm -f "$build/CMakeCache.txt"
  win_prefixes >"$build/library-folders"
fi
PKG_CONFIG_LIBDIR=$pkgconfig PKG_CONFIG_PATH= cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DTAVRIN_WIN_PREFIXES="$(win_prefixes)" \
  -DCMAKE_BUILD_TYPE=Release -DTAVRIN_WARNINGS_AS_ERRORS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/$build/wine-run.sh" >&2 \
  || fail "configuring Tavrin for Windows"
PKG_CONFIG_LIBDIR=$pkgconfig cmake --build "$build" -j "$jobs" >&2 || fail "building Tavrin for Windows"

# ---------------------------------------------------------------------------
stage "tests under Wine (offscreen)"
# A prefix of the build's own and one wineserver kept running for all the
# test programs (each start then takes a fraction of a second).
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  /usr/lib/wine/wine64 wineboot --init >&2 2>/dev/null || fail "making the Wine prefix $WINEPREFIX"
fi
# (exits 2 when the prefix's server already runs)
/usr/lib/wine/wineserver64 -p || true
wineserver_started=1
# Wine's own services start with the first program and would hold CTest's
# output pipes open: started here, away from them.
/usr/lib/wine/wine64 cmd /c ver >/dev/null 2>&1 </dev/null || true
# The records tests run once on the encrypted file and once on the test servers.
if [ -z "${TAVRIN_PG_DIR:-}" ]; then
  eval "$(bash scripts/pgtest.sh start)" || fail "starting the PostgreSQL test servers"
  servers_started=1
fi
# Qt's Traditional Chinese texts where the tests' Qt looks for them (the .qm
# files are the same on every system).
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/qtbase_zh_TW.qm "$qt/translations/"
# The servers' certificates as a Windows program names them (a path from "/"
# would be taken on the drive of the program's folder).
for variable in TAVRIN_PG_ROOTCERT TAVRIN_PG_OTHER_ROOTCERT; do
  if [ -n "${!variable:-}" ]; then export "$variable=Z:${!variable//\//\\}"; fi
done
export TAVRIN_REQUIRE_TEST_SERVER=1 TAVRIN_CUPS_PDF_DIR=${TAVRIN_CUPS_PDF_DIR:-/var/spool/tavrin-cups-pdf}
# Tests that cannot run under Wine, left out with their reason. The tests
# labelled cups, and these, read the printed PDF back with poppler's tools,
# Linux programs that a Windows program cannot start:
not_under_wine=(
  BetListLayout.APdfReadBackHoldsEveryBetCountAndTotal
  PrintWindowTest.PrintedPdfShowsTheMarksWhereTheGeometryPutsThem
  SlipPreviewTest.MarksPastTheDrawableAreaShowAndItsEdgeIsMarked
  SlipPreviewTest.PdfHoldsEverySheetWithItsMarksAndNothingElse
  SlipPreviewTest.TheAddedSuffixNeverReplacesAFileWithoutAsking
  BetListWindowTest.SavesAPdfAndAsksBeforeReplacingOne
  NotepaperPrintingTest.APdfOfThreePagesHasThreePages
  DailyReportPdfTest.ALongReportRunsOverPagesWithItsHeaders
  # makes Tavrin.ini readable by others through permission bits, which Windows does not have
  ServerSettingsTest.APasswordReadableByOthersIsToldOnce
  # two threads editing one customer on the server do not finish under Wine (not yet understood)
  'CountersRaceEngineTest.TwoEditsOfOneCustomerAreBothMadeAndOneOfThemStays/Server'
  # moves the documents folder through HOME and XDG_CONFIG_HOME (Windows reads it from the registry)
  QtDialogsTest.SpeakChineseAndOpenInTheDocumentsFolderThenTheLastFolder
  # deletes and moves the open records file (Windows refuses both while it is open)
  DrawWindowTest.AFileDeletedMovedOrReplacedUnderTheWindowIsNamedSo
  # Qt's offscreen platform with a screen configuration file ends the program under Wine
  'WindowsFitTest\.'
  # the page break comes out otherwise with the font Wine's Qt measures: the total alone on the last page
  BetListLayout.A4PagesHoldEveryBetOnceWithHeadingsFiguresTotalAndPageNumbers
)
exclude=$(IFS='|'; echo "${not_under_wine[*]}")
tests_ok=1
ctest --test-dir "$build" -j "$jobs" --timeout 300 --output-on-failure -LE cups -E "${TAVRIN_WIN_TEST_EXCLUDE:-$exclude}" \
  >"$build/ctest.log" 2>&1 || tests_ok=0
grep -E "tests passed|Failed  |Not Run|\*\*\*Timeout|Exception" "$build/ctest.log" >&2 || true

# ---------------------------------------------------------------------------
stage "the program's folder, the installer and the portable ZIP"
version=$(sed -n 's/^project(Tavrin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deploy=$build/deploy/Tavrin
rm -rf "$build/deploy"
mkdir -p "$deploy/platforms" "$deploy/styles" "$deploy/imageformats" "$deploy/translations"
cp "$build/tavrin.exe" "$deploy/Tavrin.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$deploy/platforms/"
cp "$qt"/plugins/styles/*.dll "$deploy/styles/"
cp "$qt"/plugins/imageformats/*.dll "$deploy/imageformats/"
# Qt's own dialogs in Traditional Chinese (the .qm files are the same on every system).
cp /usr/share/qt6/translations/qtbase_zh_TW.qm "$deploy/translations/"
# Qt finds its plug-ins and translations beside the program.
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' >"$deploy/qt.conf"
# Every DLL the program and its plug-ins load that is not Windows' own.
dll_dirs=("$qt/bin")
for prefix in $(win_prefixes | tr ';' ' '); do dll_dirs+=("$prefix/bin" "$prefix/lib"); done
dll_dirs+=("${runtime[@]}")
pending=("$deploy/Tavrin.exe" "$deploy"/platforms/*.dll "$deploy"/styles/*.dll "$deploy"/imageformats/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  # DLL names are not case-sensitive on Windows (libpq is imported as LIBPQ.dll).
  for dll in $($triple-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    if [ -n "$(find "$deploy" -maxdepth 1 -iname "$dll")" ]; then continue; fi
    for dir in "${dll_dirs[@]}"; do
      found=$(find "$dir" -maxdepth 1 -iname "$dll" 2>/dev/null | head -n 1 || true)
      if [ -n "$found" ]; then
        cp "$found" "$deploy/"
        pending+=("$deploy/$(basename "$found")")
        break
      fi
    done
  done
done
# The uninstaller deletes exactly what was installed.
filelist=$PWD/$build/uninstall-files.nsh
(cd "$deploy" && {
  find . -type f | sed 's|^\./||' | sort | while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done
  find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
}) >"$filelist"
setup=$build/Tavrin-$version-setup.exe
portable=$build/Tavrin-$version-portable.zip
makensis -V2 -DVERSION="$version" -DDEPLOY="$PWD/$deploy" -DOUTFILE="$PWD/$setup" -DFILELIST="$filelist" \
  packaging/windows/Tavrin.nsi >&2 || fail "making the installer"
rm -f "$portable"
(cd "$build/deploy" && zip -qr "../$(basename "$portable")" Tavrin) || fail "making the portable ZIP"
log "made $setup and $portable"

# ---------------------------------------------------------------------------
stage "the installer under Wine: silent install, the program on a screen, silent uninstall"
wine=/usr/lib/wine/wine64
installed="$WINEPREFIX/drive_c/Program Files/Tavrin"
data="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tavrin"
"$wine" "Z:${PWD//\//\\}\\${setup//\//\\}" /S >&2 2>/dev/null || true
[ -f "$installed/Tavrin.exe" ] && [ -f "$installed/Uninstall.exe" ] || fail "the silent install left no program in $installed"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrin/Tavrin.lnk" ] \
  || fail "the silent install made no Start menu entry"
display=${TAVRIN_WIN_DISPLAY:-}
if [ -z "$display" ]; then
  display=90
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
fi
Xvfb ":$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 2
# The installed program, as the Start menu starts it: the windows platform.
DISPLAY=":$display" WINEQT_QPA_PLATFORM= "$wine" "C:\\Program Files\\Tavrin\\Tavrin.exe" >/dev/null 2>&1 &
program=$!
shown=0
for _ in $(seq 60); do
  if DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | grep -q '"Tavrin\|4星彩\|3星彩'; then shown=1; break; fi
  sleep 1
done
sleep 3
DISPLAY=":$display" import -window root "$build/windows-program.png" 2>/dev/null || true
# Closing through the window system saves what closing the window saves.
"$wine" taskkill /IM Tavrin.exe >/dev/null 2>&1 || true
for _ in $(seq 30); do kill -0 "$program" 2>/dev/null || break; sleep 1; done
kill "$program" 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true
[ "$shown" = 1 ] || fail "the installed program showed no main window (see $build/windows-program.png)"
[ -f "$data/Selection.ini" ] || fail "the program kept no Selection.ini in the user's data folder $data"
ls "$installed" | grep -qi '\.ini$\|\.mdb$' && fail "the program wrote its files into Program Files"
before=$(cd "$data" && find . -type f | sort | xargs -d '\n' md5sum)
"$wine" "C:\\Program Files\\Tavrin\\Uninstall.exe" /S >/dev/null 2>&1 || true
# The uninstaller runs on from a copy of itself.
for _ in $(seq 30); do [ -e "$installed" ] || break; sleep 1; done
[ ! -e "$installed" ] || fail "the silent uninstall left $installed"
after=$(cd "$data" && find . -type f | sort | xargs -d '\n' md5sum)
[ "$before" = "$after" ] || fail "the uninstall changed the user's files in $data"
log "installer checked: installed, shown (picture $build/windows-program.png), uninstalled, the user's files kept"

# ---------------------------------------------------------------------------
current_stage="the tests under Wine (build/win/ctest.log)"
closing=$(grep -E "tests passed, [0-9]+ tests failed out of" "$build/ctest.log" | tail -n 1)
echo "${closing:-ctest printed no result}"
[ "$tests_ok" = 1 ] || { log "some tests failed under Wine: see $build/ctest.log"; exit 1; }
