# Sourced by the start-up scripts: a scratch directory in $work and an Xvfb of
# their own, without a window manager, on the free display it picks itself
# ($display). Both go away when the script exits, however it exits.

work=$(mktemp -d)
xvfb_pid=""
cleanup_private_xvfb() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup_private_xvfb EXIT
trap 'exit 130' INT TERM

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/private_xvfb.sh"
start_private_xvfb 1280x1024x24 "$work" || exit 1
mkdir -m 700 "$work/runtime"

# in_private_xvfb COMMAND...: runs a command as a client of that display, with
# the X11 platform plugin whatever the caller's environment says.
in_private_xvfb() {
    env -u SESSION_MANAGER DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work/runtime" "$@"
}
