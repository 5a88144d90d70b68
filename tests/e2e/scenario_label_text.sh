#!/usr/bin/env bash
# Every value label and equation of both windows draws its text whole and inside the
# label, for the widest values that the sliders and a form switch from them give, at
# scale factors 1 and 1.25 in the default theme and at 1.25 in a dark one: no label's
# ink reaches its right edge, nor the left one of the equation, which stands in the
# middle under the graph. A root that gains a digit, -0.3 becoming -0.35, gains ink
# to the right. A value too long for its label, "k = -107374182.4" after repeated
# form switches, ends inside the label as well.
# shellcheck source=lib.sh
source "$E2E_LIB"

theme=""
scale=""
# The logical height of the content of the window being checked.
content_height=""
# The last column of each label's ink in the latest screenshot checked, by label.
declare -A ink_end

# Fails unless the label's text lies inside it in the screenshot, given the content's
# top row there and the label's name, logical left, top, width, height and alignment
# (left or centre). A centred text has as much room on either side, to a pixel or two
# of the glyphs' own bearings.
expect_inside() {
    local file="$1" top="$2" name="$3" left="$4" label_top="$5" width="$6" height="$7" align="$8"
    local where area columns first last span before after
    where="$theme theme, scale $scale, $(basename "$file")"
    area="$(content_area "$scale" "$top" "$left" "$label_top" "$width" "$height")"
    columns="$(ink_columns "$file" "$area")"
    [ -n "$columns" ] || fail "$where: $name shows no text"
    read -r first last <<<"$columns"
    span="${area%%x*}"
    [ "$last" -lt $((span - 1)) ] || fail "$where: the text of $name reaches the label's right edge"
    if [ "$align" = centre ]; then
        before="$first"
        after=$((span - 1 - last))
        [ "$before" -gt 0 ] || fail "$where: the text of $name reaches the label's left edge"
        awk -v b="$before" -v a="$after" -v s="$scale" 'BEGIN { d = b - a; exit !(d <= 2 * s + 1 && -d <= 2 * s + 1) }' ||
            fail "$where: $name is not centred, $before pixels before its text and $after after"
    fi
    ink_end[$name]="$last"
}

# The parabola window's four labels.
expect_parabola_inside() {
    local file="$1" top
    top="$(content_top "$file" 640 "$scale")"
    expect_inside "$file" "$top" "the equation" 20 485 560 30 centre
    expect_inside "$file" "$top" "the a value" 20 527 90 20 left
    expect_inside "$file" "$top" "the h or b value" 20 559 90 20 left
    expect_inside "$file" "$top" "the k or c value" 20 591 90 20 left
}

# The polynomial window's equation and its first MEMBERS value labels.
expect_polynomial_inside() {
    local file="$1" members="$2" top index=0 label_top
    top="$(content_top "$file" 720 "$scale")"
    expect_inside "$file" "$top" "the equation" 20 485 560 22 centre
    for label_top in 549 576 604 631 659 687; do
        [ "$index" -lt "$members" ] || break
        expect_inside "$file" "$top" "value label $index" 20 "$label_top" 90 20 left
        index=$((index + 1))
    done
}

equation_shown() {
    local top
    top="$(content_top "$1" "$content_height" "$scale")"
    [ "$top" -ge 0 ] && [ -n "$(ink_columns "$1" "$(content_area "$scale" "$top" 20 485 560 22)")" ]
}

