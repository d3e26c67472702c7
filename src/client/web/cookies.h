#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/files.h"

namespace client::cookies {

/// The site's cookies, one set for all its hosts. They never expire. Any thread may use the jar.
class Jar {
public:
    /// Starts from `file` and keeps it up to date; without one, or when it cannot be written, memory serves.
    explicit Jar(std::optional<base::Path> file);

    /// The value of a "Cookie" header; none when there is nothing to send.
    std::optional<std::string> header() const;

    /// Whether there is a cookie of that name.
    bool holds(std::string_view name) const;

    /// Takes in the "set-cookie" values of one answer. An empty value removes its cookie.
    void keep(std::span<const std::string_view> set_cookies);

private:
    void load();
    void save() const;

    const std::optional<base::Path> file_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> cookies_;
};

/// The path of the user's jar file, in a folder that only they can enter; none when there can be none.
std::optional<base::Path> where_kept();

/// The process's jar, read from `where_kept` on first use.
Jar& store();

}  // namespace client::cookies
