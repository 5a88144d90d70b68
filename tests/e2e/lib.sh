# shellcheck shell=bash
# Helpers for the end-to-end scenarios. A scenario is a bash script that sources this
# file ("source "$E2E_LIB""), drives the program and exits 0 when it passed. The
# runner gives it DISPLAY, GRAPH_EXPLORER (the program), E2E_ARTIFACTS (a folder
# for its screenshots; the program's output goes to program.log there) and E2E_LIB.

set -euo pipefail

# Seconds that a wait may take before the scenario fails.
E2E_TIMEOUT="${E2E_TIMEOUT:-20}"

APP_PID=""
EXIT_STATUS=""

fail() {
    echo "failed: $*" >&2
    exit 1
}

# A program that a failed scenario leaves running is ended with it.
e2e_cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
}
trap e2e_cleanup EXIT
trap 'exit 143' TERM INT

# Starts the program in the background with the given arguments.
start_program() {
    "$GRAPH_EXPLORER" "$@" >"$E2E_ARTIFACTS/program.log" 2>&1 &
    APP_PID=$!
}

e2e_title_pattern() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g')"
}

# The ids of the program's shown windows whose title is exactly the given text,
# one a line (nothing when there is none).
windows_titled() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$(e2e_title_pattern "$1")" 2>/dev/null || true
}

count_windows() {
    windows_titled "$1" | grep -c . || true
}

# Waits until a window of the program with exactly this title is shown, and prints
# its id (the first when there are several).
wait_window() {
    local title="$1"
    local id
    id="$(timeout "$E2E_TIMEOUT" xdotool search --sync --all --onlyvisible --pid "$APP_PID" \
        --name "$(e2e_title_pattern "$title")" 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] || fail "no window \"$title\" within ${E2E_TIMEOUT}s"
    printf '%s\n' "$id"
}

# Waits until exactly COUNT windows of the program carry the title.
wait_window_count() {
    local title="$1"
    local count="$2"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [ "$(count_windows "$title")" -ne "$count" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "expected $count windows \"$title\", found $(count_windows "$title")"
        fi
        sleep 0.1
    done
}

# Makes the window active and types keys into it, e.g. send_keys "$id" ctrl+3.
send_keys() {
    local window="$1"
    shift
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate window $window"
    xdotool key --clearmodifiers "$@"
}

# Gives the window the keyboard where no window manager is there to ask (the X
# input focus, which the toolkit takes for activation), and types keys into it.
focus_and_send_keys() {
    local window="$1"
    shift
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || fail "cannot focus window $window"
    xdotool key --clearmodifiers "$@"
}

# Writes a screenshot of the window to $E2E_ARTIFACTS/NAME.png and prints its path.
screenshot() {
    local window="$1"
    local file="$E2E_ARTIFACTS/$2.png"
    import -window "$window" "$file" || fail "cannot take a screenshot of window $window"
    printf '%s\n' "$file"
}

# The colour of one pixel of an image as RRGGBB, e.g. FFFFFF.
pixel() {
    local file="$1"
    local x="$2"
    local y="$3"
    convert "$file" -alpha off -crop "1x1+$x+$y" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1 | tr 'a-f' 'A-F'
}

# Waits for the program to end and sets EXIT_STATUS to its exit status.
wait_exit() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$APP_PID" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "the program is still running after ${E2E_TIMEOUT}s"
        fi
        sleep 0.1
    done
    EXIT_STATUS=0
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=""
}

# Waits for the program to end and fails unless it exited with STATUS.
expect_exit() {
    wait_exit
    [ "$EXIT_STATUS" -eq "$1" ] || fail "exit status $EXIT_STATUS, expected $1"
}

# Takes screenshots of the window as NAME until the check (a command that is handed
# the screenshot) passes, and prints its path; fails with WHAT after the timeout.
screenshot_until() {
    local window="$1" name="$2" what="$3" file
    shift 3
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while true; do
        file="$(screenshot "$window" "$name")"
        if "$@" "$file"; then
            printf '%s\n' "$file"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "$what (see $name.png)"
        sleep 0.1
    done
}

# How many pixels of an area (WIDTHxHEIGHT+LEFT+TOP of the screenshot) differ
# between two screenshots.
area_pixels_differing() {
    local area="$1" name="${1//[^0-9]/_}"
    convert "$2" -crop "$area" +repage "$E2E_ARTIFACTS/area-$name-a.png"
    convert "$3" -crop "$area" +repage "$E2E_ARTIFACTS/area-$name-b.png"
    compare -metric AE "$E2E_ARTIFACTS/area-$name-a.png" "$E2E_ARTIFACTS/area-$name-b.png" null: 2>&1 || true
}

