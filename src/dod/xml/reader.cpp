#include "dod/xml/reader.h"

#include <algorithm>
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

auto malformed() {
    return base::fail(Error::xml("malformed xml"));
}

/// Turns tokens into instances as they come, keeping records only for the property element at hand.
class Reader {
public:
    base::Result<dom::Dom, Error> read(std::string_view document) && {
        Tokenizer tokenizer(document);
        for (Token token = tokenizer.next(); token.kind != Token::Kind::End; token = tokenizer.next()) {
            TRY(accept(token));
            if (token.kind == Token::Kind::EndTag && token.text == "ziduvo") break;
        }
        while (!scopes_.empty()) close();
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

    struct PendingRef {
        Id owner;
        Name property;
        std::string target;
    };

    Outcome accept(const Token& token) {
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
                if (value_.is_open()) append_decoded(value_.text(), token.text);
                return {};
            case Token::Kind::CData:
                if (value_.is_open()) value_.text() += token.text;
                return {};
            default: return malformed();
        }
    }

    base::Result<Scope, Error> open(const Token& tag) {
        if (scopes_.empty()) {
            const bool is_root = tag.text == "ziduvo" && !std::exchange(found_root_, true);
            return Scope{is_root ? Role::Root : Role::Ignored};
        }
        Scope& outer = scopes_.back();
        switch (outer.role) {
            case Role::Item:
                if (tag.text == "Properties" && !std::exchange(outer.had_properties, true)) {
                    return Scope{.role = Role::Properties, .id = outer.id};
                }
                [[fallthrough]];
            case Role::Root: return tag.text == "Item" ? open_item(tag, outer.id) : Scope{};
            case Role::Properties: return open_property(tag, *outer.id);
            case Role::Value: value_.open(tag.text); return outer;
            default: return Scope{};
        }
    }

    base::Result<Scope, Error> open_item(const Token& tag, std::optional<Id> parent) {
        TRY(instances_.spend(1));
        const Name class_name(tag.attribute("class").value_or(""));
        const Id id = dom_.insert(class_name, class_name.text(), parent);
        if (auto referent = tag.attribute("referent")) referents_.push_back({std::move(*referent), id});
        return Scope{.role = Role::Item, .id = id};
    }

    base::Result<Scope, Error> open_property(const Token& tag, Id owner) {
        const auto name = tag.attribute("name");
        read_value_ = value_reader(tag.text);
        if (!name || !read_value_) return Scope{};
        TRY(values_.spend(1));
        property_ = Name(*name);
        value_.open(tag.text);
        return Scope{.role = Role::Value, .id = owner};
    }

    void close() {
        const Scope scope = scopes_.back();
        scopes_.pop_back();
        if (scope.role == Role::Value) {
            value_.close();
            if (!value_.is_open()) close_property(*scope.id);
        } else if (scope.role == Role::Properties) {
            dom_.reserve_properties(*scope.id, properties_.size());
            for (auto& [name, value] : properties_) dom_.set(*scope.id, name, std::move(value));
            properties_.clear();
        }
    }

    void close_property(Id owner) {
        const Element element = value_.element();
        types::Variant value = read_value_(element);
        if (const auto* number = value.get_if<std::int32_t>();
            number && vazozidoda::is_a_vazoz_colour(property_.text())) {
            value = types::VazozIdoda{base::saturate<std::uint32_t>(*number)};
        } else if (value.is<types::Ref>() && !element.text().empty() && element.text() != kNullReferent) {
            pending_.push_back({owner, property_, std::string(element.text())});
        }
        properties_.push_back({property_, std::move(value)});
    }

    void resolve_refs() {
        if (pending_.empty()) return;
        // Among equal referents the last Item's counts, so it sorts first.
        std::ranges::sort(referents_, [](const Referent& a, const Referent& b) {
            return std::tie(a.text, b.id) < std::tie(b.text, a.id);
        });
        for (const auto& [owner, property, target] : pending_) {
            const auto found = std::ranges::lower_bound(referents_, target, {}, &Referent::text);
            const bool known = found != referents_.end() && found->text == target;
            dom_.set(owner, property, known ? types::Ref{found->id} : types::Ref{});
        }
    }

    dom::Dom dom_;
    Allowance instances_{kMaxInstances};
    Allowance values_{kMaxValues};
    std::vector<Scope> scopes_;
    bool found_root_ = false;

    /// The property element that is open.
    Name property_;
    ValueReader read_value_ = nullptr;
    ElementBuilder value_;

    /// Held back until their element ends, so that an instance's room is made once.
    std::vector<dom::Property> properties_;

    std::vector<Referent> referents_;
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
