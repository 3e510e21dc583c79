/*
 * Lays an overlay over the game that shows the frame rate, scene and play time, changes the time
 * scale and collects logged errors. OnEnable builds the canvas and connects the log and advert
 * events, and OnDisable undoes all three. Log messages only change counters and text; LateUpdate
 * refreshes the figures once a second and writes the whole state to the widgets each frame, so
 * handlers such as the Hide button need only set a field.
 */
#include "services/developer/test_helper.h"

#include "core/ads/ads_interop.h"
#include "core/audio/audio_controller_base.h"
#include "core/ui/canvas_constructor.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/store.h"

using namespace engine;
using Ui = CanvasConstructor;
using Helper = HiddenInformation::TestHelper;

namespace {

constexpr int kOverlayOrder = 32767;
constexpr float kLogLineHeight = 30.f;

/// Follows the finger, and then is no tap.
class Movable : public Component, public IDrag {
public:
    void OnDrag(PointerEvent& event) override {
        event.eligibleForClick = false;
        Owner()->SetPosition(Owner()->Position() + Vec3(event.delta, 0.f));
    }
};

/// A place measured in the parent's own widths and heights.
Ui::Place Beside(Vec2 corner, Vec2 size) {
    return Ui::Place::Between(corner, corner + size);
}

std::string FrameRateText(int rate) {
    constexpr int kBad = 15;
    constexpr int kGood = 50;
    const std::string text = fmt::format(" FPS: {}", rate);
    // 50 and more stays plain, 15 to 49 is orange and 14 or less is red.
    return rate >= kGood ? text : fmt::format("<color={}>{}</color>", rate < kBad ? "red" : "orange", text);
}

}  // namespace

void Helper::OnEnable() {
    // Set before the listener is added, because OnLogMessage divides by it.
    maxLogLineCount = Screen::Width() < Screen::Height() ? 55 : 110;
    BuildOverlay();
    _logListener = Log::AddListener([this](LogLevel level, std::string_view text) { OnLogMessage(level, text); });
    AdsInterop::OnFullscreenAdVisibilityChanged += {this, &TestHelper::OnAdvertVisible};
}

void Helper::OnDisable() {
    Log::RemoveListener(_logListener);
    AdsInterop::OnFullscreenAdVisibilityChanged -= {this, &TestHelper::OnAdvertVisible};
    Destroy(_canvas);
}

void Helper::BuildOverlay() {
    _canvas = Ui::CreateCanvas("TestHelper", CanvasMode::Overlay, kOverlayOrder);
    // The overlay has to outlast changes of scene, so OnDisable destroys it by hand.
    SceneManager::DontDestroyOnLoad(_canvas);
    _systemInfo = Ui::AddText(_canvas, Ui::Place::Between({0.005f, 0.5f}, {0.5f, 1.f}));
    _systemInfo->style.align = TextAlign::TopLeft;

    // Its top edge half-way down, and as large on a tall screen as on a wide one.
    const Vec2 screen = Screen::Size();
    // In pixels first, then as shares of the screen: 1920 by 1080 and 1080 by 1920 both give about
    // 125 by 65 pixels, which is 0.065 by 0.06 of the first and 0.116 by 0.034 of the second.
    const Vec2 size = Vec2(0.065f * std::max(screen.x, screen.y), 0.06f * std::min(screen.x, screen.y)) / screen;
    const auto holder = Ui::AddObject("Main", _canvas, Beside({0.01f, 0.5f - size.y}, size));
    const auto button = Ui::AddButton(holder, "Hide", {this, [this] { open_ = !open_; }});
    holder->AddComponent<Movable>();
    _buttonLabel = button->GetComponentInChildren<Text>();

    const auto track = Ui::AddImage("Scale", holder, Ui::kControlColor, Beside({1.1f, 0.f}, {3.f, 1.f}))->Owner();
    _scaleSlider = track->AddComponent<Slider>();
    // The slider counts in halves, so 6 stands for three times the normal speed.
    _scaleSlider->max = 6.f;
    _scaleSlider->wholeNumbers = true;
    _scaleSlider->fill = Ui::AddImage("Fill", track, Color::White(), {})->GetRectTransform();
    _scaleSlider->onValueChanged += {this, &TestHelper::OnScaleChanged};
    _scaleLabel = Ui::AddText(track, Beside({0.f, 1.f}, {1.f, 1.f}));

    _errorButtons = Ui::AddVertical(holder);
    // Measured in the holder's size: two buttons high, and ending just below its lower edge.
    Beside({0.f, -2.05f}, {2.f, 2.f}).ApplyTo(_errorButtons);
    _errorsLabel =
        Ui::AddButton(_errorButtons, "Errors", {this, &TestHelper::OpenErrorLog})->GetComponentInChildren<Text>();
    Ui::AddButton(_errorButtons, "Click to copy", {this, [this] { platform::Links::CopyToClipboard(errorsList); }});
}

