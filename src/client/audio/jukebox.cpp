/*
 * Keeps the mixer's voices in step with the Sounds of a tree. Each call of follow picks the Sounds
 * that are playing, reads their settings, updates the voices under the mixer's lock and writes
 * time and end back to the tree. tracks_ carries the state from one call to the next, and both
 * searches in it rely on its id order. TimePosition goes both ways: a value other than the one
 * last written counts as a seek.
 */
#include "client/audio/jukebox.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "base/files.h"
#include "base/print.h"
#include "client/frame/anchors.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"

namespace client::jukebox {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using render::content::Resolver;
using sound::clip::Clip;
using world::math::Vec3;

float number(const Instance& sound, dod::Name property, float fallback) {
    return static_cast<float>(sound.number(property).value_or(fallback));
}

std::string_view sound_id_of(const Instance& sound) {
    return base::trim(script::tree::text_of(sound, "SoundId"_name).value_or(""));
}

std::vector<dod::Id> playing_sounds(const Dom& dom) {
    std::vector<dod::Id> sounds;
    for (const dod::Name class_name : dom.class_names()) {
        if (!script::classes::is_a(class_name, "Sound"_name)) continue;
        for (const dod::Id id : dom.of_class(class_name)) {
            const Instance& sound = dom.get(id);
            if (sound.get_or("IsPlaying"_name, false) && !sound_id_of(sound).empty()) sounds.push_back(id);
        }
    }
    // Ids were gathered class by class, so they are not yet in one order, which the searches by id
    // need.
    std::ranges::sort(sounds);
    return sounds;
}

std::shared_ptr<const Clip> load_clip(std::string_view sound_id, const Resolver& resolver) {
    const render::content::Location location = TRY_OR(nullptr, resolver.resolve(sound_id));
    const auto* file = std::get_if<base::Path>(&location);
    // Only a file can be played, as its extension goes to the decoder. Anything else gives null
    // without a message, unlike bytes that cannot be read or decoded.
    if (file == nullptr) return nullptr;
    if (const std::optional<base::Bytes> bytes = resolver.read(sound_id)) {
        auto clip = Clip::decode(*bytes, file->extension().native());
        if (clip) return std::make_shared<const Clip>(*std::move(clip));
    }
    base::print_error("sound: " + std::string(sound_id) + " did not decode");
    return nullptr;
}

/// The share of its volume with which a sound is heard from that far away.
float falloff(const Instance& sound, float distance) {
    // near is at least 0.01 and far at least near, so the division never meets a zero. With a
    // MinDistance of 10, a listener 40 away hears 10 / 40 = 0.25. Past far the share stops falling
    // instead of reaching silence.
    const float near = std::fmax(number(sound, "MinDistance"_name, 10), 0.01f);
    const float far = std::fmax(number(sound, "MaxDistance"_name, 10'000), near);
    return distance <= near ? 1 : near / std::fmin(distance, far);
}

float seconds_at(const Clip& clip, double cursor) {
    return clip.sample_rate == 0 ? 0 : static_cast<float>(cursor / clip.sample_rate);
}

/// A time outside the clip means its start. The end is compared as it is written, so that a sound that has
/// finished starts over.
double cursor_at(const Clip& clip, float seconds) {
    const bool inside = seconds > 0 && seconds < seconds_at(clip, static_cast<double>(clip.frames()));
    return inside ? static_cast<double>(seconds) * clip.sample_rate : 0;
}

}  // namespace

Jukebox Jukebox::open() {
    Jukebox jukebox;
    if (auto speakers = sound::hardware::Speakers::open()) {
        // The speakers' mixer takes the place of the default one, so that the voices set here are
        // those the device plays. Without speakers the default mixer stays, and the other methods
        // work on it as usual.
        jukebox.mixer_ = speakers->mixer();
        jukebox.speakers_ = *std::move(speakers);
    } else {
        base::print_error("sound: " + speakers.error());
    }
    return jukebox;
}

void Jukebox::follow(Dom& dom, const Resolver& resolver, Vec3 listener, float master_volume) {
    tracks_ = tracks_of(dom, resolver);
    read_settings(dom, listener);
    update_voices(master_volume);
    write_progress(dom);
}

std::size_t Jukebox::playing() const {
    const std::lock_guard lock(mixer_->mutex);
    return mixer_->mixer.playing();
}

std::vector<Jukebox::Track> Jukebox::tracks_of(const Dom& dom, const Resolver& resolver) {
    std::vector<Track> tracks;
    for (const dod::Id id : playing_sounds(dom)) {
        const auto before = std::ranges::lower_bound(tracks_, id, {}, &Track::sound);
        // A Sound that plays on keeps its track and clip, so a new SoundId takes effect only once
        // the Sound has been left out of a call. The old tracks may be moved from, since follow
        // replaces tracks_ with the result.
        if (before != tracks_.end() && before->sound == id) {
            tracks.push_back(std::move(*before));
        } else {
            tracks.push_back({id, clip_for(sound_id_of(dom.get(id)), resolver)});
        }
    }
    return tracks;
}

const Jukebox::SharedClip& Jukebox::clip_for(std::string_view sound_id, const Resolver& resolver) {
    auto known = clips_.find(sound_id);
    if (known == clips_.end()) known = clips_.emplace(sound_id, load_clip(sound_id, resolver)).first;
    return known->second;
}

void Jukebox::read_settings(const Dom& dom, Vec3 listener) {
    Anchors anchors(dom);
    for (Track& track : tracks_) {
        if (!track.clip) continue;
        const Instance& sound = dom.get(track.sound);
        const std::optional<Vec3> source = anchors.position_of(track.sound);
        // A Sound without a position is heard at its full volume, wherever the listener is.
        track.gain =
            (source ? falloff(sound, (*source - listener).length()) : 1) * number(sound, "Volume"_name, 0.5f);
        track.pitch = number(sound, "Pitch"_name, 1);
        track.looped = sound.get_or("Looped"_name, false);
        const float stored = number(sound, "TimePosition"_name, 0);
        // A new track has nothing written, which equals no number, so it gets a seek. Later, if
        // 1.5 was written and a script stores 4, the voice of a longer clip at 44,100 Hz moves to
        // frame 176,400.
        track.seek = stored == track.written ? std::nullopt : std::optional(cursor_at(*track.clip, stored));
    }
}

// All that the device's thread may have to wait for happens here, under one lock.
void Jukebox::update_voices(float master_volume) {
    const std::lock_guard lock(mixer_->mutex);
    sound::mixer::Mixer& mixer = mixer_->mixer;
    mixer.volume = master_volume;
    std::erase_if(mixer.voices, [this](const auto& entry) {
        return !std::ranges::binary_search(tracks_, entry.first, {}, &Track::sound);
    });
    for (Track& track : tracks_) {
        if (!track.clip) continue;
        // Only a seek, which every track has at its start, makes a voice.
        auto found = mixer.voices.find(track.sound);
        if (track.seek) {
            const sound::mixer::Voice fresh{.clip = track.clip, .cursor = *track.seek};
            // With no voice yet, found is the end and serves as a hint for the insertion.
            // Otherwise the fresh voice replaces the old one whole.
            found = mixer.voices.insert_or_assign(found, track.sound, fresh);
        }
        if (found == mixer.voices.end()) continue;
        sound::mixer::Voice& voice = found->second;
        voice.gain = track.gain;
        voice.pitch = track.pitch;
        voice.looped = track.looped;
        track.written = seconds_at(*track.clip, voice.cursor);
        // Copied out before the erase, after which voice and found are no longer valid.
        track.finished = voice.finished;
        if (track.finished) mixer.voices.erase(found);
    }
}

void Jukebox::write_progress(Dom& dom) {
    for (const Track& track : tracks_) {
        // A track without a clip never has a written time, so its Sound keeps its TimePosition and
        // stays marked as playing.
        if (track.written) dom.set(track.sound, "TimePosition"_name, *track.written);
        if (!track.finished) continue;
        dom.set(track.sound, "IsPlaying"_name, false);
        dom.set(track.sound, "Playing"_name, false);
    }
    // Once its track is dropped, a Sound that is played again gets a new one, and with it a seek
    // and a new voice.
    std::erase_if(tracks_, [](const Track& track) { return track.finished; });
}

}  // namespace client::jukebox
