#!/usr/bin/env bash
# Builds the .deb from the built tree, unpacks it into a scratch root and checks what a
# desktop needs of it: a package lintian accepts, a valid desktop entry whose program and icons
# are in the package, valid AppStream data, manual pages, completion, the data directory
# template, the printing module where the program looks for it, and the declared dependencies.
set -euo pipefail
config=$1 template=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$config" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(echo "$work"/out/*.deb)
[ -f "$deb" ] || fail "no package in $work/out"
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error,warning "$deb" > /dev/null 2>&1 || fail "lintian"
appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml || fail "AppStream data"
for page in mozura mozura-cli mozura-launcher; do
  [ -f "$root/share/man/man1/$page.1.gz" ] || fail "no manual page of $page"
done
zcat "$root/share/man/man1/mozura-cli.1.gz" | grep -q '^\.B search$' ||
  fail "the manual page of mozura-cli lacks its commands"
[ -f "$root/share/bash-completion/completions/mozura-cli" ] || fail "no bash completion"
for doc in copyright changelog.gz README.md; do
  [ -f "$root/share/doc/mozura/$doc" ] || fail "no /usr/share/doc/mozura/$doc"
done

entry=$root/share/applications/mozura.desktop
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Categories=Office;Finance;' "$entry" || fail "categories"
for key in Name Name\\[ja\\] Comment Comment\\[ja\\]; do
  grep -q "^$key=." "$entry" || fail "desktop entry lacks $key"
done
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/bin/$program" ] || fail "Exec names $program, not in /usr/bin"
[ -x "$root/bin/mozura" ] || fail "no /usr/bin/mozura"

# The program prints through a module it loads from its run path; a start does not load
# QtPrintSupport.
dynamic=$(readelf -d "$root/bin/mozura")
[[ $dynamic != *libQt6PrintSupport* ]] || fail "mozura needs QtPrintSupport at start"
runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<< "$dynamic")
module=${runpath//\$ORIGIN/$root/bin}/libmozura-printer.so
[ -f "$module" ] || fail "no printing module at $module (run path $runpath)"
readelf -d "$module" | grep -q 'NEEDED.*libQt6PrintSupport' || fail "module lacks QtPrintSupport"
nm -D --defined-only "$module" | grep -qw mozuraPrinterModule || fail "module lacks its entry"

icon=$(sed -n 's/^Icon=//p' "$entry")
svg=$root/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no icon $svg"
grep -q '<svg' "$svg" || fail "icon $svg is no SVG"

diff -r "$template" "$root/share/mozura/data" || fail "data directory template differs"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-ipafont-gothic qt6-translations-l10n; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *fcitx5-frontend-qt6* ]] || fail "Recommends"
echo "package ok: $(basename "$deb")"
