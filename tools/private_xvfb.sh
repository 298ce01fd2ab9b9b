# Sourced by the scripts that show the window on a screen of their own.
#
#   start_private_xvfb SIZE DIR   (SIZE as 1280x1024x24; DIR a scratch directory)
#
# starts an Xvfb without a window manager on a display that no other server
# holds and sets $display to its number and $xvfb_pid to its process; the
# caller kills it when it exits. Xvfb picks the free display itself and writes
# its number once it accepts clients, so two scripts started together cannot
# end up on one display and photograph each other's windows. Its messages go
# to DIR/xvfb.log and are shown when it does not start (when it exits, the
# read of its number ends). Plain sh, for the scripts that are not bash.
start_private_xvfb() {
    local size=$1 dir=$2
    mkfifo "$dir/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$size" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! read -r display <"$dir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
}
