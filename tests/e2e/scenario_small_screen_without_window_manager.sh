#!/usr/bin/env bash
# e2e: no window manager
# e2e: screen 1024x600
# Where no window manager frames and places windows, each window opens inside a
# screen lower than its table all the same, and a new polynomial window does not open
# exactly over the window opened before it.
# shellcheck source=lib.sh
source "$E2E_LIB"

origin() {
    frame_geometry "$1" | cut -d ' ' -f 1-2
}

start_program
parabola="$(wait_window Arcsketcher)"
expect_frame_inside_screen "$parabola"

focus_and_send_keys "$parabola" ctrl+3
wait_window_count Curvesketcher 1
first="$(wait_window Curvesketcher)"
expect_frame_inside_screen "$first"
[ "$(origin "$first")" != "$(origin "$parabola")" ] ||
    fail "the polynomial window opened at $(origin "$first"), exactly over the parabola window"

focus_and_send_keys "$parabola" ctrl+3
wait_window_count Curvesketcher 2
second="$(windows_titled Curvesketcher | grep -vx "$first")"
expect_frame_inside_screen "$second"
[ "$(origin "$second")" != "$(origin "$first")" ] ||
    fail "the second polynomial window opened at $(origin "$second"), exactly over the first"
[ "$(origin "$second")" != "$(origin "$parabola")" ] ||
    fail "the second polynomial window opened at $(origin "$second"), exactly over the parabola window"
screenshot root screen >/dev/null

focus_and_send_keys "$parabola" ctrl+q
expect_exit 0
