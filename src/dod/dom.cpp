/*
 * Keeps a tree of instances in an arena where the id is the position, so a destroyed instance
 * keeps its slot and its id is not handed out again. Lists threaded through the nodes hold the
 * children of a parent, the roots and the live instances of a class. A write that changes
 * something is first recorded in the journal, and the new revision is then stamped on the
 * instance, its class and the parents whose children change. Walks follow the links in pre-order,
 * without recursion or a stack.
 */
#include "dod/dom.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/fatal.h"

namespace dod::dom {

Id Dom::insert(Name class_name, std::string_view name, std::optional<Id> parent, Properties properties) {
    // Has to come before the arena grows: in a tree of 3, a parent of 3 is refused here, but would
    // pass once the new instance had taken that id.
    if (parent && !contains(*parent)) stop_on_bad_id(*parent);
    // The name may lie in the arena, so copy it before the arena moves.
    std::string own_name(name);
    const auto id = static_cast<Id>(items_.size());
    Instance& instance = items_.emplace_back();
    items_.name(id) = std::move(own_name);
    instance.properties = std::move(properties);
    instance.class_name = class_name;
    Node& node = items_.node(id);
    // Set ahead of `record`, whose stamp looks up the class through this slot.
    node.class_slot = class_slot(class_name);

    append(classes_[node.class_slot].live, &Node::classmates, id);
    record({.id = id, .kind = Change::Kind::Inserted});
    attach(id, parent);
    return id;
}

Id Dom::insert_named(Name class_name, std::string_view name, std::optional<Id> parent) {
    const Id id = insert(class_name, name, parent);
    // The tree's own copy of the name, since the given text may have lain in the arena that the insert moved.
    items_[id].properties.emplace("Name"_name,
                                  [&] { return types::Variant(std::string_view(items_.name(id))); });
    // The journal shows Inserted and then Property, as it would after a separate `set`.
    record({.id = id, .kind = Change::Kind::Property, .property = "Name"_name});
    return id;
}

void Dom::set(Id id, Name property, types::Variant value) {
    // Comes before the move below, since `text` points into `value`. An equal name records nothing
    // here.
    if (const auto* text = value.get_if<types::String>(); text && property == "Name"_name) rename(id, *text);
    if (at(id).properties.assign(property, std::move(value))) {
        record({.id = id, .kind = Change::Kind::Property, .property = property});
    }
}

void Dom::unset(Id id, Name property) {
    if (at(id).properties.erase(property))
        record({.id = id, .kind = Change::Kind::Property, .property = property});
}

void Dom::rename(Id id, std::string_view name) {
    if (this->name(id) == name) return;
    items_.name(id) = name;
    record({.id = id, .kind = Change::Kind::Renamed});
}

void Dom::reparent(Id id, std::optional<Id> parent) {
    if (parent && !contains(*parent)) stop_on_bad_id(*parent);
    const std::optional<Id> old_parent = get(id).parent;
    if (old_parent == parent) return;
    // Recorded before the links change, because `detach` and `attach` stamp both parents with the
    // current revision. The other way round, the old parent would carry a revision from before the
    // move.
    record({.id = id, .kind = Change::Kind::Moved, .old_parent = old_parent});
    detach(id);
    attach(id, parent);
}

void Dom::destroy(Id id) {
    const auto empty_out = [this](Id doomed) {
        Instance& instance = items_[doomed];
        record({.id = doomed, .kind = Change::Kind::Destroyed, .old_parent = instance.parent});
        detach(doomed);
        // A second destroy must not take the instance off the class list again, as `remove` relies
        // on it being there.
        if (!instance.destroyed)
            remove(classes_[items_.node(doomed).class_slot].live, &Node::classmates, doomed);
        instance.destroyed = true;
        instance.properties.clear();
    };
    // Gathered first, since detaching cuts the links that the walk follows. Parents are then
    // emptied before their children, and each child still knows its parent when its own change is
    // recorded.
    const std::vector<Id> below = descendants(id);
    empty_out(id);
    std::ranges::for_each(below, empty_out);
}

IdMap Dom::absorb(const Dom& other) {
    const std::vector<Id> originals = other.walk();
    IdMap map;
    map.copies_.assign(other.size(), kNoId);
    // Ids are settled before the first insert, so that a Ref can name a copy that comes later.
    // With 10 instances here, the first two originals become 10 and 11; the inserts below must
    // keep this same order.
    for (const Id original : originals) map.copies_[original] = static_cast<Id>(size() + map.size_++);

    reserve(originals.size());
    for (const Id original : originals) {
        const Instance& source = other.get(original);
        Properties properties = source.properties;
        for (const auto& [property, value] : source.properties) {
            const auto* ref = value.get_if<types::Ref>();
            // A Ref to an instance outside the walk finds no copy and becomes empty.
            if (ref && ref->id) properties.assign(property, types::Ref{map[*ref->id]});
        }
        // `insert` does not rename from the properties, so a String under "Name" is passed as the
        // name and wins over a differing one.
        const auto* stored_name = source.get_if<types::String>("Name"_name);
        insert(source.class_name, stored_name ? *stored_name : other.name(original),
               source.parent ? map[*source.parent] : std::nullopt, std::move(properties));
    }
    return map;
}

void Dom::reserve(std::size_t count) {
    items_.reserve(size() + count);
}

IdRange Dom::of_class(Name class_name) const {
    const ClassIndex* index = find_index(class_name);
    return {items_.nodes(), &Node::classmates, index ? index->live : List{}};
}

std::vector<Id> Dom::walk() const {
    std::vector<Id> ids;
    ids.reserve(size());
    for (const Id root : roots()) {
        for (std::optional<Id> id = root; id; id = next_below(root, *id)) ids.push_back(*id);
    }
    return ids;
}

std::vector<Id> Dom::descendants(Id id) const {
    std::vector<Id> ids;
    for (auto below = next_below(id, id); below; below = next_below(id, *below)) ids.push_back(*below);
    return ids;
}

std::optional<Id> Dom::next_below(Id top, Id at) const {
    const Id child = node(at).children.first;
    return child != kNoId ? child : skip_below(top, at);
}

// Climbs until an instance has a next sibling, and stops at `top` so that the walk never reaches
// the siblings of `top`. If 1 holds 2 and 4, and 2 holds 3, then from 3 it climbs to 2 and returns
// 4; from 4 it reaches 1 and ends.
std::optional<Id> Dom::skip_below(Id top, Id at) const {
    for (std::optional<Id> id = at; id && id != top; id = get(*id).parent) {
        if (const Id sibling = node(*id).siblings.next; sibling != kNoId) return sibling;
    }
    return std::nullopt;
}

bool Dom::is_ancestor_of(Id ancestor, Id id) const {
    // Spares the climb when a deep chain is built from the top down.
    if (children(ancestor).empty()) return false;
    for (auto above = get(id).parent; above; above = items_[*above].parent) {
        if (above == ancestor) return true;
    }
    return false;
}

std::optional<Id> Dom::find_child(Id parent, std::string_view name) const {
    for (const Id child : children(parent)) {
        if (items_.name(child) == name && !items_[child].destroyed) return child;
    }
    return std::nullopt;
}

std::optional<Id> Dom::find_child_of_class(Id parent, Name class_name) const {
    for (const Id child : children(parent)) {
        if (items_[child].class_name == class_name && !items_[child].destroyed) return child;
    }
    return std::nullopt;
}

Revision Dom::class_revision(Name class_name) const {
    const ClassIndex* index = find_index(class_name);
    return index ? index->revision : 0;
}

void Dom::stop_on_bad_id(Id id) const {
    base::fatal(fmt::format("instance {} is outside a tree of {}", id, size()));
}

const Dom::ClassIndex* Dom::find_index(Name class_name) const {
    const auto found = class_slots_.find(class_name);
    return found == class_slots_.end() ? nullptr : &classes_[found->second];
}

std::uint32_t Dom::class_slot(Name class_name) {
    const auto [entry, is_new] =
        class_slots_.try_emplace(class_name, static_cast<std::uint32_t>(classes_.size()));
    // Both vectors grow together, so a slot is the place of the class in each. Growth can move the
    // ClassIndex records, so hold slots rather than references.
    if (is_new) {
        class_names_.push_back(class_name);
        classes_.emplace_back();
    }
    return entry->second;
}

void Dom::append(List& list, Links Node::* links, Id id) {
    // Reads the old last entry before it is replaced below, and resets `next`.
    items_.node(id).*links = {.previous = list.last};
    (list.last == kNoId ? list.first : (items_.node(list.last).*links).next) = id;
    list.last = id;
    ++list.size;
}

// The instance must be on this list. Taking 5 out of 3, 5, 8 links 3 and 8 to each other; at an
// end, the list's own `first` or `last` is changed instead.
void Dom::remove(List& list, Links Node::* links, Id id) {
    const auto [previous, next] = std::exchange(items_.node(id).*links, {});
    (previous == kNoId ? list.first : (items_.node(previous).*links).next) = next;
    (next == kNoId ? list.last : (items_.node(next).*links).previous) = previous;
    --list.size;
}

void Dom::attach(Id id, std::optional<Id> parent) {
    append(parent ? items_.node(*parent).children : roots_, &Node::siblings, id);
    items_[id].parent = parent;
    items_.node(id).listed = true;
    if (parent) stamp(*parent);
}

void Dom::detach(Id id) {
    Node& node = items_.node(id);
    // A destroyed instance is already off its list, so destroying it again passes through here
    // unharmed.
    if (!node.listed) return;
    node.listed = false;
    const std::optional<Id> parent = std::exchange(items_[id].parent, std::nullopt);
    remove(parent ? items_.node(*parent).children : roots_, &Node::siblings, id);
    if (parent) stamp(*parent);
}

void Dom::stamp(Id id) {
    // Revisions only grow, so the latest stamp is also the highest of the class.
    items_[id].revision = classes_[items_.node(id).class_slot].revision = revision();
}

}  // namespace dod::dom
