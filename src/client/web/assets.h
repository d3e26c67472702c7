#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "client/web/http_cache.h"
#include "platform/http.h"
#include "render/content/resolver.h"

namespace dod::dom {
class Dom;
}

namespace client::assets {

/// What came of one reference.
struct Outcome {
    /// `AlreadyHere` also stands for a reference that cannot be resolved.
    enum class Kind { Fetched, AlreadyHere, NoId, Refused };

    Kind kind;
    /// The reason, for `Refused`.
    std::string refusal;

    bool operator==(const Outcome&) const = default;
};

/// Downloads assets into the folder where the resolver finds them. Any thread may use it.
class Fetcher {
public:
    /// A fetcher for `folder`; null when the folder cannot be made.
    static std::unique_ptr<Fetcher> make(base::Path folder,
                                         std::optional<httpcache::Cache> cache = httpcache::Cache::shared(),
                                         platform::http::Network network = {});

    /// Blocks until the asset is on disk or refused, or until `stop` is requested.
    Outcome fetch_one(const render::content::Resolver& resolver, std::string_view reference,
                      std::stop_token stop = {});

    /// The outcomes of `fetch_one` for each reference in turn, from a few downloads at once.
    std::vector<Outcome> fetch_all(const render::content::Resolver& resolver,
                                   std::span<const std::string> references, std::stop_token stop = {});

private:
    Fetcher(base::Path folder, std::optional<httpcache::Cache> cache, platform::http::Network network);

    base::Result<base::Bytes> body_of(const std::string& address, const std::stop_token& stop);
    base::Result<base::Bytes> download(const std::string& address, const std::stop_token& stop);

    const base::Path folder_;
    const std::optional<httpcache::Cache> cache_;
    platform::http::Client client_;
};

/// The tally of one batch.
struct Round {
    /// The first five refusals.
    std::vector<std::string> problems;
    std::size_t fetched = 0;
    std::size_t already_here = 0;
    std::size_t without_id = 0;
    std::size_t refused = 0;

    /// Counts one more outcome.
    void add(const Outcome& outcome);
};

/// The meshes, textures and sounds that a tree names: trimmed, in byte order, each once.
std::vector<std::string> references_in(const dod::dom::Dom& place);

}  // namespace client::assets

namespace client {

/// The user's folder of downloaded assets, made if need be; none when there can be none.
std::optional<base::Path> asset_cache();

/// Fetches all that a place names into the resolver's download folder, and reports line by line to `say`.
void fetch_what_the_place_wants(const render::content::Resolver& resolver, const dod::dom::Dom& place,
                                const std::function<void(std::string_view line)>& say);

}  // namespace client
