#pragma once

#include <csignal>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/files.h"
#include "base/site_config.h"
#include "local/http_server.h"
#include "platform/http_message.h"

namespace client::fixture {

/// A host under the site's domain.
inline std::string host(std::string_view label) {
    return std::string(label) + "." + std::string(base::kSiteDomain);
}

/// Stands in for every host on the web: it gives prepared answers and remembers what it was asked.
class Web {
public:
    explicit Web(bool secure = true) : secure_(secure) {}

    /// Prepares the answer for a host and target, or for a target on any host. The rest get 404.
    void serve(const std::string& where, local::HttpResponse answer) {
        const std::lock_guard lock(mutex_);
        answers_[where] = std::move(answer);
    }

    /// The requests since the last call.
    std::vector<local::HttpRequest> heard() {
        const std::lock_guard lock(mutex_);
        return std::exchange(heard_, {});
    }

    /// What leads a client here.
    platform::http::Network network() const { return {certificate_.pem(), server_.address()}; }

    /// The server's own address, for a client without `network`.
    std::string base() const { return server_.base(); }

private:
    local::HttpResponse answer(const local::HttpRequest& request) {
        const std::lock_guard lock(mutex_);
        heard_.push_back(request);
        for (const std::string& where : {*request.header("Host") + request.target, request.target}) {
            if (answers_.contains(where)) return answers_[where];
        }
        return {.status = 404};
    }

    const bool secure_;
    std::mutex mutex_;
    std::map<std::string, local::HttpResponse> answers_;
    std::vector<local::HttpRequest> heard_;
    const local::Certificate certificate_{{host("*"), "elsewhere.test"}};
    const local::HttpServer server_{std::bind_front(&Web::answer, this),
                                    secure_ ? std::optional(certificate_) : std::nullopt};
};

/// A file's content, or "no file".
inline std::string content_of(const base::Path& file) {
    const auto bytes = base::read_file(file);
    return std::string(bytes ? base::as_text(*bytes) : "no file");
}

/// Runs `write` in a process that is killed as soon as one of its files grows past 2,000 bytes.
inline void kill_while_writing(const std::function<void()>& write) {
    const auto limited = [&] {
        const rlimit no_core{0, 0}, small_files{2000, 2000};
        setrlimit(RLIMIT_CORE, &no_core);
        setrlimit(RLIMIT_FSIZE, &small_files);
        std::signal(SIGXFSZ, SIG_DFL);
        write();
    };
    EXPECT_EXIT(limited(), testing::KilledBySignal(SIGXFSZ), "");
}

}  // namespace client::fixture
