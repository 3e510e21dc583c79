/*
 * Turns cameras, drawables and masks into draw lists and hands them to Gpu, whole or only where
 * they changed. Compose builds the list of one camera, or of the overlays: it finds the members
 * again if the hierarchy has changed, sorts those that are seen and draws them group by group,
 * opening and closing masks on the way. ComposeScreen strings such lists into passes, which Damage
 * compares with those of the last drawing. Composing reuses the same vectors and _list, so a list
 * that Compose returns holds only until the next one.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

DrawList::Clip Whole(Vec2 pixels) {
    return {0, 0, pixels.x, pixels.y};
}

/// Templates and catalogues hold their sprites for ever, so it is the change of scene that frees the art.
void ReleaseArtBetweenScenes() {
    SceneManager::sceneLoaded += [](Scene&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single) Texture::ReleaseBaked();
    };
}

}  // namespace

ENGINE_ON_LOAD(AfterFirstScene, ReleaseArtBetweenScenes);

ScenePainter& ScenePainter::Shared() {
    static ScenePainter painter;
    return painter;
}

void ScenePainter::PaintScreen(const RenderTexture* target) {
    ComposeScreen();
    const std::span<const Pass> passes = std::span(_passes).first(_passCount);
    // Drawn plainly, every layer whole, and what is kept is left as it was for the next drawing.
    if (Gpu::leaveOutNothing) return Gpu::DrawLayers(Layers(), target);
    if (std::ranges::none_of(passes, &Pass::keepsStill)) {
        // A camera that keeps what is still may come back later; it then starts from a new
        // picture.
        _keptScreen.reset();
        return Gpu::DrawLayers(Layers(), target);
    }
    // Kept at the window's size, with the view where the window has it, the rasteriser takes every pixel as it would
    // drawing into the target.
    const Vec2 size = Screen::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // The kept picture and its damage are both left alone here, so they still match each other at
    // the next drawing of the window's size.
    if (target && (target->Width() != width || target->Height() != height)) return Gpu::DrawLayers(Layers(), target);
    if (!_keptScreen) _keptScreen = std::make_unique<KeptScreen>();
    KeptScreen& kept = *_keptScreen;
    if (!kept.picture || kept.picture->Width() != width || kept.picture->Height() != height) {
        kept.picture = std::make_unique<RenderTexture>(width, height);
        // The new picture holds none of the old pixels, so the comparison must start afresh too.
        kept.damage.Forget();
    }
    kept.damage.Begin(width, height);
    for (const Pass& pass : passes) kept.damage.Add(pass.list, pass.viewport, pass.clear, pass.frame.Min());
    const std::vector<DrawList::Clip> changed = kept.damage.Changed();
    if (!changed.empty())
        kept.tiles.Draw(kept.damage, Layers(), changed, kept.picture.get());
    else if (!kept.damage.KeptOrder())
        // Batches that came or went where nothing shows renumber what the pictures of what holds still are made of.
        kept.tiles.Renumbered(kept.damage);
    // Copied even when nothing changed, since the target may not hold the last picture.
    Gpu::Copy(*kept.picture, target, Rect::FromMinMax({}, size));
}

void ScenePainter::PaintScreenWhole(const RenderTexture* target) {
    ComposeScreen();
    Gpu::DrawLayers(Layers(), target);
}

// The layers point at the lists inside _passes, so they hold only until the screen is composed or
// Layers is called again.
std::span<const Gpu::Layer> ScenePainter::Layers() {
    _layers.clear();
    for (const Pass& pass : std::span(_passes).first(_passCount))
        _layers.push_back({&pass.list, pass.viewport, pass.clear, pass.frame});
    return _layers;
}

std::vector<DrawList::Clip> ScenePainter::PaintWindow(bool intoWindow, bool showAll, const RenderTexture* window) {
    ComposeScreen();
    const Vec2 size = Screen::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // A picture exists just when drawing doesn't go straight into the window, so the first test
    // catches a switch between the two ways, and the first call that needs a picture. The second
    // catches a window whose size has changed.
    if (intoWindow == (_windowPicture != nullptr) ||
        (_windowPicture && (_windowPicture->Width() != width || _windowPicture->Height() != height))) {
        _windowPicture = intoWindow ? nullptr : std::make_unique<RenderTexture>(width, height);
        _damage.Forget();
    }
    _damage.Begin(width, height);
    for (const Pass& pass : std::span(_passes).first(_passCount))
        _damage.Add(pass.list, pass.viewport, pass.clear, pass.frame.Min());
    std::vector<DrawList::Clip> changed = _damage.Changed();
    // The next frame is compared with this one only, so the kept squares learn now what batches came or went here.
    if (changed.empty() && !_damage.KeptOrder()) _keptTiles.Renumbered(_damage);
    if (changed.empty() && !showAll) return changed;
    if (!changed.empty() && intoWindow) {
        // When Draw returns true, the whole window is reported as changed, however small the
        // damage was.
        if (_keptTiles.Draw(_damage, Layers(), changed, window)) changed = {Whole(size)};
    } else if (!changed.empty()) {
        Gpu::DrawLayers(Layers(), _windowPicture.get(), changed);
    }
    if (_windowPicture && window)
        Gpu::Copy(*_windowPicture, window, Rect::FromMinMax({}, size));
    else if (_windowPicture)
        Gpu::Present(*_windowPicture, Whole(size));
    // With showAll and no change, a kept picture has been presented again above; straight into the
    // window nothing is drawn, and the back buffer has to hold the last frame still.
    if (showAll) changed = {Whole(size)};
    return changed;
}

void ScenePainter::ComposeScreen() {
    // Only the count goes back, so the passes and their lists are used again from frame to frame.
    _passCount = 0;
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    // Cameras of equal depth keep the order in which Camera::All gives them.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    const Rect view = Screen::View();
    // Where the view doesn't fill the window, an empty list with a clear colour paints the bars
    // around it, before anything else.
    if (view.Size() != Screen::WindowSize())
        NextPass(Whole(Screen::WindowSize()), Screen::BarColor(), Rect::FromMinMax({}, Screen::WindowSize()))
            .list.Begin({}, Affine{});
    // If the lowest camera doesn't clear, black goes beneath it, or old pixels would show through.
    if (cameras.empty() || !cameras.front()->clears)
        NextPass(Whole(view.Size()), Color::Black(), view).list.Begin({}, Affine{});
    for (const Ref<Camera>& camera : cameras) {
        Compose(camera.Get());
        Pass& pass =
            NextPass(Whole(camera->PixelSize()),
                     camera->clears ? std::optional(camera->backgroundColor.WithAlpha(1)) : std::nullopt, view);
        // The swap hands the list over without copying it; _list gets the pass's old one, which
        // the next Compose begins anew.
        std::swap(_list, pass.list);
        // Set after NextPass, which resets it. A camera that doesn't clear isn't counted, whatever
        // it asks for.
        pass.keepsStill = camera->clears && camera->keepsStill;
    }
    if (!Compose(nullptr).Batches().empty()) std::swap(_list, NextPass(Whole(view.Size()), std::nullopt, view).list);
}

// The pass still has its old list, so the caller must begin that or swap in another. The reference
// holds until the next call, which may move the passes.
ScenePainter::Pass& ScenePainter::NextPass(const DrawList::Clip& viewport, const std::optional<Color>& clear,
                                           const Rect& frame) {
    if (_passCount == _passes.size()) _passes.emplace_back();
    Pass& pass = _passes[_passCount++];
    pass.viewport = viewport;
    pass.clear = clear;
    pass.frame = frame;
    pass.keepsStill = false;
    return pass;
}

std::vector<SeenSprite> ScenePainter::SeeScreen() {
    std::vector<SeenSprite> seen;
    // While this is set, Draw notes each member it draws. It points at a local, so it must be null
    // again before the return.
    _seen = &seen;
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    for (const Ref<Camera>& camera : cameras) {
        _seenView = camera->WorldToPixels();
        Compose(camera.Get());
    }
    // Overlays are composed without a camera's transform, so their view is the identity.
    _seenView = Affine{};
    Compose(nullptr);
    _seen = nullptr;
    return seen;
}

void ScenePainter::Paint(const Camera& camera, const RenderTexture* target) {
    // Only a photograph can be transparent.
    const Color background = camera.target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1);
    // A camera on the screen draws into the view, whether that is in the window or in a picture of it.
    const std::optional<Rect> frame = camera.target ? std::nullopt : std::optional(Screen::View());
    Compose(&camera);
    // Drawn apart from the window's picture, whose kept parts and damage follow the masks as they close.
    if (!Gpu::leaveOutNothing) _list.LeaveOutUnreadStencil();
    Gpu::Draw(_list, target, Whole(camera.PixelSize()), camera.clears ? std::optional(background) : std::nullopt,
              frame);
}

const DrawList& ScenePainter::Compose(const Camera* camera) {
    FindMembers();
    _places.clear();
    for (int i = 0; i < std::ssize(_members); ++i) {
        const Member& member = _members[i];
        // Checked at each composing, as the members are found again only when the hierarchy
        // version moves.
        if (!member.sortable->IsActiveAndEnabled()) continue;
        if (const Drawable* drawable = member.drawable) {
            // Overlays go only into the list without a camera, and other drawables only into a
            // camera's. A sorting group has no drawable and is placed in both.
            const bool seen = drawable->IsOverlay() ? !camera : camera && drawable->SeenBy(*camera);
            if (!seen) continue;
        }
        // Compared field by field: the group first, so that its members lie side by side for
        // DrawGroup, then layer, order and depth. Z is negated to draw the greater one first,
        // behind the rest: 5 gives -5, which comes before the -1 of 1. The index settles ties by
        // scene order.
        _places.push_back({EnabledGroup(member.group), member.sortable->sortingLayer, member.sortable->sortingOrder,
                           -member.object->LocalToWorld().origin.z, i});
    }
    std::sort(_places.begin(), _places.end());

    _list.Begin(Whole(camera ? camera->PixelSize() : Screen::Size()), camera ? camera->WorldToPixels() : Affine{});
    DrawGroup(kNoGroup);
    // Closes the mask that the last member may have left open, so the next list starts without
    // one.
    SetMasks(nullptr);
    return _list;
}

void ScenePainter::FindMembers() {
    // The members hold plain pointers, so they may be used only while the version stays the same.
    if (_hierarchyVersion == SceneObject::HierarchyVersion()) return;
    _hierarchyVersion = SceneObject::HierarchyVersion();
    _members.clear();
    _masks.clear();
    for (const auto& scene : SceneManager::AllScenes())
        for (const auto& root : scene->RootList()) FindMembers(*root, kNoGroup);
}

void ScenePainter::FindMembers(SceneObject& object, int group) {
    // An inactive object takes everything below it out as well.
    if (!object.IsActiveSelf()) return;
    if (const Ref<SortingGroup> own = object.GetComponent<SortingGroup>()) {
        // The group itself is a member of the outer group, and its index becomes the group of what
        // follows: if it lands at index 4, the renderers on this object and below get 4. It must
        // therefore be listed before them.
        _members.push_back({own.Get(), &object, nullptr, nullptr, group});
        group = static_cast<int>(_members.size()) - 1;
    }
    for (const auto& component : object.ComponentList()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable) continue;
        // A mask is a Drawable too, so it is taken out here, before it could be listed as a
        // picture.
        if (auto* mask = dynamic_cast<SpriteMask*>(drawable)) {
            _masks.push_back({mask, group});
            continue;
        }
        auto* renderer = dynamic_cast<Renderer*>(drawable);
        // Only renderers obey sorting groups; other drawables sort at the outermost level.
        _members.push_back({drawable, &object, drawable, renderer, renderer ? group : kNoGroup});
    }
    for (const auto& child : object.ChildList()) FindMembers(*child, group);
}

// Climbs past groups that are switched off, so their members sort in the nearest enabled one, or
// outside all groups. The climb ends because a group is listed before what it holds.
int ScenePainter::EnabledGroup(int group) const {
    while (group != kNoGroup && !_members[group].sortable->IsActiveAndEnabled()) group = _members[group].group;
    return group;
}

// With kNoGroup as `outer` this is true for every group, so a mask outside all groups can reach
// into them.
bool ScenePainter::IsWithin(int group, int outer) const {
    while (group != outer && group != kNoGroup) group = _members[group].group;
    return group == outer;
}

// A nested group is drawn whole at its own place, so nothing from outside comes between its
// members. The search relies on _places being sorted by group first.
void ScenePainter::DrawGroup(int group) {
    for (const Place& place : std::ranges::equal_range(_places, group, {}, &Place::group)) {
        if (_members[place.member].drawable)
            Draw(_members[place.member]);
        else
            DrawGroup(place.member);
    }
}

void ScenePainter::Draw(const Member& member) {
    // Comes before the transform and material, because drawing the masks sets both.
    SetMasks(&member);
    _list.SetTransform(member.object->LocalToWorld());
    _list.SetMaterial(member.renderer ? member.renderer->material.get() : nullptr);
    Guarded(member.drawable, "drawing", [&] { member.drawable->Draw(_list); });
    if (_seen) Note(member);
}

void ScenePainter::Note(const Member& member) {
    const auto* picture = dynamic_cast<const SpriteRenderer*>(member.renderer);
    // Anything but a sprite renderer reports its own sprites through See.
    if (!picture) {
        member.drawable->See([this](const SpritePtr& sprite, Vec2 origin, float across, float alpha) {
            const Vec2 pivot = _seenView.Point(origin);
            const float scale = glm::length(_seenView.Point(origin + Vec2(across, 0.f)) - pivot);
            if (scale > 0 && alpha > 0) _seen->push_back({sprite, pivot, scale, alpha});
        });
        return;
    }
    if (!picture->sprite) return;
    const Affine& place = member.object->LocalToWorld();
    const Vec2 pivot = _seenView.Point(Vec2(place.origin));
    // The length on the screen of one unit along the object's x axis: at 100 pixels a unit, an
    // object scaled by 2 gives 200.
    const float scale = glm::length(_seenView.Point(Vec2(place.origin) + Vec2(place.x)) - pivot);
    const Color tint = picture->material ? picture->material->color : Color{1, 1, 1, 1};
    const float alpha = picture->color.a * tint.a * (picture->material ? picture->material->alpha : 1.f);
    // A sprite squeezed to no width or fully transparent isn't noted.
    if (scale > 0 && alpha > 0) _seen->push_back({picture->sprite, pivot, scale, alpha});
}

// Neighbours under the same masks share one pass over the stencil.
void ScenePainter::SetMasks(const Member* member) {
    const MaskInteraction interaction =
        member && member->renderer ? member->renderer->maskInteraction : MaskInteraction::None;
    const bool masking = interaction != MaskInteraction::None, inside = interaction == MaskInteraction::Inside;
    if (!masking && !_isMasking) return;

    _wantedMasks.clear();
    if (masking) {
        // A mask counts if it is on, reaches the member's order, and its nearest enabled group
        // contains the member, so a mask within a group leaves things outside it alone.
        for (const auto& [mask, group] : _masks)
            if (mask->IsActiveAndEnabled() && mask->Reaches(member->sortable->sortingOrder) &&
                IsWithin(member->group, EnabledGroup(group)))
                _wantedMasks.push_back(mask);
    }
    // Both the same masks and the same side are needed to go on; Inside after Outside opens them
    // anew.
    if (masking == _isMasking && inside == _showsInside && _wantedMasks == _openMasks) return;

    if (_isMasking) _list.PopMask();
    _isMasking = masking;
    _showsInside = inside;
    _openMasks = _wantedMasks;
    if (!masking) return;
    _list.SetMaterial(nullptr);
    // Runs even when no mask was found, so a masked member isn't drawn as if it were plain.
    _list.BeginMask();
    for (SpriteMask* mask : _openMasks) {
        _list.SetTransform(mask->Owner()->LocalToWorld());
        mask->Draw(_list);
    }
    _list.EndMask(inside);
}

}  // namespace engine
