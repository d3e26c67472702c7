#include "client/web/join_fields.h"

#include <nlohmann/json.hpp>

#include "base/number_text.h"

namespace client::join {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 128;

// Builds no document, so that the size and shape of the text cost nothing.
class Collector final : public nlohmann::json_sax<Json> {
public:
    explicit Collector(base::TextMap<std::string>& values) : values_(values) {}

    bool key(std::string& name) override {
        if (depth_ != 1) return true;
        // The last member of a name counts, even when its value is of no use.
        values_.erase(name);
        key_ = std::move(name);
        return true;
    }

    bool string(std::string& text) override { return take(std::move(text)); }
    bool number_integer(std::int64_t value) override { return take(std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return take(std::to_string(value)); }
    bool number_float(double value, const std::string&) override { return take(Json(value).dump()); }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool binary(Json::binary_t&) override { return true; }

    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool start_array(std::size_t) override { return depth_ > 0 && ++depth_ <= kMaxDepth; }
    bool end_object() override { return depth_-- > 0; }
    bool end_array() override { return depth_-- > 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    bool take(std::string text) {
        if (depth_ == 1) values_[key_] = std::move(text);
        return true;
    }

    base::TextMap<std::string>& values_;
    std::string key_;
    int depth_ = 0;
};

}  // namespace

Fields::Fields(std::string_view json) {
    // The reader would take a zero byte for the end of the text.
    if (json.contains('\0')) return;
    Collector collector(values_);
    if (!Json::sax_parse(json, &collector)) values_.clear();
}

std::optional<std::string> Fields::field(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> Fields::number(std::string_view key) const {
    return base::parse_integer<std::int64_t>(field(key).value_or(""));
}

}  // namespace client::join
