/*
 * Sizes and places rectangles by rows, columns, grids or content. Enabled parts register in one
 * shared list, and RunAll walks it twice in depth order, first fitting sizes from the deepest up,
 * then arranging from the top down. A group gathers its children as Items, lets its subclass
 * measure and distribute them, and writes the result to their rectangles only when a digest of it
 * has changed.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"

ENGINE_COMPONENT(engine::HorizontalLayout);
ENGINE_COMPONENT(engine::VerticalLayout);
ENGINE_COMPONENT(engine::GridLayout);
ENGINE_COMPONENT(engine::LayoutElement);
ENGINE_COMPONENT(engine::SizeFitter);

namespace engine {
namespace {

struct EnabledPart {
    Ref<LayoutPart> part;
    int depth = 0;
};

std::vector<EnabledPart>& EnabledParts() {
    static std::vector<EnabledPart> parts;
    return parts;
}

int DepthOf(Ref<SceneObject> object) {
    return object ? 1 + DepthOf(object->Parent()) : 0;
}

void Resize(RectTransform& rect, Vec2 size, bool width, bool height) {
    const Vec2 now = rect.Size();
    rect.SetSize({width ? size.x : now.x, height ? size.y : now.y});
}

template <class T>
void Mix(std::size_t& digest, T value) {
    // Multiplication binds tighter than the xor, so the digest depends on the order of the values
    // as well as on the values.
    digest = digest * 1000003 ^ std::hash<T>()(value);
}

}  // namespace

template <>
struct Codec<Padding> {
    static void Read(Padding& padding, const Node& node, const ReadContext& context) {
        std::array<float, 4> sides{};
        // A list gives left, top, right and bottom in that order; a single number serves for all
        // four sides.
        if (node.IsList())
            Codec<decltype(sides)>::Read(sides, node, context);
        else
            sides.fill(node.AsFloat());
        padding = {sides[0], sides[1], sides[2], sides[3]};
    }
    static Node Write(const Padding& padding) {
        return Codec<std::vector<float>>::Write({padding.left, padding.top, padding.right, padding.bottom});
    }
};

void LayoutPart::RunAll() {
    auto& parts = EnabledParts();
    // Depths are taken afresh on each run because objects may have changed parents. The stable
    // sort leaves parts of equal depth in their existing order.
    for (EnabledPart& entry : parts) entry.depth = DepthOf(entry.part->Owner());
    if (!std::ranges::is_sorted(parts, {}, &EnabledPart::depth))
        std::ranges::stable_sort(parts, {}, &EnabledPart::depth);
    // A fitting panel inside another fitting panel has to get its size first, since the outer one
    // measures it. Arranging needs the reverse, because a parent may resize the child whose room
    // is then shared out.
    for (std::size_t i = parts.size(); i-- > 0;) parts[i].part->Fit();
    for (const EnabledPart& entry : parts) entry.part->Arrange();
}

void LayoutPart::OnLoaded() {
    RectTransform::OfLoaded(Owner());
}

void LayoutPart::OnEnable() {
    RectTransform::Of(Owner());
    EnabledParts().push_back({this});
}

void LayoutPart::OnDisable() {
    // Also sweeps out entries whose part no longer exists.
    std::erase_if(EnabledParts(), [this](const EnabledPart& entry) { return !entry.part || entry.part == this; });
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("fit", fit);
}

void LayoutGroup::OnEnable() {
    LayoutPart::OnEnable();
    // Forgets the last digest, so the children are placed again after the group was off.
    _arranged = 0;
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    items.reserve(Owner()->ChildList().size());
    for (const auto& child : Owner()->ChildList()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!rect || (element && element->ignore)) continue;
        const Vec2 fixed = element ? Vec2(element->width, element->height) : Vec2(-1.f);
        const glm::bvec2 isFixed{fixed.x >= 0.f, fixed.y >= 0.f};
        // With equal anchors the size delta is the size itself. With stretched anchors it is only
        // a difference from the parent's span, so the resulting size is read instead.
        const Vec2 own = rect->AnchorMin() == rect->AnchorMax() ? rect->SizeDelta() : rect->Size();
        items.push_back({rect, glm::mix(own, fixed, isFixed), isFixed});
    }
    return items;
}

Vec2 LayoutGroup::PreferredSize() const {
    return Measure(Items()) + padding.Total();
}

Vec2 LayoutGroup::AlignShare() const {
    // The enum runs in rows of three, so its order matters: Right is 5, which gives column 2, row
    // 1 and a share of (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

void LayoutGroup::Fit() {
    if (!fit) return;
    RectTransform& rect = *RectTransform::Of(Owner());
    // On an axis with separate anchors the size follows the parent, and fitting leaves it alone.
    const Vec2 span = rect.AnchorMax() - rect.AnchorMin();
    Resize(rect, PreferredSize(), span.x == 0.f, span.y == 0.f);
}

void LayoutGroup::Arrange() {
    std::vector<Item> items = Items();
    Distribute(items, RectTransform::Of(Owner())->Size() - padding.Total());

    // The digest covers the wanted layout, not where the children are now, which is why a child
    // moved by other code is not pulled back.
    std::size_t digest = 1;
    for (Item& item : items) {
        item.corner += Vec2(padding.left, padding.top);
        Mix(digest, item.rect);
        for (const Vec2& value : {item.corner, item.size, item.rect->Pivot()}) {
            Mix(digest, value.x);
            Mix(digest, value.y);
        }
    }
    if (std::exchange(_arranged, digest) == digest) return;

    for (const Item& item : items) {
        const Vec2 pivot = item.rect->Pivot();
        // Both anchors at the parent's top left make the size delta the full size. Anchored y
        // points up while corners count down, hence the minus: corner (10, 20), size (100, 40) and
        // pivot (0.5, 0.5) give position (60, -40).
        item.rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        item.rect->SetSizeDelta(item.size);
        item.rect->SetAnchoredPosition(
            {item.corner.x + item.size.x * pivot.x, -item.corner.y - item.size.y * (1.f - pivot.y)});
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("controlWidth", controlWidth);
    fields.Optional("controlHeight", controlHeight);
    fields.Optional("reverse", reverse);
}

Vec2 LineLayout::Measure(const std::vector<Item>& items) const {
    Vec2 size{};
    for (const Item& item : items) {
        // The first item is recognized by its address, so the loop must run over references into
        // the vector itself.
        size[_axis] += item.size[_axis] + (&item == items.data() ? 0.f : spacing);
        size[1 - _axis] = std::max(size[1 - _axis], item.size[1 - _axis]);
    }
    return size;
}

void LineLayout::Distribute(std::vector<Item>& items, Vec2 room) const {
    const int along = _axis, across = 1 - _axis;
    const glm::bvec2 controls{controlWidth, controlHeight};
    if (reverse) std::ranges::reverse(items);

    if (controls[along]) {
        auto flexible = items | std::views::filter([along](const Item& item) { return !item.isFixed[along]; });
        // Zeroed first so that Measure counts only fixed sizes and gaps. With room 300, spacing 10
        // and three children, one fixed at 80, that is 100; the other two share the spare 200 and
        // get 100 each. Without flexible children the loop that divides has nothing to visit.
        for (Item& item : flexible) item.size[along] = 0.f;
        const float spare = std::max(room[along] - Measure(items)[along], 0.f);
        const auto sharers = static_cast<float>(std::ranges::distance(flexible));
        for (Item& item : flexible) item.size[along] = spare / sharers;
    }

    // Measured again because the sizes may just have changed. If the children overflow, the start
    // is negative by the alignment's share, so a centered line sticks out equally at both ends.
    float pen = (room[along] - Measure(items)[along]) * AlignShare()[along];
    for (Item& item : items) {
        if (controls[across] && !item.isFixed[across]) item.size[across] = room[across];
        item.corner[along] = pen;
        item.corner[across] = (room[across] - item.size[across]) * AlignShare()[across];
        pen += item.size[along] + spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("cell", cell);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
}

/// Columns and rows in use.
Vec2i GridLayout::Shape(int count) const {
    // Must come first, as the clamp below needs an upper bound of at least 1.
    if (count == 0) return {};
    // Rounds up: 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
    const auto linesFor = [count](int perLine) { return (count + perLine - 1) / perLine; };
    if (rows > 0) return {linesFor(rows), std::min(rows, count)};
    // One extra gap is added because n cells have only n - 1 gaps: width 320, cell 100 and spacing
    // 10 give 330 / 110 = 3 columns. The small addition below keeps a quotient just under a whole
    // number from losing a column, and the lower bound of 1 prevents division by zero.
    const float room = RectTransform::Of(Owner())->Size().x - padding.Total().x + spacing.x;
    const int fitting = static_cast<int>(room / std::max(cell.x + spacing.x, 1.f) + 0.001f);
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
    return {across, linesFor(across)};
}

Vec2 GridLayout::Measure(const std::vector<Item>& items) const {
    return items.empty() ? Vec2() : Vec2(Shape(static_cast<int>(items.size()))) * (cell + spacing) - spacing;
}

void GridLayout::Distribute(std::vector<Item>& items, Vec2 room) const {
    const Vec2i shape = Shape(static_cast<int>(items.size()));
    const Vec2 start = (room - Measure(items)) * AlignShare();
    for (int i = 0; Item & item : items) {
        // With three rows child 5 goes to column 1, row 2; with three columns it goes to column 2,
        // row 1.
        const Vec2 place = rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
        item.size = cell;
        item.corner = start + place * (cell + spacing);
        ++i;
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignore", ignore);
    fields.Optional("width", width);
    fields.Optional("height", height);
}

void SizeFitter::Describe(Fields& fields) {
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
}

void SizeFitter::Fit() {
    RectTransform& rect = *RectTransform::Of(Owner());
    // A layout group takes precedence over a graphic, and with neither the size stays as it is.
    if (const auto group = GetComponent<LayoutGroup>())
        Resize(rect, group->PreferredSize(), horizontal, vertical);
    else if (const auto graphic = GetComponent<Graphic>())
        Resize(rect, graphic->PreferredSize(), horizontal, vertical);
}

}  // namespace engine
