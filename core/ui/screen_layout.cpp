/*
 * Fits cameras and objects to the actual screen. SmartAspectRatio resizes an orthographic camera
 * once from a table of shapes, and OrientationMonitor polls for turns while it has subscribers.
 * Alignment describes each axis by a Ruler, which CalculatePosition uses to turn offsets into
 * world positions and CalculateOffsetForPosition uses the other way round.
 */
#include "core/ui/screen_layout.h"

#include <cmath>
#include <optional>

#include "core/runtime/get_screen.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "platform/display.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::SmartAspectRatio);
ENGINE_COMPONENT(WEQ::OrientationMonitor);
ENGINE_COMPONENT(WEQ::Alignment);

namespace WEQ {
namespace {

/// Where an offset of 0 lies along one axis, and how long an offset of 1 is.
struct Ruler {
    float zero;
    float unit = 1.f;
};

/// The two alignments are numbered alike, with `firstEdge` for the left or the top.
template <class Align>
std::optional<Ruler> RulerFor(Align align, float firstEdge, float center, float secondEdge) {
    if (align == Align::none) return std::nullopt;
    if (align == Align::center) return Ruler{center};
    // The unit is half the view: with a centre of 0 and edges at -8 and 8, an offset of 0.5 lands
    // at 4. It is positive, so a positive offset leads right or up.
    if (align == Align::centerRelative) return Ruler{center, std::abs(firstEdge - center)};
    // Relies on the order of the enumerators: of the two values left, only the first edge is
    // numbered below `center`.
    return Ruler{align < Align::center ? firstEdge : secondEdge};
}

std::array<std::optional<Ruler>, 2> Rulers(Ref<Camera> camera, Alignment::hAlignment horizontal,
                                           Alignment::vAlignment vertical) {
    // Without a camera neither axis has a ruler, so positions stay as they are and offsets come
    // out as 0.
    if (!camera) return {};
    const Vec3 center = camera->Owner()->Position(), min = GetScreen::MinWorld(camera),
               max = GetScreen::MaxWorld(camera);
    // World y grows upwards, so the top edge is the maximum and is passed first.
    return {RulerFor(horizontal, min.x, center.x, max.x), RulerFor(vertical, max.y, center.y, min.y)};
}

}  // namespace

void SmartAspectRatio::Aspect::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("type", type);
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // The divisor blends the two aspects. For size 5, a design of 16:9 and a screen of 4:3, a
    // fraction of 0 gives 5, 1 gives about 5.71, and 2 gives about 6.67, which keeps the designed
    // width of about 17.8.
    return size * defaultAspect / ((defaultAspect - aspect) * (1.f - fraction / 2.f) + aspect);
}

void SmartAspectRatio::Describe(Fields& fields) {
    fields.Optional("defaultAspectX", defaultAspectX);
    fields.Optional("defaultAspectY", defaultAspectY);
    fields.Optional("aspects", aspects);
}

void SmartAspectRatio::Awake() {
    const bool isLandscape = Screen::Width() > Screen::Height();
    const Vec2 designed(defaultAspectX, defaultAspectY);
    // In portrait the fractions are turned over, so a scene designed at 9 by 16 also gives about
    // 1.78 and the same table serves both.
    const float defaultAspect = isLandscape ? designed.x / designed.y : designed.y / designed.x;
    const float ratio = isLandscape ? Screen::Aspect() : 1.f / Screen::Aspect();
    if (Approximately(ratio, defaultAspect)) return;

    const int hundredths = RoundToInt(ratio * 100.f);
    // Compares whole hundredths. A 2:1 screen gives 200, passes over 13:6 (216) and 37:18 (205),
    // and takes 18:9 (200). An entry with `y` of 0 matches any screen, and is tested first to
    // avoid dividing by zero.
    const auto entry =
        std::ranges::find_if(aspects, [&](const Aspect& a) { return a.y == 0 || a.x * 100 / a.y <= hundredths; });
    if (entry != aspects.end() && entry->type != 0.f) {
        Camera& camera = *GetComponent<Camera>();
        camera.orthographicSize = SizeForAspect(camera.orthographicSize, camera.Aspect(), entry->type, defaultAspect);
    }
    DestroyComponent(this);
}

