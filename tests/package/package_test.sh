#!/bin/sh
# The Debian package as a person gets it: built from the program that
# `make build` built (debian/rules with TAVINEX_BUILT, so that make test does
# not compile the program a third time; `make deb` builds it whole), checked
# with lintian and appstreamcli, unpacked into a scratch root, and its
# program started there on Xvfb by xdg-open on a copy of the sample book
# (open_book_on_x.sh).
#
# Lintian may report no error, and every warning it reports must be named
# in the README's packaging section, which explains it.
#
# Usage: package_test.sh BUILD_TREE SOURCE_TREE
set -eu
built=$(realpath "$1")
source=$(realpath "$2")
for tool in dpkg-buildpackage dh lintian appstreamcli update-mime-database update-desktop-database xdg-open gio; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (make test installs what the package test needs)"
        exit 77
    fi
done
fail() {
    echo "FAIL: $*"
    exit 1
}

pkg=$(mktemp -d)
trap 'rm -rf "$pkg"' EXIT
mkdir "$pkg/src"
cp -r "$source/debian" "$pkg/src/"
# No debug symbols package: it would only take the time to compress them.
(cd "$pkg/src" && TAVINEX_BUILT=$built DEB_BUILD_OPTIONS=noautodbgsym \
    dpkg-buildpackage -b -us -uc >"$pkg/build.log" 2>&1) || {
    tail -n 40 "$pkg/build.log"
    fail "dpkg-buildpackage failed"
}
set -- "$pkg"/tavinex3_*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "no single package was made: $(ls "$pkg")"
deb=$1

# The package's version is the program's.
version=$(dpkg-deb -f "$deb" Version)
[ "Tavinex-3 $version" = "$("$built/bin/tavinex3" --version)" ] ||
    fail "the package's version $version is not the program's: $("$built/bin/tavinex3" --version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libheif1 fonts-noto-cjk fonts-vlgothic qt6-translations-l10n qt6-qpa-plugins \
              qt6-image-formats-plugins; do
    echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done

lintian --tag-display-limit 0 "$deb" >"$pkg/lintian.log" 2>&1 || :
if grep -q '^E: ' "$pkg/lintian.log"; then
    cat "$pkg/lintian.log"
    fail "lintian reports errors"
fi
readme=$source/README.md
for tag in $(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$pkg/lintian.log" | sort -u); do
    grep -q "\`$tag\`" "$readme" || {
        cat "$pkg/lintian.log"
        fail "lintian's warning $tag is not explained in the README's packaging section"
    }
done

root=$pkg/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/tavinex3 usr/share/applications/tavinex3.desktop \
    usr/share/icons/hicolor/48x48/apps/tavinex3.png usr/share/icons/hicolor/128x128/apps/tavinex3.png \
    usr/share/icons/hicolor/256x256/apps/tavinex3.png usr/share/icons/hicolor/scalable/apps/tavinex3.svg \
    usr/share/mime/packages/tavinex3.xml usr/share/metainfo/tavinex3.metainfo.xml \
    usr/share/man/man1/tavinex3.1.gz usr/share/man/ja/man1/tavinex3.1.gz \
    usr/share/tavinex3/samples/鳥類図鑑/鳥類図鑑.tvx usr/share/doc/tavinex3/copyright; do
    [ -s "$root/$file" ] || fail "the package has no $file"
done
# The sample book as it is in the source tree, every file.
(cd "$source/samples" && find . -type f | sort) >"$pkg/samples.source"
(cd "$root/usr/share/tavinex3/samples" && find . -type f | sort) >"$pkg/samples.package"
cmp -s "$pkg/samples.source" "$pkg/samples.package" || fail "the package's sample book is not the source's"
while read -r file; do
    cmp -s "$source/samples/$file" "$root/usr/share/tavinex3/samples/$file" || fail "the sample's $file differs"
done <"$pkg/samples.source"

appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/tavinex3.metainfo.xml" ||
    fail "appstreamcli does not pass the software centre's entry"

sh "$(dirname "$0")/open_book_on_x.sh" "$root/usr/bin/tavinex3"
echo "PASS: the package was built and checked, and its program opened the sample book given to xdg-open"