void Helper::OnLogMessage(LogLevel level, std::string_view text) {
    if (level < LogLevel::Error) return;
    ++errorsCount;
    errorsList += fmt::format("-- {}\n\n", text);
    // Roughly the lines added by wrapping: at 55 characters to a line, a message of 130 adds 2.
    // OpenErrorLog adds these to the line breaks it counts.
    additionalLine += text.size() / maxLogLineCount;
}

void Helper::OnScaleChanged(float halves) {
    Time::SetScale(halves * 0.5f);
    // The flag is cleared by the first change, so later ones set only the scale.
    if (std::exchange(firstChange, false)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void Helper::LateUpdate() {
    // Unscaled time keeps the figures going when the slider slows or stops the game.
    if (Time::UnscaledNow() >= nextUpdateTime) UpdateStatistics();
    ShowState();
}

void Helper::UpdateStatistics() {
    nextUpdateTime = Time::UnscaledNow() + 1.f;
    // Taken from this one frame and not averaged: 0.02 seconds gives 50. A frame without length
    // gives 0 instead of a division by zero.
    lastFPS = Time::UnscaledDelta() > 0.f ? static_cast<int>(1.f / Time::UnscaledDelta()) : 0;
    const int played = static_cast<int>(Time::UnscaledNow());
    totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                  SceneManager::ActiveScene()->Name(), static_cast<int>(Time::SinceSceneLoad()),
                                  interShownCount, played / 60, played % 60, FrameRateText(lastFPS));
}

void Helper::ShowState() const {
    // While closed, the button itself shows the frame rate, and a tap on it opens the panel again.
    _buttonLabel->SetText(open_ ? "Hide" : std::to_string(lastFPS));
    _systemInfo->SetText(open_ ? totalSystemInfo : "");
    _scaleSlider->Owner()->SetActive(open_);
    // Follows a scale that the game set itself. With a notification, this write in each frame
    // would come back through OnScaleChanged as if the user had moved the slider.
    _scaleSlider->SetValueWithoutNotify(Time::Scale() * 2.f);
    _scaleLabel->SetText(fmt::format("<b>Scale x{}</b>", Time::Scale()));
    // Shown as soon as there is an error, even while the panel is closed.
    _errorButtons->SetActive(errorsCount > 0);
    _errorsLabel->SetText(fmt::format("ERRORS: {}", errorsCount));
}

// The log covers the screen, so the game beneath gets no touches; a tap on it closes it.
void Helper::OpenErrorLog() {
    // Each message ends with two breaks, so the one of 130 characters takes 2 + 2 lines, 120 units
    // high.
    const auto lines =
        static_cast<float>(static_cast<std::size_t>(std::ranges::count(errorsList, '\n')) + additionalLine);
    const float viewHeight = RectTransform::Of(_canvas)->Size().y;
    // At least as high as the canvas, so that a short log still covers it and the offset below
    // never turns negative.
    const float height = std::max(lines * kLogLineHeight, viewHeight);
    const auto content = Ui::AddRectView(_canvas, height);
    // The parent is the scrolled view, so the tap removes that as well as the page.
    const auto page = Ui::AddButton(content, "Log", [content] { Destroy(content->Parent()); });
    page->squash = 1.f;
    const auto text = page->GetComponentInChildren<Text>();
    text->style.align = TextAlign::TopLeft;
    // Messages may contain angle brackets, which have to appear as they were logged.
    text->style.rich = false;
    text->SetText(errorsList);
    // Scrolls by what does not fit, to the newest errors at the end: 3000 of log in a view of 1000
    // moves by 2000.
    RectTransform::Of(content)->SetAnchoredPosition({0.f, height - viewHeight});
}
