/*
 * Answers what scripts ask of the client: flags, web requests and voice chat. Flags are looked up
 * in a shared store, where a definition only fills a gap. Web requests go on to `requests_` once
 * the address has passed its host check; otherwise the script gets a refusal as text. Voice calls
 * touch nothing but the shared book: questions are answered from what it holds, and wishes are
 * left in it for whoever runs the chat.
 */
#include "client/web/flag_host.h"

#include <utility>

#include <fmt/format.h>

namespace client::flaghost {
namespace {

using script::host::Answer;

std::unexpected<std::string> refusal(std::string_view verb, std::string_view url) {
    return base::fail(fmt::format("the client does not {} {} from a script", verb, url));
}

/// What the server last said of that player; none for an id that its packets cannot carry.
const voicechat::Book::Reported* reported(const voicechat::Book& book, std::int64_t user_id) {
    // A bare cast would wrap: 4294967297 would become 1 and give the state of another player.
    // Negative ids end here too.
    if (!std::in_range<std::uint32_t>(user_id)) return nullptr;
    const auto peer = book.peers.find(static_cast<std::uint32_t>(user_id));
    return peer == book.peers.end() ? nullptr : &peer->second;
}

}  // namespace

FlagHost::FlagHost(std::shared_ptr<flags::Flags> flags, std::shared_ptr<voicechat::Book> voice,
                   std::string ticket, SiteRequests& requests)
    : flags_(std::move(flags)), voice_(std::move(voice)), ticket_(std::move(ticket)), requests_(requests) {}

Answer<std::string> FlagHost::render(const script::host::RenderRequest&) {
    return base::fail("the client does not render thumbnails");
}

// `engine_get` comes here too: its addresses are built from properties that any script can write.
Answer<std::string> FlagHost::http_get(std::string_view url) {
    if (!requests_.is_the_site(url)) return refusal("fetch", url);
    return requests_.fetch(url);
}

Answer<base::Bytes> FlagHost::fetch_asset(std::string_view url) {
    if (!requests_.is_the_site(url)) return refusal("fetch", url);
    return requests_.fetch_bytes(url);
}

Answer<std::string> FlagHost::http_post(std::string_view url, std::string_view body,
                                        std::string_view content_type) {
    // This has to come before the post, which hands over the player's ticket along with the body.
    if (!requests_.is_the_site(url)) return refusal("post to", url);
    return requests_.post(url, body, content_type, ticket_);
}

std::optional<bool> FlagHost::flag(std::string_view name) {
    // An unknown name gives none rather than false, so that the caller can tell a missing flag
    // from one that is off.
    return flags_->known(name) ? std::optional(flags_->flag(name)) : std::nullopt;
}

std::optional<std::string> FlagHost::text_flag(std::string_view name) {
    const flags::Value value = TRY_OR(std::nullopt, flags_->get(name));
    return std::optional<std::string>(flags::text_of(value));
}

std::optional<std::int64_t> FlagHost::int_flag(std::string_view name) {
    return flags::number_of(TRY_OR(std::nullopt, flags_->get(name)));
}

void FlagHost::define_flag(std::string_view name, bool fallback) {
    define_named("FFlag", name, fallback);
}

void FlagHost::define_int(std::string_view name, std::int64_t fallback) {
    define_named("FInt", name, fallback);
}

void FlagHost::define_text(std::string_view name, std::string_view fallback) {
    define_named("FString", name, std::string(fallback));
}

void FlagHost::define_named(std::string_view prefix, std::string_view name, flags::Value fallback) {
    // A value already in the store wins over the script's fallback. The store is asked by the bare
    // name but given the prefixed one: `define_int` with "Depth" and 3 asks for "Depth" and adds
    // "FIntDepth".
    if (!flags_->known(name)) flags_->add(fmt::format("{}{}", prefix, name), std::move(fallback));
}

std::uint8_t FlagHost::voice_state(std::int64_t user_id) {
    using namespace script::host;
    // Comes first, so that without a live chat even the local player is unknown, whatever the book
    // still holds from before.
    if (!voice_->live) return kVoiceUnknownUser;
    if (user_id == voice_->local_user_id) return voice_->local_muted ? kVoiceMuted : kVoiceAvailable;
    const voicechat::Book::Reported* peer = reported(*voice_, user_id);
    return peer ? peer->state : kVoiceNotInChat;
}

void FlagHost::voice_set_mute(std::int64_t user_id, bool muted) {
    // Only queued, so `voice_state` does not change by this call. Requests pile up in the order
    // they were made.
    voice_->mute_requests.push_back({user_id, muted});
}

bool FlagHost::voice_enabled(std::int64_t user_id) {
    return voice_->live && (user_id == voice_->local_user_id || reported(*voice_, user_id));
}

std::vector<std::string> FlagHost::voice_devices(bool speaker) {
    return voice_->devices(speaker).names;
}

std::string FlagHost::voice_device(bool speaker) {
    return voice_->devices(speaker).chosen;
}

void FlagHost::voice_pick_device(bool speaker, std::string_view device) {
    // Unlike the mute requests, this is a single slot: a second pick before the first is taken up
    // replaces it, even if one was for the speaker and the other was not.
    voice_->wanted_device = {speaker, std::string(device)};
}

double FlagHost::elapsed() {
    // Seconds since this host was built. The steady clock keeps the count from jumping when the
    // system time is set.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace client::flaghost
