#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack, unpacked into a scratch root, its
# programs run from there and from a copy moved elsewhere, its desktop files validated and
# its manual pages rendered and held against the programs' --help.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb="$(ls "$work"/out/*.deb)"
# Dependencies come from the programs' shared libraries.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6' || fail "no Qt among the package's dependencies"
dpkg -x "$deb" "$work/root"
usr="$work/root/usr"
for f in bin/orvan bin/orvan-batch share/orvan/Bulk_Material_Table.csv \
  share/applications/org.orvan.ScrewConveyor.desktop \
  share/mime/packages/org.orvan.ScrewConveyor.xml \
  share/metainfo/org.orvan.ScrewConveyor.metainfo.xml \
  share/icons/hicolor/48x48/apps/orvan.png share/icons/hicolor/256x256/apps/orvan.png \
  share/man/man1/orvan.1 share/man/man1/orvan-batch.1; do
  [ -e "$usr/$f" ] || fail "$f is not in the package"
done

# The README's example design, computed by the installed program, by a copy of the whole
# prefix moved elsewhere, and by the build tree's program: the same results.
awk '/^```json$/ {on=1; next} /^```$/ {on=0} on' "$src/README.md" >"$work/example.orvan"
cd "$work"
"$build/src/batch/orvan-batch" --json example.orvan >expected.json
"$usr/bin/orvan-batch" --json example.orvan >installed.json || fail "installed orvan-batch failed"
cmp -s expected.json installed.json || fail "installed results differ from the build tree's"
# The report says where the material came from: the reference table, found from the
# installed prefix, and from a copy of it moved elsewhere.
"$build/src/batch/orvan-batch" --report example.orvan >expected.txt
grep -q "Recommended MF: 1.4" expected.txt ||
  fail "the build tree's report does not read the reference table"
cp -a "$usr" "$work/elsewhere"
for bin in "$usr/bin" "$work/elsewhere/bin"; do
  "$bin/orvan-batch" --report example.orvan >got.txt || fail "$bin/orvan-batch failed"
  cmp -s expected.txt got.txt || fail "$bin/orvan-batch does not find its reference table"
done
# Without share/orvan the same program no longer finds it.
mkdir -p "$work/bare/bin" && cp "$usr/bin/orvan-batch" "$work/bare/bin/"
"$work/bare/bin/orvan-batch" --report example.orvan >bare.txt || true
cmp -s expected.txt bare.txt && fail "the report does not depend on the installed table"

version="$(QT_QPA_PLATFORM=offscreen timeout 60 "$usr/bin/orvan" --version)" || fail "orvan --version"
case "$version" in *0.91*) ;; *) fail "orvan --version printed: $version" ;; esac

desktop-file-validate "$usr/share/applications/org.orvan.ScrewConveyor.desktop" ||
  fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.orvan.ScrewConveyor.metainfo.xml" \
  >appstream.log 2>&1 || { cat appstream.log; fail "metainfo"; }
# The MIME package compiles, with the extension and the content match.
mkdir -p mime/packages && cp "$usr/share/mime/packages/"*.xml mime/packages/
update-mime-database "$work/mime" || fail "MIME package"
grep -q 'application/x-orvan-design:\*\.orvan' mime/globs2 || fail "no *.orvan glob"
grep -aq 'orvan-screw-conveyor-design' mime/magic || fail "no content match"

# Manual pages render without warnings and name every option --help lists.
for prog in orvan orvan-batch; do
  page="$usr/share/man/man1/$prog.1"
  [ -f "$page" ] || page="$page.gz"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$prog.1: $warnings"
  help="$(QT_QPA_PLATFORM=offscreen timeout 60 "$usr/bin/$prog" --help)"
  for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" <(zcat -f "$page") ||
      fail "$prog.1 does not describe $option"
  done
done
echo "package ok: $(basename "$deb")"
