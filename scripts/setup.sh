#!/usr/bin/env bash
# Installs the Debian 12 packages that Tavrin needs; only what is missing.
# Run as root or as a user with sudo.
#
#   bash scripts/setup.sh           what building and running the program needs (scripts/run.sh)
#   bash scripts/setup.sh package   that, and what making the Debian package needs (scripts/package.sh)
#   bash scripts/setup.sh test      all of the above, and what the tests, benchmarks and fuzzing need
#                                   (scripts/test.sh, scripts/bench.sh)
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake ninja-build   # compiler and build tools
  qt6-base-dev                        # Qt 6 Widgets, PrintSupport and Test, with moc
  libsqlcipher-dev pkg-config         # SQLCipher, the encrypted records database
  libpq-dev                           # libpq, the client of the records server (PostgreSQL)
  libzip-dev                          # libzip, reads the operator's ZIP of draw results
  libcups2-dev                        # libcups: print jobs handed to CUPS and checked (accepted, then printing)
  fonts-wqy-microhei                  # a CJK font, so that Chinese text renders
  qt6-image-formats-plugins           # TIFF and other image formats for scanned slips
  qt6-translations-l10n               # Qt's own dialogs (Yes/No, file dialogs) in Traditional Chinese
)
PACKAGE_PACKAGES=(
  dpkg-dev                            # dpkg-shlibdeps, for the package's library dependencies
  librsvg2-bin                        # rsvg-convert, renders the icon's PNG sizes
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev           # GoogleTest
  libbenchmark-dev                    # Google Benchmark
  xvfb xauth                          # a virtual screen for looking at the windows
  postgresql openssl                  # private PostgreSQL servers with a TLS certificate for the records tests
  clang libclang-rt-14-dev            # libFuzzer targets
  cups printer-driver-cups-pdf        # a real default printer (a PDF queue) for the printing tests
  poppler-utils                       # pdftoppm, pdfinfo and pdftotext, to check printed pages
  libcsv-dev                          # a CSV reader for the tests, reading exported files back
  desktop-file-utils                  # desktop-file-validate, checks the desktop entry
  appstream                           # appstreamcli, checks the AppStream metainfo
  python3                             # scripts/include-structure.py, the include-structure test
)

case "${1:-run}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  package) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
