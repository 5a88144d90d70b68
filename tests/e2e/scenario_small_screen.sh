#!/usr/bin/env bash
# e2e: screen 1024x600
# On a screen lower than the windows' tables (600 pixels, where the polynomial window
# alone is 720 high without its menu bar), each window opens inside the screen, the
# window manager's frame included, and so smaller than its table.
# shellcheck source=lib.sh
source "$E2E_LIB"

expect_windows_open_inside_screen polynomial
