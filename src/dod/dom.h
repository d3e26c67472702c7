#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dod/arena.h"
#include "dod/instance.h"
#include "dod/journal.h"
#include "dod/name.h"
#include "dod/types.h"

namespace dod::dom {

/// Where `Dom::absorb` put the instances of the other tree.
class IdMap {
public:
    /// The id of the copy; none for an id that was not copied.
    std::optional<Id> operator[](Id original) const {
        if (original >= copies_.size() || copies_[original] == kNoId) return std::nullopt;
        return copies_[original];
    }

    /// How many instances were copied.
    std::size_t size() const { return size_; }

private:
    friend class Dom;

    std::vector<Id> copies_;
    std::size_t size_ = 0;
};

/// A tree of instances: plain data that knows nothing of classes, scripts or events, used by one thread at a
/// time. An id that the tree did not hand out is fatal. Inserting moves the records, so hold ids across
/// writes, never references.
class Dom {
public:
    /// Adds an instance as the last child of `parent`, or as the last root. Properties that it comes with
    /// cost less than a `set` each, and a "Name" among them does not rename it.
    Id insert(Name class_name, std::string_view name, std::optional<Id> parent = std::nullopt,
              Properties properties = {});

    /// `insert` and then `set` of the name as its "Name" property, at less than the cost of the two.
    Id insert_named(Name class_name, std::string_view name, std::optional<Id> parent = std::nullopt);

    /// Stores any value under any name. A String under "Name" also renames the instance.
    void set(Id id, Name property, types::Variant value);

    /// `set` in place, where a payload of that kind is stored; false, and no change, where none is. The
    /// search starts from `hint`, as `Properties::replace` does.
    template <types::PlainPayload T>
    bool replace(Id id, Name property, T payload, std::uint32_t& hint) {
        const std::optional<bool> differs = at(id).properties.replace(property, payload, hint);
        if (differs == true) record({.id = id, .kind = Change::Kind::Property, .property = property});
        return differs.has_value();
    }

    /// Removes a property, if it is there.
    void unset(Id id, Name property);

    /// Changes the name and leaves the "Name" property alone.
    void rename(Id id, std::string_view name);

    /// Makes the instance the last child of `parent`, or the last root; with its present parent it stays
    /// where it is. The caller sees to it that `parent` is not the instance or below it.
    void reparent(Id id, std::optional<Id> parent);

    /// Detaches and empties the instance and all below it. Their classes and names stay readable.
    void destroy(Id id);

    /// Copies in all that another tree's roots reach, as new roots with consecutive ids in pre-order.
    /// Refs are made to name the copies, or none.
    IdMap absorb(const Dom& other);

    /// Makes room for `count` more instances.
    void reserve(std::size_t count);

    /// Makes room for `count` properties of one instance.
    void reserve_properties(Id id, std::size_t count) { at(id).properties.reserve(count); }

    /// The record, destroyed or not.
    const Instance& get(Id id) const {
        if (!contains(id)) [[unlikely]]
            stop_on_bad_id(id);
        return items_[id];
    }

    /// The name, destroyed or not. Like the record, it moves when the tree grows.
    const std::string& name(Id id) const {
        if (!contains(id)) [[unlikely]]
            stop_on_bad_id(id);
        return items_.name(id);
    }

    /// How many ids were handed out.
    std::size_t size() const { return items_.size(); }
    bool contains(Id id) const { return id < items_.size(); }

    /// The instances without a parent, in the order in which they became roots.
    IdRange roots() const { return {items_.nodes(), &Node::siblings, roots_}; }
    IdRange children(Id id) const { return {items_.nodes(), &Node::siblings, node(id).children}; }

    /// The instances of exactly that class that are not destroyed, in id order.
    IdRange of_class(Name class_name) const;

    /// Every class of which the tree ever held an instance, in the order of their first ones.
    std::span<const Name> class_names() const { return class_names_; }

    /// Every instance that the roots reach, in pre-order.
    std::vector<Id> walk() const;

    /// Everything below the instance, in pre-order.
    std::vector<Id> descendants(Id id) const;

    /// One step of a pre-order walk that stays below `top`. Start with `at` = `top`.
    std::optional<Id> next_below(Id top, Id at) const;

    /// Like `next_below`, but passes over everything below `at`.
    std::optional<Id> skip_below(Id top, Id at) const;

    /// Whether `ancestor` is above `id`. An instance is not its own ancestor.
    bool is_ancestor_of(Id ancestor, Id id) const;

    /// The lowest id of exactly that class that is not destroyed.
    std::optional<Id> find_class(Name class_name) const { return of_class(class_name).first(); }

    /// The first child of that name that is not destroyed.
    std::optional<Id> find_child(Id parent, std::string_view name) const;

    /// The first child of exactly that class that is not destroyed.
    std::optional<Id> find_child_of_class(Id parent, Name class_name) const;

    /// Grows with every write that changes something.
    Revision revision() const { return journal_.revision(); }

    /// The revision of the last insert, rename, move or destroy.
    Revision structure_revision() const { return structure_revision_; }

    /// The latest `Instance::revision` among the instances of that class; 0 when there never was one.
    Revision class_revision(Name class_name) const;

    /// What was written after `revision`, oldest first, valid until the next write. None when the tree no
    /// longer remembers, or the revision is not its own: the caller then starts afresh.
    std::optional<std::span<const Change>> changes_since(Revision revision) const {
        return journal_.since(revision);
    }

private:
    struct ClassIndex {
        List live;
        Revision revision = 0;
    };

    [[noreturn]] void stop_on_bad_id(Id id) const;
    Instance& at(Id id) { return const_cast<Instance&>(get(id)); }
    const Node& node(Id id) const {
        if (!contains(id)) [[unlikely]]
            stop_on_bad_id(id);
        return items_.node(id);
    }
    const ClassIndex* find_index(Name class_name) const;
    std::uint32_t class_slot(Name class_name);

    void append(List& list, Links Node::* links, Id id);
    void remove(List& list, Links Node::* links, Id id);
    void attach(Id id, std::optional<Id> parent);
    void detach(Id id);

    void record(const Change& change) {
        journal_.record(change);
        stamp(change.id);
        if (change.kind != Change::Kind::Property) structure_revision_ = revision();
    }
    void stamp(Id id);

    Arena items_;
    List roots_;
    std::unordered_map<Name, std::uint32_t> class_slots_;
    std::vector<Name> class_names_;
    std::vector<ClassIndex> classes_;
    Journal journal_;
    Revision structure_revision_ = journal_.revision();
};

}  // namespace dod::dom