check_labels() {
    theme="$1"
    scale="$2"
    local name="$theme-$scale" parabola polynomial shot index
    QT_SCALE_FACTOR="$scale" start_program
    parabola="$(wait_window Arcsketcher)"
    content_height=640
    shot="$(screenshot_until "$parabola" "$name-parabola-first" "no equation at scale $scale" equation_shown)"

    # The keyboard reaches K first, then H, then A: every one at -4.95, then the
    # polynomial form, where c = ah^2 + k = -126.25.
    send_keys "$parabola" Home Right Tab Home Right Tab Home Right
    shot="$(screenshot_settled "$parabola" "$name-parabola-vertex-form" "$shot")"
    expect_parabola_inside "$shot"
    send_keys "$parabola" ctrl+2
    shot="$(screenshot_settled "$parabola" "$name-parabola-polynomial-form" "$shot")"
    expect_parabola_inside "$shot"
    # With a = 0.05 each Vertex Form takes the vertex form's h and k as b and c, and k
    # grows a hundredfold at each, until its slider's position stops at the 32-bit
    # limit: k = -107374182.4, far too long for its label.
    send_keys "$parabola" Prior Prior Prior Prior Prior
    send_keys "$parabola" ctrl+1 ctrl+1 ctrl+1
    shot="$(screenshot_settled "$parabola" "$name-parabola-far" "$shot")"
    expect_parabola_inside "$shot"

    send_keys "$parabola" ctrl+3
    wait_window_count Curvesketcher 1
    polynomial="$(wait_window Curvesketcher)"
    content_height=720
    shot="$(screenshot_until "$polynomial" "$name-polynomial-first" "no equation at scale $scale" equation_shown)"
    # As in the polynomial scenario: "Quintic", then "Specify Roots" in the mode menu.
    # From there Tab goes round the shown sliders as members 4, 2, 1, 0, the order
    # menu, 3 and the mode menu: every root at -0.3, then at -0.35.
    send_keys "$polynomial" Tab Tab End Tab Tab Down
    local six_left=(Left Left Left Left Left Left)
    send_keys "$polynomial" Tab "${six_left[@]}" Tab "${six_left[@]}" Tab "${six_left[@]}" Tab "${six_left[@]}" \
        Tab Tab "${six_left[@]}"
    shot="$(screenshot_settled "$polynomial" "$name-roots-0.3" "$shot")"
    expect_polynomial_inside "$shot" 5
    local -A shorter
    for index in 0 1 2 3 4; do
        shorter[$index]="${ink_end[value label $index]}"
    done
    send_keys "$polynomial" Left Tab Tab Left Tab Left Tab Left Tab Left
    shot="$(screenshot_settled "$polynomial" "$name-roots-0.35" "$shot")"
    expect_polynomial_inside "$shot" 5
    for index in 0 1 2 3 4; do
        awk -v was="${shorter[$index]}" -v now="${ink_end[value label $index]}" -v s="$scale" 'BEGIN { exit !(now >= was + 4 * s) }' ||
            fail "$theme theme, scale $scale: value label $index did not gain ink to the right with its digit (last column ${shorter[$index]}, then ${ink_end[value label $index]})"
    done

    # Every root at -4.95, from member 0 round to member 1.
    send_keys "$polynomial" Home Right Tab Tab Home Right Tab Tab Home Right Tab Home Right Tab Home Right
    shot="$(screenshot_settled "$polynomial" "$name-roots-4.95" "$shot")"
    expect_polynomial_inside "$shot" 5
    # By coefficients, every one at -4.95: member 5 is shown again, at 0.
    send_keys "$polynomial" Tab Tab Tab Tab Up Tab Tab Home Right
    shot="$(screenshot_settled "$polynomial" "$name-coefficients-4.95" "$shot")"
    expect_polynomial_inside "$shot" 6
    # The widest equation: a = -4.95 and every other coefficient 0.05, whose " + " is
    # wider than " - ". From member 5 round to member 4, a kept.
    local five_up=(Prior Prior Prior Prior Prior)
    send_keys "$polynomial" "${five_up[@]}" Tab "${five_up[@]}" Tab "${five_up[@]}" Tab Tab Tab "${five_up[@]}" \
        Tab Tab "${five_up[@]}"
    shot="$(screenshot_settled "$polynomial" "$name-coefficients-widest" "$shot")"
    expect_polynomial_inside "$shot" 6

    send_keys "$polynomial" ctrl+q
    expect_exit 0
}

check_labels default 1
check_labels default 1.25
use_dark_theme
check_labels dark 1.25
