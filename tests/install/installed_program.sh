#!/usr/bin/env bash
# Installs the build tree into PREFIX (made anew) as a Linux desktop has a program: the two programs
# in bin/, the desktop entry and its icon; validates the entry, and starts the installed program
# from an empty folder on the simulated module, where it has nothing of the source or build tree.
#
#   installed_program.sh CMAKE BUILD_DIR PREFIX
set -euo pipefail
cmake=$1
build=$2
prefix=$3
rm -rf "$prefix"
mkdir -p "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed_program: $*" >&2; exit 1; }
for f in bin/velmora bin/velmora-sim share/applications/velmora.desktop share/icons/hicolor/scalable/apps/velmora.svg; do
    [ -f "$prefix/$f" ] || fail "$f was not installed"
done
for f in bin/velmora bin/velmora-sim; do
    [ -x "$prefix/$f" ] || fail "$f is not executable"
done
entry=$prefix/share/applications/velmora.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=velmora' "$entry" || fail "the entry does not start velmora from the path"
grep -qx 'Icon=velmora' "$entry" || fail "the entry does not name the installed icon"
grep -qx 'Categories=AudioVideo;Audio;Midi;' "$entry" || fail "the entry's categories are not AudioVideo, Audio and Midi"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/velmora.svg" || fail "the icon is not an SVG"

"$prefix/bin/velmora-sim" --help >/dev/null || fail "velmora-sim --help failed"

# The program, with its settings and temporary files in a folder of its own. It has no option to quit
# after its start, so it is taken as up when the simulated module has answered it (the wire log's
# "< " lines are the module's answers) and it is still running; then it is ended. What the module
# would refuse is the in-process tests' to hold: the program reports it only when it ends by itself.
home=$prefix/home
mkdir -p "$home/config" "$home/tmp" "$home/runtime"
chmod 700 "$home/runtime"
log=$home/wire.log
cd "$home"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen VELMORA_WIRE_LOG="$log" \
    "$prefix/bin/velmora" --simulated-module >"$home/out.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
    grep -q '^< F0' "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    cat "$home/out.log" >&2
    fail "the installed program ended on its own"
fi
kill -TERM "$pid"
wait "$pid" || true
grep -q '^> F0' "$log" || fail "the installed program sent nothing to the simulated module"
grep -q '^< F0' "$log" || fail "the simulated module did not answer the installed program in 30 s"
echo "installed_program: the installed velmora started on the simulated module and was answered"
