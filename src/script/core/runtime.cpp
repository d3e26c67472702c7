/*
 * Builds the runtime around a shared tree and scheduler, and holds state that scripts share. The
 * factories lead into one another and end in `with_scheduler`, so each runtime starts with an
 * offline host until another is set. The rest keeps script chunks by name, and tells the client's
 * own sources from the place's by the memory block that holds their text.
 */
#include "script/core/runtime.h"

#include <random>

namespace script::runtime {
namespace {

std::uint64_t random_seed() {
    std::random_device device;
    // A random device yields one unsigned int at a time; the distribution draws as often as it
    // needs to cover all 64 bits.
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

SharedDom share(dod::dom::Dom dom) {
    return std::make_shared<dod::dom::Dom>(std::move(dom));
}

std::shared_ptr<Runtime> Runtime::create(dod::dom::Dom dom) {
    return from_shared(share(std::move(dom)));
}

std::shared_ptr<Runtime> Runtime::from_shared(SharedDom dom) {
    return with_scheduler(std::move(dom), std::make_shared<scheduler::Scheduler>());
}

// The one factory that takes a scheduler from outside, which lets several runtimes run on the same
// one.
std::shared_ptr<Runtime> Runtime::with_scheduler(SharedDom dom,
                                                 std::shared_ptr<scheduler::Scheduler> scheduler) {
    return std::make_shared<Runtime>(std::move(dom), std::move(scheduler));
}

std::shared_ptr<Runtime> Runtime::with_host(dod::dom::Dom dom, std::shared_ptr<host::Host> host) {
    std::shared_ptr<Runtime> runtime = create(std::move(dom));
    runtime->set_host(std::move(host));
    return runtime;
}

Runtime::Runtime(SharedDom dom, std::shared_ptr<scheduler::Scheduler> scheduler)
    : dom_(std::move(dom)),
      scheduler_(std::move(scheduler)),
      host_(std::make_shared<host::Offline>()),
      guid_seed_(random_seed()) {}

void Runtime::set_screen(float width, float height) {
    screen_ = {width, height};
    tell_the_camera(width, height);
}

void Runtime::forget_state(const binding::State& state) {
    signals_.forget_state(state);
    tweens_.forget_state(state);
}

// A second chunk under the same name replaces the first.
void Runtime::add_script(std::string name, Bytecode chunk) {
    scripts_.insert_or_assign(std::move(name), std::move(chunk));
}

const Bytecode* Runtime::find_script(std::string_view name) const {
    const auto found = scripts_.find(name);
    return found == scripts_.end() ? nullptr : &found->second;
}

// Visits the top and everything below it, and checks both spellings of the property on each
// instance.
void Runtime::mark_own_sources(dod::Id top) {
    for (std::optional<dod::Id> id = top; id; id = dom_->next_below(top, *id)) {
        for (const dod::Name property : {"Source"_name, "source"_name}) {
            const dod::types::Variant* source = dom_->get(*id).get(property);
            if (!source) continue;
            // The same text, given a block of its own to be known by; equal, so no change is recorded.
            if (const auto text = source->characters(); text && !text->empty() && !source->owns_memory()) {
                dom_->set(*id, property, dod::types::Variant::shared_text(*text));
                // Read again because the write may have replaced the value that the old pointer
                // named.
                source = dom_->get(*id).get(property);
            }
            mark_own_source(*source);
        }
    }
}

void Runtime::mark_own_source(const dod::types::Variant& source) {
    // A short text that lies inside its value moves with it, and another instance's may come to lie
    // where it was, so only a text in a block of its own is known by its address.
    const std::optional<std::string_view> text = source.characters();
    if (text && !text->empty() && source.owns_memory()) own_sources_.emplace(text->data(), source);
}

// The address only finds the candidate; the payload must be shared too. The same words in another
// block therefore count as the place's, as does a value without text.
Origin Runtime::origin_of(const dod::types::Variant& source) const {
    const std::optional<std::string_view> text = source.characters();
    const auto own = text ? own_sources_.find(text->data()) : own_sources_.end();
    return own != own_sources_.end() && own->second.shares_payload_with(source) ? Origin::Client
                                                                                : Origin::Place;
}

void Runtime::say(std::string_view text) {
    // Text of nothing but blanks is dropped.
    const std::string_view words = base::trim(text);
    if (!words.empty()) said_.emplace_back(words);
}

}  // namespace script::runtime
