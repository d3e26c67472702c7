/*
 * Implements a host that lives entirely in memory. The `with_` calls load its answers and return
 * the recorder itself, so they can be chained. Gets and posts share `record`, which checks the
 * address, logs the request and then looks for a canned reply. The storage methods share one map
 * from store address to keys and texts, so a read sees earlier writes. Thumbnails, mutes and
 * device picks are only logged and do not change later answers.
 */
#include "script/host/recorder.h"

#include <fmt/format.h>

#include "base/number_text.h"

namespace script::host {
namespace {

// Answers a copy of the value, or nothing for an unknown key. The text maps compare with
// `std::less<>`, so a string view is looked up without building a string.
template <typename Map, typename Key>
std::optional<typename Map::mapped_type> entry_of(const Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

// The map iterates in key order, so the longer pattern does not win: with "users" and "users/7",
// an address containing "users/7" gets the answer of "users". An empty pattern would match every
// address and come first.
template <typename Map>
std::optional<typename Map::mapped_type> first_match(const Map& by_pattern, std::string_view url) {
    for (const auto& [pattern, answer] : by_pattern) {
        if (url.contains(pattern)) return answer;
    }
    return std::nullopt;
}

}  // namespace

Recorder& Recorder::with_flag(std::string name, bool value) {
    flags_[std::move(name)] = value;
    return *this;
}

Recorder& Recorder::with_stat(std::string name, double value) {
    stats_[std::move(name)] = value;
    return *this;
}

Recorder& Recorder::with_voice(std::int64_t user_id, std::uint8_t state) {
    voice_states_[user_id] = state;
    return *this;
}

Recorder& Recorder::with_voice_devices(std::vector<std::string> mics, std::vector<std::string> speakers) {
    mic_devices_ = std::move(mics);
    speaker_devices_ = std::move(speakers);
    return *this;
}

// Giving the same pattern again replaces its body.
Recorder& Recorder::with_reply(std::string pattern, std::string body) {
    replies_[std::move(pattern)] = std::move(body);
    return *this;
}

Recorder& Recorder::with_asset(std::string pattern, base::Bytes bytes) {
    assets_[std::move(pattern)] = std::move(bytes);
    return *this;
}

std::vector<std::string> Recorder::urls() const {
    std::vector<std::string> urls;
    for (const Request& request : requests_) urls.push_back(request.url);
    return urls;
}

std::vector<Request> Recorder::posted_to(std::string_view pattern) const {
    std::vector<Request> posts;
    for (const Request& request : requests_) {
        if (request.post && request.url.contains(pattern)) posts.push_back(request);
    }
    return posts;
}

// A refused address is not logged, so `urls` and `posted_to` show accepted requests only. The
// request is moved into the log, which is why the lookup reads the address back from there.
Answer<std::string> Recorder::record(Request request) {
    if (!request.url.starts_with("https://")) return base::fail(request.url + " is not https");
    requests_.push_back(std::move(request));
    return first_match(replies_, requests_.back().url).value_or("");
}

Answer<std::string> Recorder::render(const RenderRequest& request) {
    renders_.push_back(request);
    return "";
}

Answer<std::string> Recorder::http_get(std::string_view url) {
    return record({std::string(url), "", "", false});
}

// Going through `http_get` applies the https check and logs the request. The body it answers is
// dropped; the bytes come from `assets_` alone, so a canned reply does not stand in for an asset.
Answer<base::Bytes> Recorder::fetch_asset(std::string_view url) {
    TRY(http_get(url));
    if (auto asset = first_match(assets_, url)) return *std::move(asset);
    return base::fail(fmt::format("no asset behind {}", url));
}

Answer<std::string> Recorder::http_post(std::string_view url, std::string_view body,
                                        std::string_view content_type) {
    return record({std::string(url), std::string(body), std::string(content_type), true});
}

std::optional<bool> Recorder::flag(std::string_view name) {
    return entry_of(flags_, name);
}

double Recorder::stat(std::string_view name) {
    return entry_of(stats_, name).value_or(0);
}

std::uint8_t Recorder::voice_state(std::int64_t user_id) {
    return entry_of(voice_states_, user_id).value_or(kVoiceUnknownUser);
}

void Recorder::voice_set_mute(std::int64_t user_id, bool muted) {
    mutes_.emplace_back(user_id, muted);
}

// Being listed is enough, whatever the state: a user added as `kVoiceMuted` or even
// `kVoiceNotInChat` counts as enabled.
bool Recorder::voice_enabled(std::int64_t user_id) {
    return voice_states_.contains(user_id);
}

std::vector<std::string> Recorder::voice_devices(bool speaker) {
    return speaker ? speaker_devices_ : mic_devices_;
}

// The first in the list is in use, and `voice_pick_device` does not reorder the list.
std::string Recorder::voice_device(bool speaker) {
    const std::vector<std::string>& devices = speaker ? speaker_devices_ : mic_devices_;
    return devices.empty() ? "" : devices.front();
}

void Recorder::voice_pick_device(bool speaker, std::string_view device) {
    picks_.emplace_back(speaker, device);
}

std::string Recorder::version() {
    return "2.0.0";
}

// Indexing by store creates an empty store on first use, so reading from an unknown store finds no
// key and is not a failure.
Answer<std::optional<std::string>> Recorder::data_get(const DataStoreAt& at, std::string_view key) {
    return entry_of(data_[at], key);
}

Answer<void> Recorder::data_set(const DataStoreAt& at, std::string_view key, std::string_view value) {
    data_[at][std::string(key)] = value;
    return {};
}

Answer<std::optional<std::string>> Recorder::data_remove(const DataStoreAt& at, std::string_view key) {
    // Extracting takes the entry out of the map in one step, so its text can be moved to the
    // caller. An empty handle means that the key was absent.
    auto removed = data_[at].extract(std::string(key));
    if (!removed) return std::nullopt;
    return std::move(removed.mapped());
}

Answer<double> Recorder::data_increment(const DataStoreAt& at, std::string_view key, double delta) {
    // This reference points into the map, so the assignment below updates the store. A new key, or
    // a text that does not parse, counts as 0: "5" with a delta of 2.5 becomes 7.5, and a new key
    // becomes 2.5.
    std::string& stored = data_[at][std::string(key)];
    const double sum = base::parse_double(stored).value_or(0) + delta;
    stored = base::number_text(sum);
    return sum;
}

}  // namespace script::host