void OrientationMonitor::Subscriptions::operator+=(Callback handler) const {
    // A game held to one orientation cannot turn, so the handler is dropped and no agent is
    // needed.
    if (!platform::Orientation::mayTurnToLandscape || !platform::Orientation::mayTurnToPortrait) return;
    CheckAgent();
    agent->SetEnabled(true);
    changed += std::move(handler);
}

void OrientationMonitor::Subscriptions::operator-=(const Callback& handler) const {
    changed -= handler;
    // With no handlers left there is nothing to poll for; the next subscription enables the agent
    // again.
    if (!changed && agent) agent->SetEnabled(false);
}

// Gives the orientation noted by Awake or by the last turn that Update saw, while
// CheckLandscapeOrientation asks the platform afresh.
bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return platform::Orientation::IsLandscape();
}

void OrientationMonitor::Awake() {
    AgentObject::Awake();
    landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
    if (!changed || landscape == CheckLandscapeOrientation()) return;
    // Flipped before the event, so that a handler which calls IsLandscape gets the new
    // orientation.
    landscape = !landscape;
    changed.Invoke();
}

Vec3 Alignment::CalculatePosition(Ref<Camera> mainCamera, hAlignment horizontal, vAlignment vertical, Vec3 position,
                                  float xOffset, float yOffset) {
    const auto [x, y] = Rulers(mainCamera, horizontal, vertical);
    // An axis without a ruler keeps its coordinate, and z is kept in any case.
    return {x ? x->zero + x->unit * xOffset : position.x, y ? y->zero + y->unit * yOffset : position.y, position.z};
}

Vec2 Alignment::CalculateOffsetForPosition(Ref<Camera> mainCamera, hAlignment horizontal, vAlignment vertical,
                                           Vec3 position) {
    const auto measure = [](const std::optional<Ruler>& ruler, float at) {
        // The inverse of CalculatePosition: with a zero of 0 and a unit of 8, position 4 measures
        // 0.5. A unit of 0 has no inverse and yields 0.
        return ruler && ruler->unit != 0.f ? (at - ruler->zero) / ruler->unit : 0.f;
    };
    const auto [x, y] = Rulers(mainCamera, horizontal, vertical);
    return {measure(x, position.x), measure(y, position.y)};
}

void Alignment::Describe(Fields& fields) {
    fields.Optional("awakeApply", awakeApply);
    fields.Optional("relative", relative);
    fields.Optional("vAlign", vAlign);
    fields.Optional("hAlign", hAlign);
    fields.Optional("xOffset", xOffset);
    fields.Optional("yOffset", yOffset);
    fields.Method("SetAlignment", this, &Alignment::SetAlignment);
}

void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    // The counterpart of the test in Awake, so that only one of the two aligns the object.
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    // `relative` overrides both alignments, even where they are `none`.
    Owner()->SetPosition(CalculatePosition(GetScreen::FindCamera(), relative ? hAlignment::centerRelative : hAlign,
                                           relative ? vAlignment::centerRelative : vAlign, Owner()->Position(), xOffset,
                                           yOffset));
}

void Alignment::GetRelativePosition() {
    const Vec2 offset = CalculateOffsetForPosition(GetScreen::FindCamera(), hAlign, vAlign, Owner()->Position());
    xOffset = offset.x;
    yOffset = offset.y;
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

void RectTransformUtils::CenterPivot(Ref<RectTransform> rt) {
    const Vec2 center(0.5f);
    // Changing the pivot alone would move the rectangle. From a pivot of (0, 0), a size of 100 by
    // 40 at scale 1 needs a shift of (50, 20).
    const Vec2 shift = MultiplyV2({center - rt->Pivot(), rt->SizeDelta(), Vec2(rt->Owner()->LocalScale())});
    rt->SetPivot(center);
    rt->SetAnchoredPosition(rt->AnchoredPosition() + shift);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
    // Starts from one, so an empty list yields (1, 1).
    Vec2 product(1.f);
    for (const Vec2& item : items) product *= item;
    return product;
}

}  // namespace WEQ
