#include "render/gui/layout.h"

#include <algorithm>
#include <deque>

#include "render/gui/appearance.h"
#include "uilayout/scrolling.h"

namespace render::gui {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using uilayout::Placed;

constexpr std::int32_t kSiblingZIndex = 1;
constexpr Rgba kThumbColour{0.45f, 0.47f, 0.52f, 0.85f};

bool has_own_canvas(dod::Name class_name) {
    return is_screen_gui(class_name) || class_name == "BillboardGui"_name || class_name == "SurfaceGui"_name;
}

/// Stands for an item of a list. Sorting these is much cheaper than sorting the items.
struct Key {
    std::int32_t layer;
    std::uint32_t index;

    auto operator<=>(const Key&) const = default;
};

/// The items from the lowest layer up, and within a layer as they are listed.
std::vector<Key> by_layer(const auto& items, const auto& layer) {
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const auto& item : items) keys.push_back({layer(item), static_cast<std::uint32_t>(keys.size())});
    if (!std::ranges::is_sorted(keys)) std::ranges::sort(keys);
    return keys;
}

/// Walks one root's objects in pre-order, to find where each lies and in which order they are drawn.
class Walk {
public:
    Walk(const Dom& dom, dod::Id root, uilayout::Box area) : dom_(dom) {
        const auto modifiers = uilayout::Modifiers::of(dom, root);
        root_ = {root, area, modifiers.zoom(), modifiers};
        among_siblings_ = uilayout::whole(dom.get(root), "ZIndexBehavior"_name, 0) == kSiblingZIndex;
    }

    void run(std::uint32_t order, std::vector<Rect>& rects) {
        open_.push_back({objects_in(root_), kUnclipped});
        while (!open_.empty()) {
            if (Level& level = open_.back(); level.next < level.objects.size()) {
                enter(level.objects[level.next++], level.clip);
            } else {
                leave();
            }
        }
        // Reserving for every root would make a long run of small roots quadratic.
        if (items_.size() > rects.size()) rects.reserve(rects.size() + items_.size());
        for (const Key& key :
             by_layer(items_, [&](const Item& item) { return among_siblings_ ? 0 : item.layer; })) {
            rects.push_back(rect_for(items_[key.index]));
            rects.back().order = order++;
        }
    }

private:
    /// A rectangle to be: an object, or a thumb of one.
    struct Item {
        Placed placed;
        Edges clip;
        std::int32_t layer;
        bool is_thumb = false;
    };

    /// An object whose children are being walked.
    struct Level {
        std::vector<Placed> objects;
        Edges clip;
        std::optional<uilayout::Scrolling> scrolling;
        std::size_t item = 0;
        std::size_t next = 0;
    };

    /// Whether the instance is no part of the GUI, but may hold some.
    bool is_folder(dod::Id id) const {
        const dod::Name class_name = dom_.get(id).class_name;
        return !dom_.children(id).empty() && !uilayout::is_gui_object(class_name) &&
               !has_own_canvas(class_name);
    }

    /// Adds the objects in the parent's folders to its children, in the order of the tree. They are placed in
    /// the root's area, which is where scripts see them.
    std::vector<Placed> with_folders(dod::Id parent, std::span<const Placed> children) const {
        std::vector<Placed> merged, coming(children.rbegin(), children.rend());
        for (auto at = dom_.next_below(parent, parent); at;) {
            const bool descend = is_folder(*at);
            if (descend) {
                const Placed folder{*at, root_.box, root_.zoom, uilayout::Modifiers::of(dom_, *at)};
                const std::vector<Placed> inside = uilayout::place_children(dom_, folder);
                coming.insert(coming.end(), inside.rbegin(), inside.rend());
            } else if (!coming.empty() && coming.back().id == *at) {
                merged.push_back(coming.back());
                coming.pop_back();
            }
            at = descend ? dom_.next_below(parent, *at) : dom_.skip_below(parent, *at);
        }
        return merged;
    }

