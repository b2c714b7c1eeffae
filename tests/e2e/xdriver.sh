# Helpers of the real-window tests: find, focus and wait for windows of a
# program in a virtual X server without a window manager, and type keys.
# Sourced by the test scripts; a script may set `debug_shot` to a file where a
# failure leaves a screenshot, and `screenshots` to a prefix for shot().

fail() {
    echo "FAIL: $*"
    [ -n "${debug_shot:-}" ] && import -window root "$debug_shot"
    exit 1
}
# Waits for a visible window with this title and gives it the keyboard (there
# is no window manager to do so).
window() {
    local id="" _
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            xdotool windowfocus "$id" 2>/dev/null
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && break
        fi
        sleep 0.2
    done
    [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] \
        || fail "no window titled \"$1\" took the keyboard"
    sleep 0.3
    WINDOW=$id
}

# The narrowest visible window with this title: a message over the main window.
message() {
    local id width best="" narrowest=100000 _
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
            if [ -n "$width" ] && [ "$width" -lt "$narrowest" ]; then
                narrowest=$width
                best=$id
            fi
        done
        [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" -ge 2 ] && break
        best=""
        narrowest=100000
        sleep 0.2
    done
    [ -n "$best" ] || fail "no message titled \"$1\" appeared over the window"
    MESSAGE=$best
}

closed() {
    local _
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the window \"$1\" did not close"
}

# Waits up to 10 s (or that many fifths of a second) for the process to end;
# its exit code in ENDED.
ended() {
    local _
    for _ in $(seq "${2:-50}"); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$1" 2>/dev/null && return 1
    wait "$1"
    ENDED=$?
}

keys() {
    xdotool key --delay 200 "$@"
    sleep 0.3
}

shot() {
    [ -n "$screenshots" ] && import -window root "$screenshots-$1.png"
}


# Runs a command, with a time limit in seconds, against a virtual X server of
# its own. The server picks a free display number itself (-displayfd) and
# reports it only once it takes connections, so tests started together never
# share a display; it is stopped and waited for before this returns. Without
# -noreset the server resets whenever its last client leaves and refuses the
# clients that connect meanwhile: a program starting while xdotool polls for
# its window could not connect.
virtual_x() {
    local limit=$1 display server status
    shift
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    server=$!
    if ! read -r -t 30 display <"$work/display"; then
        kill "$server" 2>/dev/null
        cat "$work/xvfb.log"
        fail "the virtual X server did not start"
    fi
    DISPLAY=":$display" timeout "$limit" "$@"
    status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    return "$status"
}

# Opens the 4x6 paper's only template, Passport, through Ctrl+O.
open_passport() {
    keys ctrl+o
    window Open
    keys Down Tab Down space Return
    closed Open
    window 'Passport - Tessmark'
}

# The first photo on the screen, the first pixel of the empty photo colour:
# a point 20 pixels inside it in PHOTO_X, PHOTO_Y.
first_photo() {
    local box
    import -window root "$work/screen.png"
    box=$(convert "$work/screen.png" -fill white -fuzz 0 +opaque 'rgb(128,192,255)' -format '%@' info:)
    [[ $box =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || fail "no photo on the screen ($box)"
    PHOTO_X=$((BASH_REMATCH[1] + 20))
    PHOTO_Y=$((BASH_REMATCH[2] + 20))
}

# A click at a point of the screen.
click() {
    xdotool mousemove --sync "$1" "$2" click 1
    sleep 0.5
}

# Replaces the text of the field that has the focus.
retype() {
    xdotool key End shift+Home BackSpace
    xdotool type --delay 60 "$1"
    sleep 0.3
}

# Ends the test as skipped (77) when one of the tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
}

# A fresh folder `work`, removed when the script ends, with the program's own
# runtime and settings folders, and the environment that points the program at
# them and at the X server. Under the sanitizers the X11 keyboard library's one
# false report is suppressed.
# Starts $tessmark for the sample's Lumo 40 on the work folder, with its id in
# pid, and waits for its window; the program is stopped when the script ends.
start_tessmark() {
    "$tessmark" "/prtVarnholt Lumo 40" "/save$work/save/" "/cfg$work/config.xml" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    window Tessmark
}

# Puts the configuration in the work folder and the Passport template where
# Tessmark keeps those of the sample's 4x6 paper, with its thumbnail and logo;
# sets `folder` to that place and keeps the template as $work/original.ini.
place_passport() {
    local config=$1 template=$2
    cp "$config" "$work/config.xml"
    folder="$work/save/Lumo40/IDPhoto/none/4x6/Passport/1844x1240"
    mkdir -p "$folder"
    cp "$template" "$folder/Passport.ini"
    cp "$template" "$work/original.ini"
    convert -size 160x120 xc:white "BMP3:$folder/Passport.bmp"
    convert -size 64x48 xc:red "$folder/brand.jpg"
}

prepare_work() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/runtime" "$work/home"
    chmod 700 "$work/runtime"
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$(dirname "${BASH_SOURCE[0]}")/asan-xcb.supp"
    fi
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home" QT_QPA_PLATFORM=xcb
}
