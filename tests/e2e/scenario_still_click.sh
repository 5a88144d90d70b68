# A click on a slider's thumb that does not move it, as a user gives the slider the
# keyboard, changes nothing: with a = 1, h = 3, k = 0, Polynomial Form puts c = 9 at a
# position beyond the K slider's range, its thumb at the right end; a click on that
# thumb leaves the curve, the equation and the value label "c = 9" as they were.
source "$E2E_LIB"

# The parabola y = (x - 3)^2: its vertex (3, 0) and the curve at x = 2 and x = 4.
parabola_shown() {
    local top
    top="$(canvas_top "$1")"
    [ -n "$top" ] &&
        [ "$(pixel "$1" $((20 + 448)) $((top + 230)))" = 000000 ] &&
        [ "$(pixel "$1" $((20 + 392)) $((top + 184)))" = 000000 ] &&
        [ "$(pixel "$1" $((20 + 504)) $((top + 184)))" = 000000 ]
}
# Areas of the window's content (WIDTHxHEIGHT+LEFT+TOP) in its screenshot, whose
# content starts 14 pixels above the canvas.
content_area() { printf '%sx%s+%s+%s' "$1" "$2" "$3" $((top - 14 + $4)); }
equation_rewritten() {
    [ "$(area_pixels_differing "$(formula_area "$top")" "$vertex_form" "$1")" != 0 ]
}
# The H slider has taken the keyboard from the K slider.
h_slider_focused() {
    [ "$(area_pixels_differing "$(content_area 458 23 122 562)" "$before" "$1")" != 0 ]
}
expect_unchanged() {
    [ "$(area_pixels_differing "$2" "$before" "$after")" = 0 ] || fail "the click changed the $1 (see after-click.png)"
}

start_program
parabola="$(wait_window Arcsketcher)"
# The keyboard reaches K first, then H, then A; a page step is one whole unit.
send_keys "$parabola" Tab Prior Prior Prior Tab Prior
vertex_form="$(screenshot_until "$parabola" vertex-form "the sliders did not set a = 1, h = 3, k = 0" parabola_shown)"
top="$(canvas_top "$vertex_form")"
send_keys "$parabola" ctrl+2
before="$(screenshot_until "$parabola" polynomial-form "Ctrl+2 did not rewrite the equation" equation_rewritten)"
parabola_shown "$before" || fail "Polynomial Form changed the curve"

# The K slider (content left 122, top 597, 458 x 23) has its thumb at the right end.
xdotool mousemove --window "$parabola" $((122 + 458 - 8)) $((top - 14 + 597 + 11)) click 1
# Tab comes after the click, so once it has moved the keyboard on to the H slider,
# whatever the click did is on screen.
send_keys "$parabola" Tab
after="$(screenshot_until "$parabola" after-click "the click did not give the K slider the keyboard" h_slider_focused)"
parabola_shown "$after" || fail "the click moved the curve (see after-click.png)"
expect_unchanged curve "560x460+20+$top"
expect_unchanged equation "$(formula_area "$top")"
expect_unchanged "value label of c" "$(content_area 90 20 20 591)"

send_keys "$parabola" ctrl+q
expect_exit 0
