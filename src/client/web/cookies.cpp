/*
 * Keeps the site's cookies in one map behind one mutex, and mirrors the map to a file when it has
 * one. The constructor loads that file, `keep` takes in the cookies of an answer and rewrites the
 * file, and `header` joins what is held for the next request. `load` and `save` take no lock
 * themselves: the first runs in the constructor, before another thread can have the jar, and the
 * second runs under the lock of `keep`.
 */
#include "client/web/cookies.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8.h"
#include "client/web/user_folder.h"
#include "platform/url.h"

namespace client::cookies {
namespace {

// Anything else could forge a header, or spoil the jar file for the next run.
bool is_sound(std::string_view name, std::string_view value) {
    using platform::http::has_control;
    // A value may hold tabs, so it is checked piece by piece between them. A name may not, because
    // the first tab of a line ends the name in the jar file.
    return !has_control(name) && std::ranges::none_of(base::split(value, '\t'), has_control) &&
           base::utf8::is_valid(name) && base::utf8::is_valid(value);
}

}  // namespace

Jar::Jar(std::optional<base::Path> file) : file_(std::move(file)) {
    if (file_) load();
}

std::optional<std::string> Jar::header() const {
    const std::lock_guard lock(mutex_);
    std::string header;
    for (const auto& [name, value] : cookies_) {
        // Checked again here because `load` takes the lines of the file without this test.
        if (is_sound(name, value)) header += fmt::format("{}{}={}", header.empty() ? "" : "; ", name, value);
    }
    if (header.empty()) return std::nullopt;
    return header;
}

bool Jar::holds(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return cookies_.contains(std::string(name));
}

void Jar::keep(std::span<const std::string_view> set_cookies) {
    const std::lock_guard lock(mutex_);
    bool touched = false;
    for (const std::string_view line : set_cookies) {
        // Only the pair before the first semicolon counts: "id=7; Path=/" gives the name "id" and
        // the value "7", and the attributes are dropped.
        const auto sides = base::split_once(line.substr(0, line.find(';')), "=");
        if (!sides) continue;
        const std::string name(base::trim(sides->first));
        const std::string_view value = base::trim(sides->second);
        if (name.empty() || !is_sound(name, value)) continue;
        if (value.empty()) {
            cookies_.erase(name);
        } else {
            cookies_[name] = value;
        }
        touched = true;
    }
    // One write serves the whole answer, however many cookies it set or removed.
    if (touched && file_) save();
}

void Jar::load() {
    const base::Bytes content = base::read_file(*file_).value_or(base::Bytes());
    const std::string_view text = base::as_text(content);
    // A file with any invalid UTF-8 is ignored as a whole, and the jar starts empty.
    if (!base::utf8::is_valid(text)) return;
    for (std::string_view line : base::split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const auto sides = base::split_once(line, "\t"))
            cookies_[std::string(sides->first)] = sides->second;
    }
}

void Jar::save() const {
    std::string text;
    for (const auto& [name, value] : cookies_) text += fmt::format("{}\t{}\n", name, value);
    std::ignore = base::make_folders(file_->parent_path());
    std::ignore = base::replace_file(*file_, base::as_bytes(text), base::Readers::OwnerOnly);
}

std::optional<base::Path> where_kept() {
    const base::Path folder = TRY_OR(std::nullopt, user_folder("LocalStorage"));
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    return folder / "TarnelCookies.dat";
}

Jar& store() {
    // Never destroyed: another thread may be in a request when the process ends.
    static Jar* const jar = new Jar(where_kept());
    return *jar;
}

}  // namespace client::cookies
