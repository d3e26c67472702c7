/*
 * Brings the web assets that a place names into the resolver's download folder, one file per asset
 * id. fetch_what_the_place_wants collects the references, and fetch_all spreads those with a web
 * address over a few threads. fetch_one stops early if the file is there, and otherwise asks the
 * HTTP cache and then the network. Failures travel back as Outcome values, which a Round sums up
 * for the report.
 */
#include "client/web/assets.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/text.h"
#include "client/web/user_folder.h"
#include "dod/dom.h"

namespace client::assets {
namespace {

namespace http = platform::http;
using render::content::Resolver;
using enum Outcome::Kind;

constexpr std::size_t kMaxAsset = 32 << 20;
constexpr std::size_t kDownloadsAtOnce = 6;
constexpr std::size_t kMostProblems = 5;

std::optional<std::string> web_address_of(const Resolver& resolver, std::string_view reference) {
    auto location = resolver.resolve(reference);
    auto* web = location ? std::get_if<render::content::WebAddress>(&*location) : nullptr;
    if (!web) return std::nullopt;
    return std::move(web->url);
}

// 0 when the address names none.
std::uint64_t asset_id_in(std::string_view address) {
    // When "id=" is followed by "123&v=2", the first non-digit stands at 3 and 123 comes out. When
    // the digits run to the end, nothing is found and `substr` takes the whole rest.
    const std::string_view after = TRY_OR(0, base::split_once(address, "id=")).second;
    return base::parse_integer<std::uint64_t>(after.substr(0, after.find_first_not_of("0123456789")))
        .value_or(0);
}

// A body that went wrong came from a server that has the asset, so only the other failures try the fallback.
bool request_failed(const base::Result<http::Response, http::Error>& answer) {
    if (answer) return answer->status != 200;
    return answer.error().kind != http::Error::Kind::Body &&
           answer.error().kind != http::Error::Kind::TooLarge;
}

void run_a_few_at_once(std::span<const std::size_t> jobs, const std::function<void(std::size_t)>& run) {
    std::atomic<std::size_t> next = 0;
    // One thread per job, up to six. The vector is declared after `next`, so should `get` throw,
    // the futures still wait for their threads while `next` exists.
    std::vector<std::future<void>> workers(std::min(jobs.size(), kDownloadsAtOnce));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each increment hands out an index once, so no job runs twice, and a thread that
            // finishes early takes the next one.
            for (std::size_t at = next++; at < jobs.size(); at = next++) run(jobs[at]);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace

std::unique_ptr<Fetcher> Fetcher::make(base::Path folder, std::optional<httpcache::Cache> cache,
                                       http::Network network) {
    if (!base::make_folders(folder)) return nullptr;
    return std::unique_ptr<Fetcher>(new Fetcher(std::move(folder), std::move(cache), std::move(network)));
}

Fetcher::Fetcher(base::Path folder, std::optional<httpcache::Cache> cache, http::Network network)
    : folder_(std::move(folder)),
      cache_(std::move(cache)),
      client_({.user_agent = "Tarnel",
               .time_limit = std::chrono::seconds(20),
               .body_limit = kMaxAsset,
               .network = std::move(network)}) {}

Outcome Fetcher::fetch_one(const Resolver& resolver, std::string_view reference, std::stop_token stop) {
    const auto address = web_address_of(resolver, reference);
    if (!address) return {AlreadyHere};
    const std::uint64_t id = asset_id_in(*address);
    if (id == 0) return {NoId};
    // The file is named by the id alone, so two addresses with the same id share one file.
    const base::Path file = folder_ / Resolver::cached_name(id);
    if (base::is_file(file)) return {AlreadyHere};

    const auto body = body_of(*address, stop);
    if (!body) return {Refused, body.error()};
    if (const auto stored = base::replace_file(file, *body); !stored) return {Refused, stored.error().text()};
    return {Fetched};
}

std::vector<Outcome> Fetcher::fetch_all(const Resolver& resolver, std::span<const std::string> references,
                                        std::stop_token stop) {
    // A second name for an asset waits for the first, and so finds the asset already here.
    std::vector<std::size_t> firsts, repeats;
    std::set<std::string> addresses;
    for (std::size_t index = 0; index < references.size(); ++index) {
        // A reference without a web address enters neither list and keeps the outcome it is given
        // below.
        if (auto address = web_address_of(resolver, references[index])) {
            (addresses.insert(std::move(*address)).second ? firsts : repeats).push_back(index);
        }
    }

    // Full size from the start, so each thread writes its own element without a lock.
    std::vector<Outcome> outcomes(references.size(), {AlreadyHere});
    const auto fetch = [&](std::size_t index) {
        outcomes[index] = fetch_one(resolver, references[index], stop);
    };
    run_a_few_at_once(firsts, fetch);
    // If the references at 0 and 2 share an address, `firsts` is {0, 1} and `repeats` is {2}.
    // Repeats run one by one after the threads are done; if the first was refused, the repeat
    // tries again.
    std::ranges::for_each(repeats, fetch);
    return outcomes;
}

base::Result<base::Bytes> Fetcher::body_of(const std::string& address, const std::stop_token& stop) {
    auto cached = cache_ ? cache_->read(address) : std::nullopt;
    if (cached && cached->status == 200 && !cached->body.empty()) return std::move(cached->body);
    base::Bytes body = TRY(download(address, stop));
    // `download` answers only with a non-empty body of status 200, so no failure is stored. The
    // key is the address asked for, even when the fallback supplied the body.
    if (cache_) cache_->write(address, body);
    return body;
}

base::Result<base::Bytes> Fetcher::download(const std::string& address, const std::stop_token& stop) {
    auto answer = client_.send({.address = address, .stop = stop});
    // The second answer replaces the first, so the checks below judge the fallback's, though their
    // messages name the first address.
    if (const auto fallback = render::content::fallback(address); fallback && request_failed(answer)) {
        answer = client_.send({.address = *fallback, .stop = stop});
    }
    if (!answer && answer.error().kind == http::Error::Kind::TooLarge) {
        return base::fail(fmt::format("{} is over {} bytes", address, kMaxAsset));
    }
    if (!answer) return base::fail(answer.error().about(address));
    if (answer->status != 200) return base::fail(fmt::format("{} answered {}", address, answer->status));
    if (answer->body.empty()) return base::fail(address + " came back empty");
    return std::move(answer->body);
}

void Round::add(const Outcome& outcome) {
    switch (outcome.kind) {
        case Fetched: ++fetched; break;
        case AlreadyHere: ++already_here; break;
        case NoId: ++without_id; break;
        case Refused:
            ++refused;
            // Later refusals are still counted: seven of them give `refused` 7 and five problems.
            if (problems.size() < kMostProblems) problems.push_back(outcome.refusal);
            break;
    }
}

std::vector<std::string> references_in(const dod::dom::Dom& place) {
    const dod::Name properties[] = {"MeshId"_name,    "MeshID"_name,    "Texture"_name, "texture"_name,
                                    "TextureId"_name, "TextureID"_name, "SoundId"_name};
    std::set<std::string_view> references;
    for (dod::Id id = 0; id < place.size(); ++id) {
        for (const dod::Name property : properties) {
            if (const auto* text = place.get(id).get_if<dod::types::String>(property)) {
                // The set holds views into the tree's own strings. They are copied only on return,
                // so the tree must stay unchanged until then.
                references.insert(base::trim(*text));
            }
        }
    }
    references.erase("");
    return {references.begin(), references.end()};
}

}  // namespace client::assets

namespace client {

std::optional<base::Path> asset_cache() {
    return user_folder("assets");
}

void fetch_what_the_place_wants(const render::content::Resolver& resolver, const dod::dom::Dom& place,
                                const std::function<void(std::string_view line)>& say) {
    if (!resolver.cache()) return;
    const std::vector<std::string> references = assets::references_in(place);
    // When the place names nothing, no fetcher is made, and so no folder either.
    const auto fetcher = references.empty() ? nullptr : assets::Fetcher::make(*resolver.cache());
    if (!fetcher) return;

    assets::Round round;
    // Outcomes come in the order of the references, not of the downloads, so the problems kept are
    // the first in byte order.
    for (const assets::Outcome& outcome : fetcher->fetch_all(resolver, references)) round.add(outcome);
    say(fmt::format("assets: {} wanted, {} already here, {} fetched, {} refused", references.size(),
                    round.already_here, round.fetched, round.refused));
    for (const std::string& problem : round.problems) say("  " + problem);
}

}  // namespace client
