#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/bytes.h"
#include "client/audio/voice_book.h"
#include "net/packet.h"
#include "voice/device.h"
#include "voice/mixer.h"
#include "voice/session.h"

namespace client::voicechat {

/// Queues a packet for the server.
using Sender = std::function<void(net::packet::ClientPacket)>;

/// The player's microphone and the other players' voices. It starts muted. Main thread only.
class ClientVoice {
public:
    using Clock = std::chrono::steady_clock;

    /// One without devices.
    static ClientVoice silent() { return {}; }

    /// A live one on the default devices; a silent one, with the reason as its status, unless both open.
    static ClientVoice open();

    /// A live one on these devices.
    static ClientVoice on(std::unique_ptr<voice::device::Microphone> microphone,
                          std::unique_ptr<voice::device::Speaker> speaker);

    /// Whether it was opened with both devices.
    bool live() const { return live_; }

    /// Why it is not live; empty when it is.
    const std::string& status() const { return status_; }

    /// The book that it keeps, for a script host to share.
    const std::shared_ptr<Book>& book() const { return book_; }

    /// Keeps the script host's book from now on, in place of its own.
    void share(std::shared_ptr<Book> book);

    /// Once a frame while there is a link: carries out what scripts asked for, sends what the microphone
    /// heard and plays the others up to `now`. Answers whether the player is talking when scripts must be
    /// told of a change.
    std::optional<bool> serve(Clock::time_point now, const Sender& send);

    /// Once a frame while there is no link, so that scripts' requests do not pile up.
    void drop_requests() { book_->mute_requests.clear(); }

    /// Sets how loud the others are, from 0 to 1.
    void set_volume(float volume) { mixer_.set_volume(volume); }

    // The player's controls.

    /// Mutes or unmutes the microphone, tells the server, and answers whether it is now muted.
    bool toggle_mute(const Sender& send);

    /// From now on the microphone is open exactly while its key is held.
    void use_push_to_talk(const Sender& send);

    /// Follows the microphone key: held to talk, or else pressed to toggle the mute, which is printed. `send`
    /// is empty without a link.
    void microphone_key(bool pressed, bool repeat, const Sender& send);

    /// Stops or starts hearing another player, and tells the server.
    void mute_player(std::uint32_t user_id, bool muted, const Sender& send);

    // What the server says.

    /// Notes the player's id, and lists the machine's devices for scripts.
    void connected(std::uint32_t local_user_id);

    /// Queues a frame of a player who is not muted here, at a gain from 0 to 255.
    void hear(std::uint32_t user_id, std::uint32_t counter, std::uint8_t gain, base::ByteView frame);

    /// Notes a player's voice state, and answers whether `talking` is news that scripts must be told.
    bool note_state(std::uint32_t user_id, std::uint8_t state, bool talking);

    /// Drops all that is known of a player who left.
    void forget(std::uint32_t user_id);

private:
    void grant_mute_requests(const Sender& send);
    void change_device(const Book::WantedDevice& wanted);
    void capture(const Sender& send);
    void play(Clock::time_point now);

    std::string status_ = "no audio device was opened";
    std::shared_ptr<Book> book_ = std::make_shared<Book>();
    std::unique_ptr<voice::device::Microphone> microphone_;
    std::unique_ptr<voice::device::Speaker> speaker_;
    voice::session::Session session_;
    voice::mixer::Mixer mixer_;
    std::set<std::uint32_t> muted_players_;
    std::optional<Clock::time_point> played_until_;
    bool live_ = false;
};

}  // namespace client::voicechat
