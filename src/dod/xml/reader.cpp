#include "dod/xml/reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/saturate.h"
#include "base/utf8.h"
#include "dod/read_limits.h"
#include "dod/vazozidoda.h"
#include "dod/xml/element.h"
#include "dod/xml/format.h"
#include "dod/xml/tokenizer.h"
#include "dod/xml/value_reader.h"

namespace dod::xml {
namespace {

using Outcome = base::Result<void, Error>;

/// What may stand before the first element, by its opening and closing marks.
constexpr std::pair<std::string_view, std::string_view> kPrologMarks[] = {
    {"<?", "?>"},
    {"<!--", "-->"},
    {"<!", ">"},
};

constexpr std::string_view kRootTag = "ziduvo";

auto malformed() {
    return base::fail(Error::xml("malformed xml"));
}

/// Turns tokens into instances as they come, keeping records only for the property element at hand.
class Reader {
public:
    base::Result<dom::Dom, Error> read(std::string_view document) && {
        document_ = document;
        Tokenizer tokenizer(document);
        while (!TRY(take_simple_parts(tokenizer))) {
            const Token& token = tokenizer.next();
            if (token.kind == Token::Kind::End) break;
            TRY(accept(token));
            if (token.kind == Token::Kind::EndTag && token.text == kRootTag) break;
        }
        while (!scopes_.empty()) close();
        make_unmade();
        if (!found_root_) return base::fail(Error::not_ziduvo());
        resolve_refs();
        return std::move(dom_);
    }

private:
    /// An open element.
    struct Scope {
        enum class Role : std::uint8_t { Ignored, Root, Item, Properties, Value };

        Role role = Role::Ignored;
        bool had_properties = false;
        std::optional<Id> id;  ///< The instance that it stands for or belongs to.
    };
    using Role = Scope::Role;

    struct Referent {
        std::string text;
        Id id;
    };

    /// The tags of a leaf as written.
    struct LeafTags {
        Pattern start;
        Pattern end;
        std::uint64_t key = 0;  ///< The tag's `tag_key`.
    };

    /// What a property's start tag means.
    struct KnownTag {
        std::string_view tag;
        std::uint64_t key = 0;  ///< The tag's `tag_key`.
        std::string_view attributes;
        std::optional<Name> property;
        /// Whether a whole number under that name is a colour of the palette.
        bool is_a_colour = false;
        ValueReader read = nullptr;
        /// The last start tag with this meaning as written; empty if there was none.
        Pattern markup;
        /// What the last element read at this place held, as far as it was a row of leaves: their tags in
        /// turn, and its end tag if nothing but leaves and text came before it.
        std::vector<LeafTags> leaves;
        Pattern end_markup;
    };

    /// An Item whose instance waits for its properties, so that it is made with them. Nothing else is made
    /// first, so its id is known.
    struct Unmade {
        Name class_name;
        std::optional<Id> parent;
        Id id;
    };

    struct PendingRef {
        Id owner;
        Name property;
        std::string target;
    };

    Outcome accept(const Token& token) {
        if (value_.is_open()) return accept_in_value(token);
        switch (token.kind) {
            case Token::Kind::StartTag:
            case Token::Kind::EmptyTag:
                scopes_.push_back(TRY(open(token)));
                if (token.kind == Token::Kind::EmptyTag) close();
                return {};
            case Token::Kind::EndTag:
                if (scopes_.empty()) return malformed();
                close();
                return {};
            case Token::Kind::Text:
            case Token::Kind::CData: return {};
            default: return malformed();
        }
    }

    /// Inside a property's element, tags only nest, and the property's scope ends with that element.
    Outcome accept_in_value(const Token& token) {
        switch (token.kind) {
            case Token::Kind::StartTag:
                following_ = nullptr;
                value_.open(token.text);
                return {};
            case Token::Kind::EmptyTag:
                following_ = nullptr;
                value_.open(token.text);
                close_in_value();
                return {};
            case Token::Kind::EndTag: close_in_value(); return {};
            case Token::Kind::Text: value_.add_text(token.text); return {};
            case Token::Kind::CData: value_.add_cdata(token.text); return {};
            default: return malformed();
        }
    }

