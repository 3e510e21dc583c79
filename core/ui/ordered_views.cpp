/*
 * Keeps a linked list of views with the highest order at `_top`, and tells the views whether they
 * are in front. AddView and RemoveView edit the list and call Refresh when its top changes;
 * Refresh walks down, showing the nodes that share the top's order and hiding the rest. An advert
 * only flips `global_visible`, so the list survives it unchanged. Callbacks may add or remove
 * views while the walk is under way, so deleted nodes are marked and passed over.
 */
#include "core/ui/ordered_views.h"

#include <fmt/format.h>

#include "core/ads/ads_interop.h"
#include "engine/assets/fields.h"

using namespace engine;
using ViewNode = OrderedViewsManager::ViewNode;

ENGINE_COMPONENT(OrderedGameObject);
ENGINE_COMPONENT(OrderedViewsManager::OrderedViewsComponent);

bool ViewNode::IsLost() const {
    if (_view) return false;
    Log::Warning(
        fmt::format("Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was "
                    "called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle.",
                    order));
    return true;
}

bool ViewNode::TryVisibilityChange(bool isVisible, bool force) {
    if (IsLost()) return false;
    if (!force && isVisible == visible) return true;
    // Noted before the call, so that a Refresh started from inside the callback does not tell the
    // view the same thing again.
    visible = isVisible;
    return CatchedException::Guard("Ordered View", [&] { _view->OnVisibilityChanged(isVisible); });
}

// A null `above` makes `below` the top and clears its link up; a null `below` ends the list.
void ViewNode::Link(const Ptr& above, const Ptr& below) {
    (above ? above->_down : _top) = below;
    if (below) below->_up = above;
}

ViewNode::Ptr ViewNode::InsertBefore(Ref<IOrderedView> view, int viewOrder) {
    // The upper neighbour is read first, because linking the new node above this one overwrites
    // `_up`.
    const Ptr node = std::make_shared<ViewNode>(view, viewOrder), above = up();
    Link(node, shared_from_this());
    Link(above, node);
    return node;
}

ViewNode::Ptr ViewNode::InsertAfter(Ref<IOrderedView> view, int viewOrder) {
    const Ptr node = std::make_shared<ViewNode>(view, viewOrder);
    // The lower part is handed to the new node first: overwriting `_down` before that would
    // release it.
    Link(node, down());
    Link(shared_from_this(), node);
    return node;
}

// It keeps its own link down, so that a walk which stands on it can go on.
bool ViewNode::Delete() {
    // A second delete would join neighbours that may have changed since the first.
    if (std::exchange(_isDeleted, true)) return false;
    const Ptr self = shared_from_this();
    const bool wasTop = _top == self;
    Link(up(), down());
    return wasTop;
}

void OrderedViewsManager::FollowAdverts() {
    static bool isFollowing = false;
    if (std::exchange(isFollowing, true)) return;
    AdsInterop::OnFullscreenAdVisibilityChanged += &OnFullscreenAdVisibilityChanged;
}

// Stops at the view it finds, so lost nodes further down stay until a later walk meets them.
ViewNode::Ptr OrderedViewsManager::Seek(Ref<IOrderedView> view, bool& topChanged) {
    for (ViewNode::Ptr node = _top; node; node = node->down()) {
        if (node->IsLost())
            topChanged |= node->Delete();
        else if (*node == view)
            return node;
    }
    return nullptr;
}

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
    FollowAdverts();
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    const int target = order != 0 ? order : GetNextOrder();

    bool topChanged = false;
    if (const ViewNode::Ptr listed = Seek(view, topChanged)) {
        // With order 0, a view that already has the top order stays: at order 3 under a top of 3
        // the target is 4, and 3 + 1 matches.
        const bool stays = listed->order == target || (order == 0 && listed->order + 1 == target);
        if (!stays) topChanged |= listed->Delete();
        if (topChanged) Refresh(false);
        // The view is out of the list now, so this second pass inserts it, and order 0 is worked
        // out from the new top.
        if (!stays) AddView(view, order);
        return;
    }

    // Finds the first node that is not above the target, so a newcomer goes in front of those with
    // an equal order.
    ViewNode::Ptr below = _top;
    while (below && below->order > target) below = below->down();
    const ViewNode::Ptr node = below  ? below->InsertBefore(view, target)
                               : _top ? lowestNode()->InsertAfter(view, target)
                                      : _top = std::make_shared<ViewNode>(view, target);
    if (node == _top) return Refresh(false);

    Log::Info(fmt::format(
        "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}", target,
        _top->order, AsObject(_top->value().Get())->ClassName()));
    if (topChanged) Refresh(false);
    // Forced, because a new node starts with `visible` false and the view would otherwise not be
    // told to hide.
    if (!node->TryVisibilityChange(false, true)) node->Delete();
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    bool topChanged = false;
    if (const ViewNode::Ptr node = Seek(view, topChanged)) topChanged |= node->Delete();
    if (topChanged) Refresh(false);
}

void OrderedViewsManager::SetVisibility(bool visible) {
    FollowAdverts();
    if (std::exchange(global_visible, visible) != visible) Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
    std::optional<int> firstHiddenOrder;
    // Views add and remove views as they are told, so the top is read anew at each step.
    for (ViewNode::Ptr node = _top; node && _top;) {
        bool startAgain = false;
        if (!node->_isDeleted) {
            const bool isInFront = node->order == _top->order;
            if (!isInFront && !firstHiddenOrder) firstHiddenOrder = node->order;
            // With orders 5, 5, 3, 3, 1 a simple pass tells both 5s and both 3s, and returns at 1.
            if (simple && !isInFront && node->order != firstHiddenOrder) return;
            if (!node->TryVisibilityChange(global_visible && isInFront, false)) {
                node->Delete();
                // Losing a front view may bring a lower order to the top, so the walk begins again
                // there. Views that already know their state are skipped.
                startAgain = isInFront;
            }
        }
        node = startAgain ? _top : node->down();
    }
}

bool OrderedViewsManager::IsVisibilityAny() {
    FollowAdverts();
    return global_visible && _top;
}

int OrderedViewsManager::GetNextOrder() {
    return _top ? _top->order + 1 : 1;
}

ViewNode::Ptr OrderedViewsManager::lowestNode() {
    ViewNode::Ptr node = _top;
    while (node && node->down()) node = node->down();
    return node;
}

void OrderedGameObject::Describe(Fields& fields) {
    // The events' former names still load.
    fields.Optional("OnExternalLinkShow", OnShown);
    fields.Optional("OnExternalLinkHide", OnHide);
    fields.Optional("OnShown", OnShown);
    fields.Optional("OnHide", OnHide);
    fields.Optional("order", order);
}

// A switch made by the manager must not touch the list: a view that it hides has to stay listed in
// order to come back.
void OrderedGameObject::OnEnable() {
    if (naturalChange) OrderedViewsManager::AddView(this);
}

void OrderedGameObject::OnDisable() {
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnDestroy() {
    OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnVisibilityChanged(bool visible) {
    naturalChange = false;
    Owner()->SetActive(visible);
    // Restored before the events run, so a handler that switches the object counts as the game's
    // own change.
    naturalChange = true;
    (visible ? OnShown : OnHide)();
}
