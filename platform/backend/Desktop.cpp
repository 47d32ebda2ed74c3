/*
 * Runs the game in a desktop window, one turn for each call of frame(). In the foreground a turn
 * waits for its deadline, hands over the input, advances the Director and presents its picture; in
 * the background it sleeps until an event or a due piece of work. The constructor plugs sound and
 * text input into the shared engine device, and the destructor unplugs them.
 */
#include "backend/Desktop.h"

#include <stdexcept>
#include <thread>

#include <SDL_image.h>

#include "backend/FramePacer.h"
#include "backend/Headless.h"
#include "backend/Sdl.h"
#include "backend/SdlAudio.h"
#include "backend/SdlInput.h"
#include "backend/SdlRenderer.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"

namespace backend {
namespace {

using namespace engine;

WindowHandle openWindow(const Desktop::Options& options) {
    // The driver is null until SDL's video has started, so Parts starts it before calling this.
    if (!SDL_GetCurrentVideoDriver()) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // A touch would otherwise arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Hidden until the constructor has built the renderer too.
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window.get(), options.width / 2, options.height / 2);
    if (!options.icon.empty()) {
        const SurfaceHandle icon(IMG_Load((device().assetDirectory + options.icon).c_str()));
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    return window;
}

}  // namespace

struct Desktop::Parts {
    explicit Parts(const Options& options) : window(openWindow(options)), renderer(*window) {}

    void show() {
        renderer.render(Director::get().picture());
        renderer.present();
    }

    void runFrame() {
        Director& director = Director::get();
        const std::chrono::duration<double> interval(director.frameInterval());
        std::this_thread::sleep_until(pacer.nextDeadline(
            FramePacer::Clock::now(), std::chrono::duration_cast<FramePacer::Clock::duration>(interval)));
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            input.handle(event);
        }
        // An event handled just above may have changed this since frame() chose this path.
        if (director.isInBackground()) {
            // The picture that stays up shows what the game made of going there, such as its pause layer.
            director.redraw();
        } else {
            // Late frames are made up for or dropped, never stretched, so animations keep step with the rules.
            director.frame(static_cast<float>(interval.count()));
        }
        show();
        // Comes after presenting, so that loading does not hold up this picture.
        device().audio->preloadNext();
    }

    // The game sleeps, but for a turn now and then when it has work, as to write what the disk did not take before.
    void waitInBackground() {
        constexpr int kTurnMs = 2000;
        SDL_Event event;
        const bool hasWork = Director::get().hasWorkInBackground();
        // Zero means that no event came. With work waiting that is the two seconds running out,
        // and the work gets its turn; without work the wait has no limit.
        if ((hasWork ? SDL_WaitEventTimeout(&event, kTurnMs) : SDL_WaitEvent(&event)) == 0) {
            if (hasWork) {
                Director::get().tickInBackground();
            }
            return;
        }
        input.handle(event);
        // The window needs its picture again, but the game must not advance, so this shows it
        // without running a frame.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            show();
        }
    }

    // The field's place tells an input method where to put its candidates.
    void setTextInput(const std::optional<Rect>& field) const {
        if (!field) {
            SDL_StopTextInput();
            return;
        }
        // The engine's y grows upwards and the window's downwards: a field at y 100 and 40 high
        // has its top at 140.
        const SDL_Point topLeft = renderer.windowPoint({field->x, field->y + field->height});
        const SDL_Point bottomRight = renderer.windowPoint({field->x + field->width, field->y});
        const SDL_Rect box{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        SDL_SetTextInputRect(&box);
        SDL_StartTextInput();
    }

    // Members are built in this order and destroyed in reverse, so video outlives the window, and
    // the window its renderer.
    Subsystem video{SDL_INIT_VIDEO};
    WindowHandle window;
    SdlRenderer renderer;
    SdlInput input;
    FramePacer pacer;
};

Desktop::Desktop(const Options& options) {
    // The device comes first, because opening the window reads its asset directory for the icon;
    // the drivers must be chosen before Parts starts the video.
    installHeadlessDevice(options.assetDirectory, options.writableDirectory);
    chooseVideoDrivers();
    parts_ = std::make_unique<Parts>(options);
    SDL_ShowWindow(parts_->window.get());
    // SDL may begin with text input on; here it waits until a field asks for it.
    SDL_StopTextInput();

    device().language = options.language;
    device().audio = openAudio();
    device().setTextInput = [this](std::optional<Rect> field) { parts_->setTextInput(field); };
}

Desktop::~Desktop() {
    // The scenes go while the window, the sound and the text input still stand, as parts_ is
    // released only after this body.
    Director::get().shutDown();
    device().audio = std::make_unique<Audio>();
    // The earlier function holds this object's address and must not outlive it in the device.
    device().setTextInput = [](std::optional<Rect>) {};
}

bool Desktop::frame() {
    if (Director::get().isInBackground()) {
        parts_->waitInBackground();
    } else {
        parts_->runFrame();
    }
    // Asked after the turn, so an end reached during it is reported at once.
    return !Director::get().hasEnded();
}

}  // namespace backend
