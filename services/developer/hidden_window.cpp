/*
 * Builds the menu's page from top to bottom as a coroutine that waits a frame between steps. The
 * information and tool steps take the height they start at and return how much they used, and the
 * sum sizes the scrolled content. Extensions are gathered once, sorted, and then called by type:
 * texts and tools within those two steps, whole blocks after them, and the closing ones in
 * CloseWindow before the scene returns. All of them go through Call, so one that fails does not
 * stop the rest.
 */
#include "services/developer/hidden_window.h"

#include "core/runtime/agent.h"
#include "core/runtime/debug.h"
#include "core/store/const_settings.h"
#include "core/ui/canvas_constructor.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/system_info.h"
#include "services/developer/test_helper.h"
#include "services/store/in_app_review.h"

using namespace engine;
using Ui = CanvasConstructor;
using Window = HiddenInformation::HiddenWindow;

namespace {

constexpr float kScrollbarWidth = 25.f;
constexpr float kTextLineHeight = 30.f;
constexpr float kRowHeight = 70.f;

Ref<Slider> AddScrollbar(Ref<SceneObject> view) {
    const auto bar = Ui::AddImage("Scroll", view, {1.f, 1.f, 1.f, 0.7f},
                                  {{1.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {kScrollbarWidth, 0.f}, {1.f, 0.5f}});
    const auto handle = Ui::AddImage("Handle", bar->Owner(), {0.63f, 1.f, 0.63f},
                                     {{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, kRowHeight}});
    const auto slider = bar->Owner()->AddComponent<Slider>();
    slider->vertical = true;
    slider->handle = handle->GetRectTransform();
    return slider;
}

void SwitchTestHelper(bool on) {
    const auto helper = ServiceContainer::gameObject()->GetComponent<HiddenInformation::TestHelper>();
    // Turning it on twice must not add a second helper to the container.
    if (on && !helper) ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    if (!on) DestroyComponent(helper);
}

}  // namespace

void Window::Open(std::string backToSceneName, Ref<SceneObject> canvas) {
    const auto window = Ui("HiddenMenu", canvas).baseObject->AddComponent<HiddenWindow>();
    window->backToSceneName = std::move(backToSceneName);
    // Turns screen pixels into canvas units: on a canvas 1000 high over a screen of 2000 pixels, a
    // safe area that starts at 100 gives 50.
    window->safeAreaTopOffset = RectTransform::Of(canvas)->Size().y * Screen::SafeArea().y / Screen::Size().y;
    window->StartRoutine(window->Build());
}

Routine Window::Build() {
    float height = safeAreaTopOffset + 5.f;
    CreateMainContainer();
    co_await NextFrame();
    FindExtensions();
    SetProgress(0.4f, height);
    co_await NextFrame();
    // The right side is worked out first, so AddInformation still gets the old height: from 5, a
    // text of 120 makes it 125, which is where the tools begin.
    SetProgress(0.5f, height += AddInformation(height));
    co_await NextFrame();
    SetProgress(0.7f, height += AddToolLines(height));
    co_await NextFrame();
    // The blocks share one page, and the height found in it after the last of them becomes that of
    // the whole content.
    Extension::Page page{"", mainContentTran, height};
    for (const Extension& block : ExtensionsOf(HiddenMenuExtension::GUIBlock)) Call(block, page);
    SetProgress(1.f, page.height);
    // The parent is the grey overlay, so the bar and its cover go together.
    Destroy(loadProgressRect->Parent());
}

void Window::CreateMainContainer() {
    Owner()->AddComponent<Image>()->SetColor({0.f, 0.208f, 0.208f});
    mainContentTran = Ui::AddRectView(Owner(), 1000.f);
    // SetProgress makes the content narrower by the scrollbar's width. Moving it left by half of
    // that puts the whole gap on the right, under the bar.
    RectTransform::Of(mainContentTran)->SetAnchoredPosition({-kScrollbarWidth / 2.f, 0.f});

    const Ref<SceneObject> view = mainContentTran->Parent();
    const Rect safe = Screen::SafeArea();
    Ui::Place::Between({safe.x / Screen::Size().x, 0.f}, {safe.Max().x / Screen::Size().x, 1.f}).ApplyTo(view);
    view->GetComponent<ScrollView>()->scrollbar = AddScrollbar(view);

    const auto overlay = Ui::AddImage("Loading", Owner(), {0.6f, 0.6f, 0.6f, 0.7f}, {})->Owner();
    loadProgressRect = Ui::AddImage("Progress", overlay, {0.3f, 1.f, 0.3f},
                                    {{0.1f, 0.5f}, {0.1f, 0.5f}, {0.f, 0.f}, {0.f, kRowHeight}})
                           ->Owner();
}

void Window::SetProgress(float share, float contentHeight) {
    // The bar's left end is anchored at 0.1, so a share of 0.4 fills from one tenth to four tenths
    // of the width, and 1 reaches the right edge.
    RectTransform::Of(loadProgressRect)->SetAnchorMax({share, 0.5f});
    RectTransform::Of(mainContentTran)->SetSizeDelta({-kScrollbarWidth, contentHeight});
}

void Window::FindExtensions() {
    extensions = Extension::All();
    // Highest priority first. The sort is stable, so equal ones keep the order All gave them, and
    // ExtensionsOf keeps this order when it picks out one type.
    std::stable_sort(extensions.begin(), extensions.end(),
                     [](const Extension& a, const Extension& b) { return a.priority > b.priority; });
}

std::vector<Window::Extension> Window::ExtensionsOf(HiddenMenuExtension type) const {
    std::vector<Extension> ofType = extensions;
    std::erase_if(ofType, [type](const Extension& extension) { return extension.type != type; });
    return ofType;
}

bool Window::Call(const Extension& extension, Extension::Page& page) {
    const std::string failure =
        "Hidden menu attach " + EnumName(extension.type) + " extension failed. Target: " + extension.name;
    return CatchedException::Guard(failure, [&] { extension.method(page); });
}

float Window::AddInformation(float top) {
    const platform::SystemInfo system = platform::SystemInfo::Read();
    Extension::Page page;
    page.text = fmt::format("{}: <b>{}</b>\nVexo: <b>{}</b> Prototype: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                            Application::identifier, Application::version, Application::version, ConstSettings::version,
                            system.processorCount, system.processorMegahertz, system.operatingSystem,
                            system.memoryMegabytes, system.graphicsMegabytes);
    for (const Extension& information : ExtensionsOf(HiddenMenuExtension::BuildInfo)) Call(information, page);
    // A last line break would count as one more, empty line below.
    if (page.text.ends_with('\n')) page.text.pop_back();

    // Three lines of its own and one from an extension leave three breaks, so four lines and a
    // height of 120.
    const float height = kTextLineHeight * static_cast<float>(1 + std::ranges::count(page.text, '\n'));
    const auto text = Ui::AddText(page.text, mainContentTran, height, top);
    text->style.align = TextAlign::Top;
    text->style.maxSize = kTextLineHeight;
    text->SetColor(Color::White());
    text->outline = 1.f;
    text->outlineColor = Color::Black();
    return height;
}

float Window::AddToolLines(float top) {
    const int toolsInARow = Screen::Height() < Screen::Width() ? 7 : 4;
    const auto column = Ui::AddVertical(mainContentTran);
    AddOwnTools(Ui::AddHorizontal(column));
    int lines = 1;

    Extension::Page page;
    int tools = 0;
    for (const Extension& tool : ExtensionsOf(HiddenMenuExtension::Utility)) {
        // Opens a row before the first tool and after each full one: nine tools at four to a row
        // take three rows. A tool that fails still uses up its place.
        if (tools++ % toolsInARow == 0) {
            page.parent = Ui::AddHorizontal(column);
            ++lines;
        }
        Call(tool, page);
    }

    onCreateGUI(column);
    // Reckons one row for each handler; one that adds two would make the column too short for its
    // contents.
    lines += onCreateGUI.Count();
    page.parent = column;
    // A line that failed gets no height.
    for (const Extension& line : ExtensionsOf(HiddenMenuExtension::GUILine)) lines += Call(line, page) ? 1 : 0;

    const float height = kRowHeight * static_cast<float>(lines);
    // Placed last, because its height is known only once the rows are counted.
    Ui::Place::Line(height, top).ApplyTo(column);
    return height;
}

void Window::AddOwnTools(Ref<SceneObject> row) {
    Ui::AddButton(row, "Rate app", [] { InAppReview::Launch(); });
    // The helper sits on the service container and not on this window, so it may already be there
    // from an earlier visit.
    Ui::AddToggle(row, "Test Helper", ServiceContainer::gameObject()->GetComponent<TestHelper>() != nullptr,
                  &SwitchTestHelper);
    Ui::AddButton(row, "Clear data", &Prefs::DeleteAll);
    Ui::AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

void Window::CloseWindow() {
    // Set before the extensions run, so a second tap on Close cannot run them or ReturnTo again.
    if (std::exchange(_isClosing, true)) return;
    Extension::Page page;
    for (const Extension& closing : ExtensionsOf(HiddenMenuExtension::OnClosed)) Call(closing, page);
    ReturnTo(backToSceneName);
}