    /// Takes what needs no token, meaning what its tokens would: inside a property's element its leaves,
    /// texts and end tags; outside one, texts (which mean nothing there), the start tags that a Properties
    /// element met at the same place in the one before, an Item's start tag written as the one before, and
    /// plain end tags. Gives whether the document's root has ended.
    base::Result<bool, Error> take_simple_parts(Tokenizer& tokenizer) {
        Tokenizer::Leaf leaf;
        std::string_view piece;
        std::string_view markup;
        while (true) {
            if (value_.is_open()) {
                if (following_) {
                    follow(tokenizer);
                    if (!value_.is_open()) continue;
                }
                if (tokenizer.take_leaf(leaf)) {
                    note_leaf(leaf);
                    // Inside a property's element, so the leaf is never the outermost element.
                    value_.add_leaf(leaf.tag, leaf.text);
                    if (leaf.end == kRootTag) return true;
                } else if (tokenizer.take_end_tag(piece, markup)) {
                    note_end(piece, markup);
                    close_in_value();
                    if (piece == kRootTag) return true;
                } else if (tokenizer.take_text(piece)) {
                    value_.add_text(piece);
                } else {
                    return false;
                }
            } else if (tokenizer.skip_text()) {
                // Outside a property's element, character data means nothing.
            } else if (scopes_.empty()) {
                return false;
            } else if (scopes_.back().role == Role::Properties && take_known_tag(tokenizer)) {
                const std::optional<Id> owner = scopes_.back().id;
                // Field by field in place: a scope built aside and copied whole would be read back wider
                // than it was just written.
                Scope& scope = scopes_.emplace_back();
                scope.role = TRY(open_property(known_tags_[(properties_seen_ - 1) % known_tags_.size()]));
                scope.id = owner;
            } else if (holds_items(scopes_.back().role) && TRY(take_item_tag(tokenizer))) {
                // An Item opened.
            } else if (tokenizer.take_end_tag(piece)) {
                close();
                if (piece == kRootTag) return true;
            } else {
                return false;
            }
        }
    }

    /// Takes what the element at this place in the Properties element before held, for as long as the
    /// document goes on alike: texts, its leaves in turn, and its end tag. Each piece means what the general
    /// steps would make of it, since it is written as a piece that they took.
    void follow(Tokenizer& tokenizer) {
        const KnownTag& known = *following_;
        std::string_view tag;
        std::string_view text;
        while (true) {
            if (tokenizer.at_text() && tokenizer.take_text(text)) value_.add_text(text);
            if (leaves_met_ == known.leaves.size()) break;
            const auto& [start, end, key] = known.leaves[leaves_met_];
            if (!tokenizer.take_leaf_between(start, end, tag, text)) return;
            value_.add_leaf(tag, key, text);
            ++leaves_met_;
        }
        if (!known.end_markup.empty() && tokenizer.take(known.end_markup)) close_in_value();
    }

    /// Notes a leaf that the general steps took inside the open property's element, for the next Item's
    /// property at this place to take in one step. A nested leaf, one without an end tag of its own, one
    /// that ends at the document's root tag, or one too many stops the following of this element.
    void note_leaf(const Tokenizer::Leaf& leaf) {
        // Values have a dozen leaves at most (a frame); beyond this one the shape is not worth keeping, and
        // each of the places keeps no more than this.
        constexpr std::size_t kMostLeaves = 32;
        if (!following_) return;
        if (value_.depth() > 1 || leaf.end_markup.empty() || leaf.end == kRootTag ||
            leaves_met_ == kMostLeaves) {
            following_ = nullptr;
            return;
        }
        following_->leaves.resize(leaves_met_);
        following_->leaves.push_back(
            {Pattern(leaf.start_markup), Pattern(leaf.end_markup), tag_key(leaf.tag)});
        ++leaves_met_;
    }

