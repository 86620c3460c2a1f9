/*
 * Owns the one SDL window and its OpenGL ES context, and translates SDL's events into posts to
 * `input`. `open` makes a visible window and `ensureContext` a hidden one, both through
 * `startVideo` and `create`; `close` undoes either. Three measures meet here: window points, in
 * which SDL reports the mouse, drawable pixels, and the design screen. `letterbox` maps design to
 * pixels, and its inverse brings the player's positions back.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>

#include "platform/input.h"
#include "platform/render/batch.h"
#include "platform/render/font.h"

namespace window {
namespace {

constexpr double shareOfDesktop = 0.92;
constexpr double zoomPerNotch = 1.15;
// Leaves 0 free, which `TouchRouter::setFocus` takes as all fingers. Real fingers are numbered
// from 2 upwards.
constexpr int mouseFinger = 1;

SDL_Window* handle = nullptr;
SDL_GLContext context = nullptr;
bool isMinimised = false;

bool startVideo() {
    // The hints come before the video starts, since SDL reads some of them only then. With touches
    // also reported as a mouse, each finger would be posted twice; click-through lets the click
    // that focuses the window count as a touch.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool create(const std::string& title, double scale, Uint32 flags) {
    // The attributes shape the window's pixel format, so they must be set before it is created. No
    // depth buffer is asked for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The height is rounded up while the width loses its fraction, so a new window is limited by
    // its width and not by a missing row of pixels.
    handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W * scale,
                              std::ceil(SCREEN_H * scale), SDL_WINDOW_OPENGL | flags);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    // Creating the context has also made it current, so the renderer can start right away.
    if (context) render::start();
    return context != nullptr;
}

Size pointSize() {
    // The 1s keep `mouseToDesign` from dividing by zero should SDL leave them unset.
    int width = 1, height = 1;
    SDL_GetWindowSize(handle, &width, &height);
    return {width, height};
}

/// From fractions of the window.
Point toDesign(double x, double y) {
    // The middle of the window, (0.5, 0.5), lands in the middle of the design screen, give or take
    // the rounding of the corner. A position on the bars lands outside the screen.
    return letterbox().inverse().apply(Point{x * pixelSize().width, y * pixelSize().height});
}

Point mouseToDesign(int x, int y) {
    return toDesign(x / pointSize().width, y / pointSize().height);
}

std::string keyName(SDL_Keycode key) {
    static const std::map<SDL_Keycode, std::string> names = {
        {SDLK_ESCAPE, "back"},    {SDLK_AC_BACK, "back"},        {SDLK_RETURN, "enter"},
        {SDLK_KP_ENTER, "enter"}, {SDLK_BACKSPACE, "backspace"}, {SDLK_DELETE, "delete"},
        {SDLK_TAB, "tab"},        {SDLK_LEFT, "left"},           {SDLK_RIGHT, "right"},
        {SDLK_UP, "up"},          {SDLK_DOWN, "down"},           {SDLK_HOME, "home"},
        {SDLK_END, "end"},
    };
    // SDL's codes for letters are their lower-case ASCII characters. Keys without a name give an
    // empty string, which `postKey` drops.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    const auto found = names.find(key);
    return found == names.end() ? "" : found->second;
}

void postKey(const SDL_KeyboardEvent& event) {
    const auto name = keyName(event.keysym.sym);
    // Holding the back key counts once, while other keys repeat, as for deleting text.
    if (name.empty() || (event.repeat && name == "back")) return;
    input::postKey({name, event.type == SDL_KEYDOWN, (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                    (event.keysym.mod & KMOD_SHIFT) != 0});
}

void postFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window, so they need no point size. The mask
    // keeps the id positive and within an int: finger 0 becomes 2.
    input::postTouch(phase, toDesign(event.x, event.y), mouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF));
}

void postWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) input::postAppEvent(AppEvent::resize);
    // What the window showed may be gone, or no longer fit it.
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        event.event == SDL_WINDOWEVENT_RESTORED) {
        render::sendNextFrame();
    }
    const bool comesBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // While minimised only a return counts, and otherwise only minimising, so repeated events
    // still post one suspend and one resume in turn. A window may come back straight into its
    // maximised state.
    if (isMinimised ? comesBack : event.event == SDL_WINDOWEVENT_MINIMIZED) {
        isMinimised = !isMinimised;
        input::postAppEvent(isMinimised ? AppEvent::suspend : AppEvent::resume);
    }
}

void post(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input::postTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                                    mouseToDesign(event.button.x, event.button.y), mouseFinger);
        case SDL_MOUSEMOTION:
            // Posted with no button down too. `TouchRouter::touch` ignores a move of a finger that
            // has not begun.
            return input::postTouch(TouchPhase::moved, mouseToDesign(event.motion.x, event.motion.y), mouseFinger);
        case SDL_MOUSEWHEEL:
            // One notch up zooms by 1.15, two by 1.3225, and one down by about 0.87, so opposite
            // turns cancel out.
            return input::postPinch(mouseToDesign(event.wheel.mouseX, event.wheel.mouseY),
                                    std::pow(zoomPerNotch, event.wheel.preciseY));
        case SDL_FINGERDOWN:
            return postFinger(TouchPhase::began, event.tfinger);
        case SDL_FINGERMOTION:
            return postFinger(TouchPhase::moved, event.tfinger);
        case SDL_FINGERUP:
            return postFinger(TouchPhase::ended, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return postKey(event.key);
        case SDL_TEXTINPUT:
            return input::postText({event.text.text});
        case SDL_TEXTEDITING:
            // Text still being composed, as by an input method, is marked with true.
            return input::postText({event.edit.text, true});
        case SDL_WINDOWEVENT:
            return postWindowEvent(event.window);
    }
}

}  // namespace

bool open(const std::string& title) {
    // The height stands in when SDL cannot tell the usable area, giving a scale of 0.92. A desktop
    // half as high as the design gives 0.46, and a large one never more than 1.
    SDL_Rect desktop{0, 0, 0, static_cast<int>(SCREEN_H)};
    const bool hasVideo = startVideo();
    // Without a display SDL falls back to a driver that shows nothing, which is of no use to a player.
    if (hasVideo && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        SDL_SetError("no display");
    } else if (hasVideo) {
        SDL_GetDisplayUsableBounds(0, &desktop);
        create(title, std::min(1.0, desktop.h * shareOfDesktop / SCREEN_H),
               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    // Every way to fail leaves the context empty, with the reason in SDL's error text.
    if (!context) {
        fmt::print(stderr, "Cannot open a window: {}\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(handle, SCREEN_W / 4, SCREEN_H / 4);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on, so it is turned off until a field asks for it.
    SDL_StopTextInput();
    return true;
}

bool ensureContext() {
    if (context) return true;
    // The override outranks a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return startVideo() && create("", 1, SDL_WINDOW_HIDDEN);
}

void close() {
    if (!handle) return;
    // What lives in the context goes first, while it is still current, then the context, then its
    // window, and the video system last.
    display::Texture::unloadAll();
    render::font::dropAtlas();
    render::stop();
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(handle, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size pixelSize() {
    // Without a window the design size stands in, which makes `letterbox` change nothing.
    int width = SCREEN_W, height = SCREEN_H;
    if (handle) SDL_GL_GetDrawableSize(handle, &width, &height);
    return {width, height};
}

Matrix letterbox() {
    const Size size = pixelSize();
    // The smaller ratio fits the whole design in. A window twice as wide as the design, at equal
    // height, has scale 1 and a bar of half the design's width on each side. Rounding down puts
    // the corner on a whole pixel.
    const double scale = std::min(size.width / SCREEN_W, size.height / SCREEN_H);
    const Point corner{std::floor((size.width - SCREEN_W * scale) / 2),
                       std::floor((size.height - SCREEN_H * scale) / 2)};
    return Matrix::placing(corner, scale, scale);
}

bool pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit are not posted.
        if (event.type == SDL_QUIT) return false;
        post(event);
    }
    return true;
}

void present() {
    SDL_GL_SwapWindow(handle);
}

}  // namespace window

void input::startTextInput(const Bounds& field) {
    if (!window::handle) return;
    // SDL wants the rectangle in window points. Where 800 points are 1600 pixels the factor is
    // 0.5, applied after the letterbox.
    const double toPoints = window::pointSize().width / window::pixelSize().width;
    const Bounds area = (Matrix::placing({}, toPoints, toPoints) * window::letterbox()).apply(field);
    const SDL_Rect rect{area.xMin, area.yMin, area.width(), area.height()};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void input::stopTextInput() {
    if (window::handle) SDL_StopTextInput();
}
