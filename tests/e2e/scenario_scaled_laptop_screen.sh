#!/usr/bin/env bash
# e2e: screen 1920x1080
# A 1920 x 1080 laptop screen at 150 % has 1280 x 720 logical pixels: the polynomial
# window, 720 high without its menu bar, opens inside it, frame and all, to the last
# device pixel, in the default and in a dark theme, whose menu bar is of another
# height.
# shellcheck source=lib.sh
source "$E2E_LIB"

export QT_SCALE_FACTOR=1.5
expect_windows_open_inside_screen polynomial-default
use_dark_theme
expect_windows_open_inside_screen polynomial-dark