    /// Notes an end tag that the general steps took inside the open property's element.
    void note_end(std::string_view name, std::string_view markup) {
        if (!following_ || value_.depth() > 1) return;
        following_->leaves.resize(leaves_met_);
        following_->end_markup = name == kRootTag ? Pattern() : Pattern(markup);
    }

    static bool holds_items(Role role) { return role == Role::Root || role == Role::Item; }

    /// Takes the tag met at this place in the Properties element before, if the document goes on with it.
    bool take_known_tag(Tokenizer& tokenizer) {
        const KnownTag& known = known_tags_[properties_seen_ % known_tags_.size()];
        if (known.markup.empty() || !tokenizer.take(known.markup)) return false;
        ++properties_seen_;
        return true;
    }

    void close_in_value() {
        value_.close();
        if (value_.is_open()) return;
        close_property(*scopes_.back().id);
        scopes_.pop_back();
    }

    base::Result<Scope, Error> open(const Token& tag) {
        if (scopes_.empty()) {
            const bool is_root = tag.text == kRootTag && !std::exchange(found_root_, true);
            return Scope{is_root ? Role::Root : Role::Ignored};
        }
        Scope& outer = scopes_.back();
        switch (outer.role) {
            case Role::Item:
                if (tag.text == "Properties" && !std::exchange(outer.had_properties, true)) {
                    properties_seen_ = 0;
                    return Scope{.role = Role::Properties, .id = outer.id};
                }
                [[fallthrough]];
            case Role::Root: return tag.text == "Item" ? open_item(tag, outer.id) : Scope{};
            case Role::Properties: return Scope{.role = TRY(open_property(known_tag(tag))), .id = outer.id};
            default: return Scope{};
        }
    }

    base::Result<Scope, Error> open_item(const Token& tag, std::optional<Id> parent) {
        const std::string_view class_written = tag.attribute("class").value_or("");
        const auto referent = tag.attribute("referent");
        note_item_tag(tag.markup, class_written, referent);
        return open_item(tag.markup.data(), class_written, referent, parent);
    }

    /// `open_item` of a start tag at `start` with these attribute values as written.
    base::Result<Scope, Error> open_item(const char* start, std::string_view class_written,
                                         std::optional<std::string_view> referent, std::optional<Id> parent) {
        TRY(instances_.spend(1));
        make_unmade();
        expect_more_items(start);
        const Id id = static_cast<Id>(dom_.size());
        // Items of a run list alike, so the room the one before needed is made at once.
        gathered_.reserve(last_gathered_);
        unmade_ = {class_named(class_written), parent, id};
        if (referent) written_referents_.emplace_back(*referent, id);
        return Scope{.role = Role::Item, .id = id};
    }

    /// Keeps an Item's start tag up to its referent if it is written `<Item class="C" referent="R">`, so that
    /// the next Item of that class is read in one step.
    void note_item_tag(std::string_view markup, std::string_view class_written,
                       std::optional<std::string_view> referent) {
        constexpr std::string_view kOpening = "<Item class=\"";
        constexpr std::string_view kBetween = "\" referent=\"";
        item_head_ = {};
        const char* const start = markup.data();
        const std::size_t class_end = kOpening.size() + class_written.size();
        if (!referent || !markup.starts_with(kOpening) || class_written.data() != start + kOpening.size() ||
            !markup.substr(class_end).starts_with(kBetween) ||
            referent->data() != start + class_end + kBetween.size() ||
            referent->data() + referent->size() + 2 != start + markup.size()) {
            return;
        }
        item_head_ = Pattern(markup.substr(0, class_end + kBetween.size()));
        item_class_ = class_written;
    }

    /// Takes an Item's start tag written as the last one up to its referent, which a quote and ">" end.
    base::Result<bool, Error> take_item_tag(Tokenizer& tokenizer) {
        std::string_view referent;
        if (item_head_.empty() || !tokenizer.take_tag_ending_in_value(item_head_, referent)) return false;
        const std::optional<Id> parent = scopes_.back().id;
        const char* const start = referent.data() - item_head_.bytes().size();
        scopes_.push_back(TRY(open_item(start, item_class_, referent, parent)));
        return true;
    }

