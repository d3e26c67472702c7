/*
 * Supplies the answers of a host that overrides only what it supports, and those of the offline
 * host. By default rendering and storage fail with a text for the script, queries get a fixed or
 * empty answer, and registrations and device requests are ignored. `engine_get` and `fetch_asset`
 * go through the virtual `http_get`, so a host that overrides that one method serves all three.
 */
#include "script/host/host.h"

namespace script::host {
namespace {

// One failure value serves every storage method, since it converts to whichever `Answer` type the
// method returns.
auto no_storage() {
    return base::fail("ZivaDirezAzazuzi cannot be used, the place is not running on a server with storage");
}

auto no_network() {
    return base::fail("http is not available here");
}

// Each of the three steps can be undone, so a nonzero state never turns into 0, where the sequence
// would stay stuck.
std::uint64_t xorshift(std::uint64_t state) {
    state ^= state << 13;
    state ^= state >> 7;
    return state ^ (state << 17);
}

}  // namespace

Answer<std::string> Host::render(const RenderRequest&) {
    return base::fail("this host cannot render");
}

Answer<std::string> Host::engine_get(std::string_view url) {
    return http_get(url);
}

// A failed request returns its error here, before anything is converted to bytes.
Answer<base::Bytes> Host::fetch_asset(std::string_view url) {
    return base::to_bytes(TRY(http_get(url)));
}

void Host::define_flag(std::string_view, bool) {}

void Host::define_int(std::string_view, std::int64_t) {}

void Host::define_text(std::string_view, std::string_view) {}

std::optional<std::string> Host::text_flag(std::string_view) {
    return std::nullopt;
}

std::optional<std::int64_t> Host::int_flag(std::string_view) {
    return std::nullopt;
}

std::string Host::platform() {
    return "Windows";
}

void Host::vibrate(std::string_view, std::string_view, float) {}

std::uint8_t Host::voice_state(std::int64_t) {
    return kVoiceUnknownUser;
}

void Host::voice_set_mute(std::int64_t, bool) {}

bool Host::voice_enabled(std::int64_t) {
    return false;
}

std::vector<std::string> Host::voice_devices(bool) {
    return {};
}

std::string Host::voice_device(bool) {
    return {};
}

void Host::voice_pick_device(bool, std::string_view) {}

// The text is computed from `n` without stored state, so the same `n` repeats its id, and changing
// a constant changes the ids. The multiplier is odd and the arithmetic wraps at 64 bits, so
// different `n` start from different states.
std::string Host::guid(std::uint64_t n) {
    constexpr std::uint64_t kSeed = 0x5441524E454C2D31;
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr std::string_view kDigits = "0123456789abcdef";

    std::uint64_t state = kSeed + n * kGoldenRatio;
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : text) {
        // Dashes keep their place and do not advance the state.
        if (place == '-') continue;
        state = xorshift(state);
        // The low four bits choose the digit: a state ending in hexadecimal B writes 'b'.
        place = kDigits[state & 0xF];
    }
    return text;
}

std::optional<std::string> Host::fonts_root() {
    return std::nullopt;
}

double Host::elapsed() {
    return 0;
}

Answer<std::optional<std::string>> Host::data_get(const DataStoreAt&, std::string_view) {
    return no_storage();
}

Answer<void> Host::data_set(const DataStoreAt&, std::string_view, std::string_view) {
    return no_storage();
}

Answer<std::optional<std::string>> Host::data_remove(const DataStoreAt&, std::string_view) {
    return no_storage();
}

Answer<double> Host::data_increment(const DataStoreAt&, std::string_view, double) {
    return no_storage();
}

Answer<std::vector<std::pair<std::string, double>>> Host::data_sorted(const DataStoreAt&, bool,
                                                                      std::uint32_t) {
    return no_storage();
}

// `engine_get` and `fetch_asset` are not overridden in this class, so they fail with this same
// text.
Answer<std::string> Offline::http_get(std::string_view) {
    return no_network();
}

Answer<std::string> Offline::http_post(std::string_view, std::string_view, std::string_view) {
    return no_network();
}

std::optional<bool> Offline::flag(std::string_view) {
    return std::nullopt;
}

double Offline::stat(std::string_view) {
    return 0;
}

std::string Offline::version() {
    return "2.0.0";
}

}  // namespace script::host