    /// The objects that are drawn as the parent's children, in order.
    std::vector<Placed> objects_in(const Placed& parent) const {
        std::vector<Placed> objects = uilayout::place_children(dom_, parent);
        if (std::ranges::any_of(dom_.children(parent.id), [&](dod::Id id) { return is_folder(id); })) {
            objects = with_folders(parent.id, objects);
        }
        if (!among_siblings_) return objects;

        std::vector<Placed> sorted;
        const auto layer = [&](const Placed& object) { return layer_of(dom_.get(object.id)); };
        for (const Key& key : by_layer(objects, layer)) sorted.push_back(objects[key.index]);
        return sorted;
    }

    void enter(Placed placed, Edges clip) {
        const Instance& object = dom_.get(placed.id);
        Level level{.clip = clip, .item = items_.size()};
        items_.push_back({placed, clip, layer_of(object)});

        if (object.class_name == "ScrollingFrame"_name)
            level.scrolling = uilayout::Scrolling::of(object, placed.box, placed.zoom);
        if (level.scrolling || object.get_or("ClipsDescendants"_name, false))
            level.clip = clip.within(Edges::of(placed.box));
        if (level.scrolling) {
            for (const std::size_t axis : {0, 1}) placed.box.position[axis] -= level.scrolling->offset(axis);
        }
        if (open_.size() < kMaxNesting && !dom_.children(placed.id).empty())
            level.objects = objects_in(placed);
        open_.push_back(std::move(level));
    }

    /// Thumbs come after, and no lower than, all that their frame holds: they must be seen, and hit.
    void leave() {
        const Level& level = open_.back();
        for (const std::size_t axis : {0, 1}) {
            if (!level.scrolling || !level.scrolling->has_bar(axis)) continue;
            const uilayout::Box box = level.scrolling->thumb(axis);
            if (!box.is_finite() || Edges::of(box).empty()) continue;
            const auto frame = items_.begin() + level.item;
            const auto top = std::ranges::max_element(frame, items_.end(), {}, &Item::layer);
            items_.push_back({{frame->placed.id, box}, level.clip, top->layer, true});
        }
        open_.pop_back();
    }

    Rect rect_for(const Item& item) const {
        if (!item.is_thumb) return rect_of(dom_, item.placed, item.clip);
        return {
            .position = item.placed.box.position,
            .size = item.placed.box.size,
            .background = kThumbColour,
            .clip = item.clip,
            .layer = item.layer,
            .instance = item.placed.id,
            .active = dom_.get(item.placed.id).get_or("Active"_name, false),
        };
    }

    const Dom& dom_;
    Placed root_;
    bool among_siblings_ = false;
    std::vector<Level> open_;
    /// Grows without copying, which for a large GUI would touch more fresh memory than its rectangles take.
    std::deque<Item> items_;
};

void lay_out_screen(const Dom& dom, dod::Id root, Pair screen, std::vector<Rect>& rects) {
    if (!dom.contains(root) || !dom.get(root).get_or("Enabled"_name, true)) return;
    lay_out_in(dom, root, uilayout::inset_screen(screen, inset_of(dom)), 0, rects);
}

/// The DataModel counts because screens outside it are hidden.
bool bears_on_screens(dod::Name class_name) {
    return uilayout::bears_on_layout(class_name) || is_screen_gui(class_name) ||
           class_name == "DataModel"_name;
}

}  // namespace

void lay_out_in(const Dom& dom, dod::Id root, uilayout::Box area, std::uint32_t order,
                std::vector<Rect>& rects) {
    Walk(dom, root, area).run(order, rects);
}

std::vector<Rect> layout(const Dom& dom, dod::Id root, Pair screen) {
    std::vector<Rect> rects;
    lay_out_screen(dom, root, screen, rects);
    return rects;
}

ScreenCache::ScreenCache() : watch_(bears_on_screens) {}

const std::vector<Rect>& ScreenCache::rects(const Dom& dom, Pair screen) {
    if (!watch_.take_change(dom) && screen == screen_) return rects_;

    rects_.clear();
    for (const dod::Id root : screens(dom)) lay_out_screen(dom, root, screen, rects_);
    screen_ = screen;
    ++layouts_;
    return rects_;
}

}  // namespace render::gui
