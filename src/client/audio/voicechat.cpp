/*
 * Runs the client's side of voice chat. serve drives it: it settles what scripts asked for in the
 * Book, sends the microphone's frames through the session to the server, and mixes other players'
 * frames for the speaker as the clock requires. hear, note_state and forget bring in what is known
 * of those players between calls. The Book is the state shared with scripts, while the set of
 * muted players is kept here.
 */
#include "client/audio/voicechat.h"

#include <algorithm>
#include <utility>

#include "base/print.h"
#include "voice/hardware.h"

namespace client::voicechat {
namespace {

namespace to_server = net::packet::to_server;
using PacketUserId = decltype(to_server::MutePlayer::user_id);
using voice::hardware::Input;
using voice::hardware::Output;

// The division drops any fraction of a millisecond, so a frame should last a whole number of them
// or play drifts from the speaker. For instance, 960 samples at 48,000 a second make 20 ms.
constexpr std::chrono::milliseconds kFrameTime(voice::kFrameSamples * 1000 / voice::kSampleRate);

/// Bounds the work with which one redraw catches up, in each direction.
constexpr int kMostFramesAtOnce = 8;

/// Puts the named device in place of the present one, or says why not and keeps that.
template <class Hardware, class Device>
bool replace(std::unique_ptr<Device>& device, std::string_view name, const std::string& kind) {
    auto opened = Hardware::open_named(name);
    if (opened) {
        device = std::make_unique<Hardware>(*std::move(opened));
    } else {
        base::print_error(kind + ": " + opened.error());
    }
    return opened.has_value();
}

void list(Book::Devices& devices, std::vector<std::string> names,
          const std::optional<std::string>& preferred) {
    devices.names = std::move(names);
    // A device that is already chosen stays so when the lists are filled again.
    if (devices.chosen.empty()) devices.chosen = preferred.value_or("");
}

}  // namespace

ClientVoice ClientVoice::open() {
    const auto open_both = []() -> base::Result<ClientVoice> {
        // Both devices or neither: the first error leaves the lambda, and becomes the status of a
        // chat without devices.
        auto microphone = std::make_unique<Input>(TRY(Input::open()));
        auto speaker = std::make_unique<Output>(TRY(Output::open()));
        return on(std::move(microphone), std::move(speaker));
    };
    auto opened = open_both();
    if (opened) return *std::move(opened);
    ClientVoice chat;
    chat.status_ = std::move(opened).error();
    return chat;
}

ClientVoice ClientVoice::on(std::unique_ptr<voice::device::Microphone> microphone,
                            std::unique_ptr<voice::device::Speaker> speaker) {
    ClientVoice chat;
    chat.microphone_ = std::move(microphone);
    chat.speaker_ = std::move(speaker);
    chat.status_.clear();
    chat.live_ = true;
    return chat;
}

void ClientVoice::share(std::shared_ptr<Book> book) {
    // Only these two values are carried over. Device lists, peers and waiting requests of the old
    // book are left behind.
    book->local_user_id = book_->local_user_id;
    book->live = live_;
    book_ = std::move(book);
}

std::optional<bool> ClientVoice::serve(Clock::time_point now, const Sender& send) {
    grant_mute_requests(send);
    // Comes before capture and play, so that a new device is used within this same call.
    if (const auto wanted = std::exchange(book_->wanted_device, std::nullopt)) change_device(*wanted);
    // Read before capture, so speech captured in this call shows in the result of the next.
    const bool talking = session_.talking();
    const bool changed = std::exchange(book_->local_talking, talking) != talking;
    // on sets live_ together with the microphone, which capture uses without checking for null.
    if (live_) capture(send);
    play(now);
    return changed ? std::optional(talking) : std::nullopt;
}

bool ClientVoice::toggle_mute(const Sender& send) {
    const bool muted = !session_.muted();
    session_.set_muted(muted);
    book_->local_muted = muted;
    send(to_server::VoiceMuted{muted});
    return muted;
}

void ClientVoice::use_push_to_talk(const Sender& send) {
    session_.set_push_to_talk(true);
    if (session_.muted()) toggle_mute(send);
}

void ClientVoice::microphone_key(bool pressed, bool repeat, const Sender& send) {
    // With push to talk both press and release count. Otherwise only the first press of a held key
    // does, and only when there is a sender.
    if (session_.push_to_talk()) {
        session_.hold(pressed);
    } else if (pressed && !repeat && send) {
        base::print(toggle_mute(send) ? "microphone muted" : "microphone live");
    }
}

void ClientVoice::mute_player(std::uint32_t user_id, bool muted, const Sender& send) {
    if (muted) {
        // hear checks this set, so the player falls silent at once, even if frames still arrive
        // before the server acts on the packet.
        muted_players_.insert(user_id);
        mixer_.forget(user_id);
    } else {
        muted_players_.erase(user_id);
    }
    send(to_server::MutePlayer{user_id, muted});
}

void ClientVoice::connected(std::uint32_t local_user_id) {
    book_->local_user_id = local_user_id;
    book_->live = live_;
    list(book_->microphones, voice::hardware::input_names(), voice::hardware::default_input_name());
    list(book_->speakers, voice::hardware::output_names(), voice::hardware::default_output_name());
}

void ClientVoice::hear(std::uint32_t user_id, std::uint32_t counter, std::uint8_t gain,
                       base::ByteView frame) {
    if (muted_players_.contains(user_id)) return;
    // Maps the byte to a gain from 0 to 1: 51 gives 0.2.
    mixer_.set_gain(user_id, static_cast<float>(gain) / 255);
    mixer_.push(user_id, counter, frame);
}

bool ClientVoice::note_state(std::uint32_t user_id, std::uint8_t state, bool talking) {
    if (state != 0) mixer_.forget(user_id);
    // A user not seen before starts as not talking, so a first report of talking counts as a
    // change.
    return std::exchange(book_->peers[user_id], {state, talking}).talking != talking;
}

void ClientVoice::forget(std::uint32_t user_id) {
    // The mute goes too, so the same id would be heard again if it came back.
    muted_players_.erase(user_id);
    mixer_.forget(user_id);
    book_->peers.erase(user_id);
}

// An id that the packet cannot carry is no player's. Narrowed, it would mute another.
void ClientVoice::grant_mute_requests(const Sender& send) {
    for (const auto [user_id, muted] : std::exchange(book_->mute_requests, {})) {
        if (user_id == book_->local_user_id) {
            // toggle_mute flips the state, so it is called only on a difference. A repeated
            // request then changes nothing.
            if (muted != session_.muted()) toggle_mute(send);
        } else if (std::in_range<PacketUserId>(user_id)) {
            mute_player(static_cast<PacketUserId>(user_id), muted, send);
        }
    }
}

void ClientVoice::change_device(const Book::WantedDevice& wanted) {
    const bool changed = wanted.speaker ? replace<Output>(speaker_, wanted.name, "speaker")
                                        : replace<Input>(microphone_, wanted.name, "microphone");
    if (changed) book_->devices(wanted.speaker).chosen = wanted.name;
}

void ClientVoice::capture(const Sender& send) {
    voice::Frame frame{};
    // The count is tested first, so that no frame is read beyond the limit and lost. Frames are
    // read even when the session makes no speech of them, which keeps the microphone from building
    // up a backlog.
    for (int count = 0; count < kMostFramesAtOnce && microphone_->read(frame); ++count) {
        if (const auto speech = session_.capture(frame)) {
            send(to_server::Voice{speech->counter, base::to_bytes(speech->bytes)});
        }
    }
}

// The speaker plays in real time whatever the frame rate, so the clock decides how much to mix.
void ClientVoice::play(Clock::time_point now) {
    if (!played_until_) played_until_ = now;
    // With frames of 20 ms, 50 ms make two due, and the other 10 ms carry over to the next call.
    // After a stall of one second 50 are due: all count as played, but only 8 are mixed, so sound
    // does not lag behind for good.
    const auto due = (now - *played_until_) / kFrameTime;
    *played_until_ += due * kFrameTime;
    for (int count = 0; count < kMostFramesAtOnce && count < due; ++count) {
        // Mixed even without a speaker, so that what hear pushes is still used up.
        const voice::Frame frame = mixer_.mix();
        if (speaker_) speaker_->write(frame);
    }
}

}  // namespace client::voicechat