# The top row of a window's graph canvas in its screenshot. The canvas stands 20
# pixels from the content's left edge, and its frame's left column is the one long
# black run in that column of the image (a menu bar may sit above the content).
canvas_top() {
    local file="$1"
    convert "$file" -alpha off -crop "1x100000+20+0" +repage -depth 8 txt:- |
        awk -F'[,:]' '
            /^#/ { next }
            {
                y = $2 + 0
                black = ($0 ~ /#000000/)
                if (black) { if (run == 0) start = y; run++ } else run = 0
                if (run > best) { best = run; best_start = start }
            }
            END { if (best >= 400) print best_start }'
}

# The equation label under a window's graph (content left 20, top 485, 560 x 30; the
# canvas is at top 14), given the canvas's top row in the screenshot.
formula_area() { printf '560x30+20+%s' $(($1 - 14 + 485)); }

# The pixels of an area (WIDTHxHEIGHT+LEFT+TOP) of an image, one a line: column and
# row within the area, and the colour as RRGGBB.
area_pixels() {
    convert "$1" -alpha off -crop "$2" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' | tr 'a-f' 'A-F'
}

# The relative luminance of an RRGGBB colour as the accessibility guidelines define
# it, for the awk programs below.
E2E_AWK_LUMINANCE='
function channel(hex,    c) {
    c = index("0123456789ABCDEF", substr(hex, 1, 1)) * 16 + index("0123456789ABCDEF", substr(hex, 2, 1)) - 17
    c /= 255
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
}
function luminance(rgb) {
    return 0.2126 * channel(substr(rgb, 1, 2)) + 0.7152 * channel(substr(rgb, 3, 2)) + 0.0722 * channel(substr(rgb, 5, 2))
}
function contrast(a, b,    la, lb) {
    la = luminance(a); lb = luminance(b)
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05)
}'

# The legibility of the text in an area of a screenshot: "CONTRAST BACKGROUND TEXT",
# where the background is the colour of most of the area's pixels, the text the
# colour that differs most from it in luminance, and the contrast theirs as the
# accessibility guidelines measure it (1 to 21; body text needs 4.5).
text_contrast() {
    area_pixels "$1" "$2" | awk "$E2E_AWK_LUMINANCE"'
        { count[$3]++ }
        END {
            for (c in count) if (count[c] > most) { most = count[c]; back = c }
            text = back
            for (c in count) if (contrast(c, back) > contrast(text, back)) text = c
            printf "%.2f %s %s\n", contrast(text, back), back, text
        }'
}

# Takes screenshots of the window as NAME until two in a row, a fifth of a second
# apart, are the same and differ from the screenshot BEFORE where one is given, so
# that all that the keys sent before it have changed is shown; prints its path.
screenshot_settled() {
    local window="$1" name="$2" before="${3:-}" file previous="$E2E_ARTIFACTS/$2-previous.png"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    file="$(screenshot "$window" "$name")"
    while true; do
        cp "$file" "$previous"
        sleep 0.2
        file="$(screenshot "$window" "$name")"
        if [ "$(compare -metric AE "$previous" "$file" null: 2>&1 || true)" = 0 ] &&
            { [ -z "$before" ] || [ "$(compare -metric AE "$before" "$file" null: 2>&1 || true)" != 0 ]; }; then
            break
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "the window did not settle on a new picture (see $name.png)"
    done
    rm -f "$previous"
    printf '%s\n' "$file"
}

# The top row of a window's content in its screenshot: the content, HEIGHT logical
# pixels high at its table size, fills the window's bottom at the scale factor.
content_top() {
    local file="$1" height="$2" scale="$3"
    awk -v h="$(identify -format '%h' "$file")" -v c="$height" -v s="$scale" 'BEGIN { printf "%d\n", h - c * s }'
}

# The device pixels that an area of a window's content covers in its screenshot at a
# scale factor, "WIDTHxHEIGHT+LEFT+TOP", from the content's top row and the area's
# logical left, top, width and height; a pixel that the area covers in part is in.
content_area() {
    awk -v s="$1" -v y0="$2" -v l="$3" -v t="$4" -v w="$5" -v h="$6" '
        function up(v) { return v == int(v) ? v : int(v) + 1 }
        BEGIN {
            x1 = int(l * s); y1 = int(t * s); x2 = up((l + w) * s); y2 = up((t + h) * s)
            printf "%dx%d+%d+%d\n", x2 - x1, y2 - y1, x1, y0 + y1
        }'
}

# Where an area (WIDTHxHEIGHT+LEFT+TOP) of a screenshot holds ink: the first and last
# of its columns, counted from the area's left, with a pixel of another colour than
# the area's background (the colour of most of its pixels); nothing when it has none.
ink_columns() {
    area_pixels "$1" "$2" | awk '
        { count[$3]++; x[NR] = $1; c[NR] = $3 }
        END {
            for (k in count) if (count[k] > most) { most = count[k]; back = k }
            first = -1
            for (i = 1; i <= NR; i++)
                if (c[i] != back) {
                    if (first < 0 || x[i] < first) first = x[i]
                    if (x[i] > last) last = x[i]
                }
            if (first >= 0) print first, last
        }'
}

# Waits until the program shows a window that is none of the given ones (such as a
# menu that has just opened) and prints its id.
wait_other_window() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) id known
    while true; do
        for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '' 2>/dev/null); do
            for known in "$@"; do
                [ "$id" = "$known" ] && continue 2
            done
            printf '%s\n' "$id"
            return 0
        done
        [ "$SECONDS" -lt "$deadline" ] || fail "no further window of the program within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
}