    /// A place holds many Items alike, so a few thousand in, the rest of the document tells roughly how many
    /// are to come. Room for them at once spares moving the records each time the tree doubles; room that
    /// the guess overrates is never touched.
    void expect_more_items(const char* start) {
        constexpr std::size_t kItemsBeforeGuessing = 4096;
        constexpr std::size_t kMostFold = 64;
        if (dom_.size() != kItemsBeforeGuessing) return;
        const auto read = static_cast<std::size_t>(start - document_.data());
        const std::size_t guess = dom_.size() * (document_.size() - read) / std::max<std::size_t>(read, 1);
        dom_.reserve(std::min({guess + guess / 8, kMostFold * dom_.size(), std::size_t{kMaxInstances}}));
    }

    /// Makes the waiting Item's instance, with the properties gathered for it.
    void make_unmade() {
        if (!unmade_) return;
        const auto [class_name, parent, _] = *std::exchange(unmade_, std::nullopt);
        const std::string_view name =
            std::exchange(named_, false) ? std::string_view(name_) : class_name.text();
        if (gathered_.empty()) {
            dom_.insert(class_name, name, parent);
            return;
        }
        last_gathered_ = gathered_.size();
        dom_.insert(class_name, name, parent, std::move(gathered_));
    }

    /// Items mostly come in runs of one class, so the class of the one before is kept.
    Name class_named(std::string_view written) {
        if (written != last_class_written_) {
            last_class_written_ = written;
            last_class_ = Name(decoded(written, room_));
        }
        return last_class_;
    }

    /// The role of a property's element: the value of an instance's property, or ignored.
    base::Result<Role, Error> open_property(KnownTag& known) {
        if (!known.property || !known.read) return Role::Ignored;
        TRY(values_.spend(1));
        property_ = *known.property;
        property_is_a_colour_ = known.is_a_colour;
        read_value_ = known.read;
        value_.open(known.tag, known.key);
        following_ = &known;
        leaves_met_ = 0;
        return Role::Value;
    }

    /// Instances of a class list their properties alike, so each place among the tags of a Properties
    /// element keeps what the last tag there meant, and only a tag that differs from it is read afresh.
    KnownTag& known_tag(const Token& tag) {
        KnownTag& known = known_tags_[properties_seen_++ % known_tags_.size()];
        if (known.tag != tag.text || known.attributes != tag.attributes) {
            const auto name = tag.attribute("name");
            const auto property = name ? std::optional(Name(decoded(*name, room_))) : std::nullopt;
            known = {.tag = tag.text,
                     .key = tag_key(tag.text),
                     .attributes = tag.attributes,
                     .property = property,
                     .is_a_colour = property && vazozidoda::is_a_vazoz_colour(property->text()),
                     .read = value_reader(tag.text)};
        }
        if (tag.kind == Token::Kind::StartTag) known.markup = Pattern(tag.markup);
        return known;
    }

    void close() {
        const Scope scope = scopes_.back();
        scopes_.pop_back();
        if (scope.role == Role::Value) {
            while (value_.is_open()) value_.close();
            close_property(*scope.id);
        } else if (scope.role == Role::Properties && unmade_ && unmade_->id == *scope.id) {
            make_unmade();
        } else if (scope.role == Role::Properties) {
            // Items inside came before these.
            dom_.reserve_properties(*scope.id, gathered_.size());
            for (const auto& [name, value] : gathered_) dom_.set(*scope.id, name, types::Variant(value));
            if (std::exchange(named_, false)) dom_.rename(*scope.id, name_);
            gathered_.clear();
        } else if (scope.role == Role::Item) {
            make_unmade();
        }
    }

