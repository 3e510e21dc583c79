#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

/// A service screen that must give way to those in front of it, and to full-screen adverts.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Keeps the open views in order. Those that share the highest order are visible, and the rest are hidden.
class OrderedViewsManager {
public:
    /// An entry of the list. It holds its view weakly: one whose view has gone is lost, and dropped when next met.
    class ViewNode : public std::enable_shared_from_this<ViewNode> {
    public:
        using Ptr = std::shared_ptr<ViewNode>;

        ViewNode(engine::Ref<IOrderedView> view, int viewOrder) : order(viewOrder), _view(view) {}

        engine::Ref<IOrderedView> value() const { return _view; }
        bool operator==(const engine::Ref<IOrderedView>& view) const { return _view == view; }
        Ptr up() const { return _up.lock(); }
        Ptr down() const { return _down; }
        Ptr Next() const { return up(); }
        Ptr Previous() const { return down(); }

        bool IsLost() const;
        /// False when the view is lost or throws.
        bool TryVisibilityChange(bool isVisible, bool force);
        Ptr InsertBefore(engine::Ref<IOrderedView> view, int viewOrder);
        Ptr InsertAfter(engine::Ref<IOrderedView> view, int viewOrder);
        /// True when it was the top.
        bool Delete();

        const int order;
        /// What the view was told last.
        bool visible = false;

    private:
        friend class OrderedViewsManager;
        static void Link(const Ptr& above, const Ptr& below);

        engine::Ref<IOrderedView> _view;
        std::weak_ptr<ViewNode> _up;
        Ptr _down;
        bool _isDeleted = false;
    };

    /// Marks the list's place on the service container for an inspector. It does nothing.
    class OrderedViewsComponent : public engine::Component {};

    /// Order 0 means one above the top. A view that is listed already moves.
    static void AddView(engine::Ref<IOrderedView> view, int order = 0);
    static void RemoveView(engine::Ref<IOrderedView> view);
    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }
    /// With `simple`, it goes no further down than the first hidden order.
    static void Refresh(bool simple);
    static bool IsVisibilityAny();
    static int GetNextOrder();

    static ViewNode::Ptr topNode() { return _top; }
    static ViewNode::Ptr lowestNode();
    static ViewNode::Ptr last() { return topNode(); }
    static ViewNode::Ptr first() { return lowestNode(); }

private:
    static void FollowAdverts();
    /// Drops lost nodes on the way down to the view's, and notes whether the top was among them.
    static ViewNode::Ptr Seek(engine::Ref<IOrderedView> view, bool& topChanged);

    static inline bool global_visible = true;
    static inline ViewNode::Ptr _top;
};

/// Makes its object an ordered view, in front of all others, for as long as the game wants it active.
class OrderedGameObject : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnVisibilityChanged(bool visible) override;

    engine::SceneEvent<> OnShown;
    engine::SceneEvent<> OnHide;
    int order = 0;

private:
    /// False while it is the manager that switches the object.
    bool naturalChange = true;
};
