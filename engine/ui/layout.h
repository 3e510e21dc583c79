#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/enum.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_ENUM(LayoutAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct Padding {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;

    static Padding All(float amount) { return {amount, amount, amount, amount}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Something that sizes or places rectangles once a frame, before drawing.
class LayoutPart : public Component {
public:
    /// Runs them all. Canvas::ForceUpdate is the way to ask for it.
    static void RunAll();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Sizes are found from the leaves up, and places given from the root down.
    virtual void Fit() {}
    virtual void Arrange() {}
};

/// Places its active children. It does so only when they or their sizes have changed, so a tween may move one
/// meanwhile.
class LayoutGroup : public LayoutPart {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    /// The size that would just hold the children.
    Vec2 PreferredSize() const;

    Padding padding;
    LayoutAlign align = LayoutAlign::Center;
    /// Grows round the children, along the axes on which it does not stretch.
    bool fit = false;

protected:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size{};
        /// The axes on which a LayoutElement has fixed the size.
        glm::bvec2 isFixed{};
        /// From the top left of the padded room, y down.
        Vec2 corner{};
    };

    virtual Vec2 Measure(const std::vector<Item>& items) const = 0;
    virtual void Distribute(std::vector<Item>& items, Vec2 room) const = 0;
    /// How much of the spare room lies to the left of the children and above them.
    Vec2 AlignShare() const;

private:
    void Fit() override;
    void Arrange() override;
    std::vector<Item> Items() const;

    std::size_t _arranged = 0;
};

class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float spacing = 0.f;
    /// Along the line, the children share the room out; across it, each fills it.
    bool controlWidth = false;
    bool controlHeight = false;
    bool reverse = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Distribute(std::vector<Item>& items, Vec2 room) const override;

    int _axis;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row: `columns` of them across, or as many as fit. With `rows`, column by column.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vec2 cell{100.f};
    Vec2 spacing{0.f};
    int columns = 0;
    int rows = 0;

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Distribute(std::vector<Item>& items, Vec2 room) const override;
    Vec2i Shape(int count) const;
};

/// A child's say in its parent's layout. A negative size leaves it to the layout.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool ignore = false;
    float width = -1.f;
    float height = -1.f;
};

/// Sizes its object to its layout's children, or else to its text or picture.
class SizeFitter : public LayoutPart {
public:
    void Describe(Fields& fields) override;

    bool horizontal = false;
    bool vertical = false;

private:
    void Fit() override;
};

}  // namespace engine
