#!/bin/sh
# Builds the Debian package from this build, unpacks it into a throw-away root and checks what a
# desktop finds there, then runs the unpacked app with no display.
#   package_installs.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1 id=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -x "$deb" "$work/root"

share=$work/root/usr/share
for file in bin/market-client share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png; do
    [ -s "$work/root/usr/$file" ] || fail "no /usr/$file in the package"
done
for size in 48 64 128 256; do
    file "$share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "the ${size}x$size icon is $(file -b "$share/icons/hicolor/${size}x$size/apps/$id.png")"
done
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo"

# Libraries from the binary's own needs, the QML modules from the list made for them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6core6 libqt6quick6 qml6-module-qtquick-controls qml6-module-qtwebengine; do
    echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed"
done
echo "installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/market-client" --version 2>&1) ||
    fail "the unpacked app: $out"
[ "$out" = "market-client $version" ] || fail "the unpacked app says: $out"
echo "the unpacked app: $out"