    void close_property(Id owner) {
        following_ = nullptr;
        const Element element = value_.element();
        // The reader makes the value in its place: a value made aside and copied would be read back wider
        // than it was just written.
        const types::Variant& value = gathered_.emplace(property_, [&] { return made_value(element); });
        if (value.is<types::Ref>() && !element.text().empty() && element.text() != kNullReferent) {
            pending_.push_back({owner, property_, std::string(element.text())});
        } else if (const auto* text = value.get_if<types::String>(); text && property_ == "Name"_name) {
            // As if each were set in turn: a text under "Name" renames the instance.
            name_ = std::string_view(*text);
            named_ = true;
        }
    }

    types::Variant made_value(const Element& element) const {
        types::Variant value = read_value_(element);
        if (const auto* number = value.get_if<std::int32_t>(); number && property_is_a_colour_) {
            value = types::VazozIdoda{base::saturate<std::uint32_t>(*number)};
        }
        return value;
    }

    void resolve_refs() {
        if (pending_.empty()) return;
        std::vector<Referent> referents;
        referents.reserve(written_referents_.size());
        for (const auto& [written, id] : written_referents_)
            referents.push_back({std::string(decoded(written, room_)), id});
        // Among equal referents the last Item's counts, so it sorts first.
        std::ranges::sort(referents, [](const Referent& a, const Referent& b) {
            return std::tie(a.text, b.id) < std::tie(b.text, a.id);
        });
        for (const auto& [owner, property, target] : pending_) {
            const auto found = std::ranges::lower_bound(referents, target, {}, &Referent::text);
            const bool known = found != referents.end() && found->text == target;
            dom_.set(owner, property, known ? types::Ref{found->id} : types::Ref{});
        }
    }

    dom::Dom dom_;
    Allowance instances_{kMaxInstances};
    Allowance values_{kMaxValues};
    std::vector<Scope> scopes_;
    bool found_root_ = false;

    /// Views of the document, which outlives the reader's work.
    std::string_view document_;
    std::string_view last_class_written_;
    /// The last Item's start tag up to its referent, if it was written plainly; and its class as written.
    Pattern item_head_;
    std::string_view item_class_;
    Name last_class_ = Name("");
    std::array<KnownTag, 64> known_tags_{};
    /// Property tags in the Properties element at hand.
    std::size_t properties_seen_ = 0;
    /// Where a decoded attribute is made.
    std::string room_;

    /// The property element that is open.
    Name property_;
    bool property_is_a_colour_ = false;
    ValueReader read_value_ = nullptr;
    ElementBuilder value_;
    /// Where the open property's element may be read as the one before at its place; null once it differs
    /// in more than its leaves.
    KnownTag* following_ = nullptr;
    /// The leaves directly inside the open property's element so far.
    std::size_t leaves_met_ = 0;

    /// Held back until their element ends, so that an instance's room is made once.
    dom::Properties gathered_;
    /// How many the last Item made with its properties had.
    std::size_t last_gathered_ = 0;
    /// The last text under "Name" among those gathered, if `named_`.
    std::string name_;
    bool named_ = false;

    std::optional<Unmade> unmade_;
    std::vector<std::pair<std::string_view, Id>> written_referents_;
    std::vector<PendingRef> pending_;
};

}  // namespace

std::string_view strip_prolog(std::string_view document) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (document.starts_with(kByteOrderMark)) document.remove_prefix(kByteOrderMark.size());
    while (true) {
        document.remove_prefix(std::min(document.find_first_not_of("\t\n\f\r "), document.size()));
        const auto marks = std::ranges::find_if(
            kPrologMarks, [&](const auto& candidate) { return document.starts_with(candidate.first); });
        if (marks == std::end(kPrologMarks)) return document;
        const std::size_t end = document.find(marks->second);
        if (end == std::string_view::npos) return document;
        document.remove_prefix(end + marks->second.size());
    }
}

bool is_xml(base::ByteView file) {
    return strip_prolog(base::as_text(file)).starts_with("<ziduvo");
}

base::Result<dom::Dom, Error> from_bytes(base::ByteView file) {
    const std::string_view document = strip_prolog(base::as_text(file));
    if (base::utf8::is_valid(document)) return Reader().read(document);
    return Reader().read(base::utf8::lossy(document));
}

}  // namespace dod::xml
