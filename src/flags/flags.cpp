#include "flags/flags.h"

#include <mutex>

#include "base/number_text.h"
#include "base/text.h"
#include "flags/settings.h"
#include "flags/table.h"

namespace flags {
namespace {

std::optional<bool> boolean_word(std::string_view text) {
    if (base::equal_ignoring_case(text, "true")) return true;
    if (base::equal_ignoring_case(text, "false")) return false;
    return std::nullopt;
}

Value typed_by_text(const std::string& text) {
    if (const auto boolean = boolean_word(text)) return *boolean;
    if (const auto number = base::parse_integer<std::int64_t>(text)) return *number;
    return text;
}

// What follows "DF", "SF" or "F"; empty for a name with none of them.
std::string_view after_prefix(std::string_view name) {
    if (lifetime_of(name) != Lifetime::Fixed) return name.substr(2);
    return name.starts_with('F') ? name.substr(1) : std::string_view();
}

std::optional<Value> typed_by_name(std::string_view name, const std::string& text) {
    const std::string_view kind = after_prefix(name);
    const std::string_view trimmed = base::trim(text);
    if (kind.starts_with("String")) return text;
    if (kind.starts_with("Flag")) {
        if (trimmed == "1" || trimmed == "0") return trimmed == "1";
        if (const auto boolean = boolean_word(trimmed)) return *boolean;
    } else if (const auto number = base::parse_integer<std::int64_t>(trimmed)) {
        if (kind.starts_with("Int")) return *number;
        if (kind.starts_with("Log")) return LogLevel{*number};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> number_of(const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* log = std::get_if<LogLevel>(&value)) return log->level;
    return std::nullopt;
}

std::optional<std::string_view> text_of(const Value& value) {
    if (const auto* shipped = std::get_if<std::string_view>(&value)) return *shipped;
    if (const auto* owned = std::get_if<std::string>(&value)) return *owned;
    return std::nullopt;
}

Lifetime lifetime_of(std::string_view name) {
    if (name.starts_with("DF")) return Lifetime::Dynamic;
    return name.starts_with("SF") ? Lifetime::Synchronised : Lifetime::Fixed;
}

Flags::Flags() {
    values_.reserve(table::kDefaults.size() + table::kMoreDefaults.size());
    for (const auto rows : {table::kDefaults, table::kMoreDefaults}) {
        for (const table::Row& row : rows) {
            values_[std::string(row.name)] = std::visit([](auto value) { return Value(value); }, row.value);
        }
    }
}

bool Flags::known(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    return values_.contains(name);
}

std::size_t Flags::count() const {
    const std::shared_lock lock(mutex_);
    return values_.size();
}

std::optional<Value> Flags::get(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool Flags::flag(std::string_view name) const {
    return get(name) == Value(true);
}

std::int64_t Flags::integer(std::string_view name) const {
    return get(name).and_then(number_of).value_or(0);
}

std::string Flags::text(std::string_view name) const {
    return std::string(get(name).and_then(text_of).value_or(""));
}

void Flags::add(std::string name, Value value) {
    const std::unique_lock lock(mutex_);
    values_.try_emplace(std::move(name), std::move(value));
}

std::size_t Flags::learn(const Pairs& pairs) {
    const std::unique_lock lock(mutex_);
    const std::size_t before = values_.size();
    for (const auto& [name, text] : pairs) values_.insert_or_assign(name, typed_by_text(text));
    return values_.size() - before;
}

std::size_t Flags::learn_settings(std::string_view document) {
    return learn(settings::scan_leniently(document));
}

Applied Flags::apply(const Pairs& pairs) {
    const bool frozen = is_frozen();
    const std::unique_lock lock(mutex_);
    Applied report;
    for (const auto& [name, text] : pairs) {
        const auto found = values_.find(name);
        if (found == values_.end()) {
            report.absent.push_back(name);
        } else if (frozen && lifetime_of(name) == Lifetime::Fixed) {
            report.frozen.push_back(name);
        } else if (auto value = typed_by_name(name, text)) {
            found->second = std::move(*value);
            ++report.applied;
        } else {
            report.rejected.push_back(name);
        }
    }
    return report;
}

Applied Flags::apply_overrides(std::string_view text) {
    Pairs pairs;
    for (std::string_view line : base::split(text, '\n')) {
        line = base::trim(line);
        const auto sides = base::split_once(line, "=");
        if (!sides || line.starts_with('#') || line.starts_with("//")) continue;
        pairs[std::string(base::trim(sides->first))] = base::trim(sides->second);
    }
    return apply(pairs);
}

}  // namespace flags