# What the separators of an open menu show, from a screenshot of the menu's window:
# "LINES STRAY", the number of separator lines (rows inside the menu's frame where
# one colour other than the background covers at least half the width) and the
# number of pixels in the rows of the separators, three above and below each line,
# that are neither the menu's background nor the line's colour. A separator that
# shows its line and nothing else leaves STRAY at 0.
menu_separators() {
    area_pixels "$1" "$(identify -format '%wx%h+0+0' "$1")" | awk '
        { at[$1 "," $2] = $3; count[$3]++; if ($1 >= width) width = $1 + 1; if ($2 >= height) height = $2 + 1 }
        END {
            frame = 3; reach = 3
            for (c in count) if (count[c] > most) { most = count[c]; back = c }
            for (y = frame; y < height - frame; y++) {
                split("", row); best = 0
                for (x = frame; x < width - frame; x++) {
                    c = at[x "," y]
                    if (c != back && ++row[c] > best) { best = row[c]; colour = c }
                }
                if (2 * best >= width - 2 * frame) line[y] = colour
            }
            for (y = frame; y < height - frame; y++) {
                if (!(y in line) || (y - 1) in line) continue
                lines++
                for (last = y; (last + 1) in line; last++) ;
                for (r = y - reach; r <= last + reach; r++)
                    for (x = frame; x < width - frame; x++) {
                        c = at[x "," r]
                        if (c == back) continue
                        ours = 0
                        for (l = y; l <= last; l++) if (line[l] == c) ours = 1
                        if (!ours) stray++
                    }
            }
            print lines + 0, stray + 0
        }'
}

# The programs started from here on run in a dark desktop theme: qt6ct's "darker"
# colour scheme with the Fusion style, as a user of a dark desktop would choose in
# qt6ct. Its settings are written to a folder of the scenario's own.
use_dark_theme() {
    local scheme=/usr/share/qt6ct/colors/darker.conf
    [ -r "$scheme" ] || fail "no qt6ct colour scheme at $scheme (is qt6ct installed?)"
    export XDG_CONFIG_HOME="$E2E_ARTIFACTS/dark-theme-config"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct
}

# Where a window lies on the screen, its window manager's frame included:
# "LEFT TOP WIDTH HEIGHT".
frame_geometry() {
    local info left top width height extents
    info="$(xwininfo -id "$1")" || fail "no window $1"
    left="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
    top="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
    width="$(sed -n 's/^ *Width: *//p' <<<"$info")"
    height="$(sed -n 's/^ *Height: *//p' <<<"$info")"
    # Left, right, top and bottom, where a window manager has framed the window.
    read -r -a extents <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
    [ "${#extents[@]}" -eq 4 ] || extents=(0 0 0 0)
    echo "$((left - extents[0])) $((top - extents[2])) $((width + extents[0] + extents[1])) $((height + extents[2] + extents[3]))"
}

# What the screen leaves free of the desktop's panels, as the window manager tells
# it, or else the whole screen: "LEFT TOP WIDTH HEIGHT".
available_area() {
    local area
    area="$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | cut -d ' ' -f 1-4)"
    if [ -z "$area" ]; then
        area="0 0 $(xwininfo -root | sed -n 's/^ *Width: *//p') $(xwininfo -root | sed -n 's/^ *Height: *//p')"
    fi
    echo "$area"
}

frame_inside_screen() {
    local frame area
    read -r -a frame <<<"$(frame_geometry "$1")"
    read -r -a area <<<"$(available_area)"
    [ "${frame[0]}" -ge "${area[0]}" ] && [ "${frame[1]}" -ge "${area[1]}" ] &&
        [ $((frame[0] + frame[2])) -le $((area[0] + area[2])) ] && [ $((frame[1] + frame[3])) -le $((area[1] + area[3])) ]
}

# Fails unless the window, frame and all, comes to lie inside what the screen leaves
# free of panels and stays there: the window manager and the program may still place
# it for a moment after it is shown.
expect_frame_inside_screen() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until frame_inside_screen "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    sleep 0.5
    frame_inside_screen "$1" ||
        fail "window $1 at $(frame_geometry "$1") (left top width height) is not inside the screen's area $(available_area)"
}

# Starts the program, opens a polynomial window from the parabola window, fails
# unless each comes to lie inside the screen's free area, writes a screenshot of the
# polynomial window to $E2E_ARTIFACTS/NAME.png, and quits.
expect_windows_open_inside_screen() {
    local parabola polynomial
    start_program
    parabola="$(wait_window Arcsketcher)"
    expect_frame_inside_screen "$parabola"
    send_keys "$parabola" ctrl+3
    polynomial="$(wait_window Curvesketcher)"
    expect_frame_inside_screen "$polynomial"
    screenshot "$polynomial" "$1" >/dev/null
    send_keys "$polynomial" ctrl+q
    expect_exit 0
}
