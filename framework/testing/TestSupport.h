#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PopupMenu.h"
#include "framework/RectControl.h"
#include "framework/Slider.h"
#include "framework/Window.h"

// Drives real windows the way a user would, and reads back what the platform shows.
// For tests only: the program never links this.
namespace Testing {

// Chooses Qt's offscreen platform with Qt's own theme, style and scale, whatever the
// desktop of whoever runs the tests. Called before RuntimeInit.
void UseOwnOffscreenPlatform();

// Runs the pending events: paints, activations, posted calls.
void ProcessEvents();

// Makes the window the active, front window, as a click on it would.
void Activate(Window& window);

// Types keys into the window's focused control, or the window itself when nothing
// has focus: a key sequence such as "Ctrl+3", "Right", "Left", "PgUp", "PgDown",
// "Home", "End", "Tab", "Backtab", "Down"; several separated by commas.
// The window system gives the window the keyboard first where it has not got it,
// which is an activation like any other; the framework's front window is otherwise
// left as it is. Shortcuts go through the window's menu bar view, as real keys do.
void PressKeys(Window& window, std::string_view keys);

// A drag of the thumb by the user: pressed, moved through each position, released.
void DragSlider(Slider& slider, std::vector<std::int32_t> const& positions);

// Where the centre of the slider's thumb stands, in the slider's own pixels from its
// left edge.
std::int32_t ThumbCentre(Slider& slider);

// The user's left mouse button on the slider, at half its height: pressed at x (the
// slider's own pixels from its left edge), moved with the button held through each
// place of moves, and let go where it last was.
void MouseOnSlider(Slider& slider, std::int32_t x, std::vector<std::int32_t> const& moves = {});

// The user chooses a row of the pop-up menu.
void ChoosePopupRow(PopupMenu& menu, std::int32_t row);

// The user clicks the window's close button.
void CloseAsUser(Window& window);

// The user resizes the window to the given content size.
void ResizeAsUser(Window& window, std::int32_t width, std::int32_t height);

// The canvas's surface needs drawing, as when its content is lost: Paint is raised
// right here, outside the event-dispatch boundary, so that whatever it throws
// reaches the test.
void RaisePaint(Canvas& canvas);

// One entry of a window's menu bar view, in tree order (depth 0: the menus).
struct MenuViewEntry {
    int depth { 0 };
    std::string text;       // with its "&" mnemonic marks
    std::string shortcut;   // as the platform shows it, e.g. "Ctrl+Q"
    bool separator { false };
    bool enabled { false };
};
std::vector<MenuViewEntry> MenuView(Window& window);

// The user chooses the item of that text (with its "&" marks) in the window's own
// view of its menu bar: Click opens the menus that lead to it first and clicks it,
// without activating the window, as on a display where the window that the user
// works in is not the one the framework last learnt of; Shortcut presses its key in
// the window as PressKeys does. Returns whether the item was chosen, which a
// disabled item cannot be.
enum class MenuChoice { Click, Shortcut };
bool ChooseInMenuView(Window& window, std::string_view text, MenuChoice how);

// What the window system has for a window.
struct NativeWindowState {
    std::string title;
    std::int32_t content_width { 0 }, content_height { 0 };
    std::int32_t min_width { 0 }, min_height { 0 }, max_width { 0 }, max_height { 0 };
    bool visible { false };
    bool close_button { false }, minimize_button { false }, maximize_button { false };
    bool menu_bar_visible { false };
    // Where the window lies on its screen, title bar and borders included, and what
    // that screen leaves free of the desktop's panels.
    std::int32_t frame_left { 0 }, frame_top { 0 }, frame_width { 0 }, frame_height { 0 };
    std::int32_t available_left { 0 }, available_top { 0 }, available_width { 0 }, available_height { 0 };
};
NativeWindowState NativeState(Window& window);

// What the window system has for a control.
struct NativeControlState {
    std::int32_t left { 0 }, top { 0 }, width { 0 }, height { 0 };
    bool visible { false };     // shown on screen (its window shown and itself visible)
    bool hidden { true };       // explicitly hidden
    bool focusable { false };
    std::string text;           // a label's text, a pop-up menu's current row
    std::string drawn_text;     // what a label draws of its text: all, or its start and an ellipsis
    std::string accessible_name;// what assistive technology reads for it
    std::int32_t position { 0 };// a slider's thumb position
    // The size in pixels of the font that it draws its text in, and a line's height in it.
    std::int32_t text_pixel_size { 0 };
    std::int32_t text_line_height { 0 };
    // The colours (0xRRGGBB) that it draws its text in and that the window fills
    // behind it with, as they are now.
    std::uint32_t text_color { 0 }, back_color { 0 };
};
NativeControlState NativeState(RectControl& control);

// Where a control draws, drawn alone over nothing: the first and last column of its
// device pixels that it paints (its text's ink, for a label), and how many columns it
// has. A control that paints nothing has `first` past `last`.
struct InkColumns {
    std::int32_t first { 0 }, last { -1 }, width { 0 };
    bool Any() const { return first <= last; }
};
InkColumns InkOf(RectControl& control);

// How wide a line of text is in the label's font, in its pixels.
std::int32_t TextWidth(Label& label, std::string_view text);

// The desktop's colours as the user switches them while the program runs: the
// platform's own, or a dark theme's light text on dark windows.
enum class DesktopColors { Platform, Dark };
void UseDesktopColors(DesktopColors colors);

// The colour (0xRRGGBB) that the screen shows at a logical pixel of the canvas, as
// the window system last received it from the window; NoShownPixel, which is no
// colour, where it has none (outside the canvas or the window, or not yet shown).
inline constexpr std::uint32_t NoShownPixel = 0xFF000000u;
std::uint32_t ShownPixel(Canvas& canvas, std::int32_t x, std::int32_t y);

// The back buffer of the canvas's window as the toolkit last painted it, in device
// pixels, and where the canvas's top-left corner lies in it, in logical pixels; empty
// where the window has none that can be read.
struct BackBuffer {
    double ratio { 1.0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row
    std::int32_t canvas_left { 0 };
    std::int32_t canvas_top { 0 };
};
BackBuffer BackBufferOf(Canvas& canvas);

// Watches the canvas's paint events while it lives: how many there were, and how many
// of them painted only a part of the canvas.
class CanvasPaints {
public:
    explicit CanvasPaints(Canvas& canvas);
    ~CanvasPaints();
    CanvasPaints(CanvasPaints const&) = delete;
    CanvasPaints& operator=(CanvasPaints const&) = delete;

    std::int32_t Count() const;
    std::int32_t Partial() const;

private:
    struct Filter;
    std::unique_ptr<Filter> m_filter;
};

// The device pixel ratio of the screen that windows open on: the platform's times the
// toolkit's scale factor (QT_SCALE_FACTOR, read when the toolkit starts).
double ScreenDevicePixelRatio();

// The exception that the event-dispatch boundary caught last, if any, and clears it.
std::exception_ptr TakeEscapedException();

// Calls the function from the event loop, once, as soon as the loop runs.
void PostToEventLoop(std::function<void()> function);

// Closes every window, drops the application object and forgets escaped exceptions,
// so that each test starts from a clean framework.
void ResetFramework();

} // namespace Testing
