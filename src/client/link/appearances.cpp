/*
 * Passes slips through two channels between the caller and a worker thread: `order` queues an
 * address, `serve` fetches it, and `deliver` applies the answers. Only `order` and `deliver` touch
 * the tree, so the worker needs no lock on it.
 */
#include "client/link/appearances.h"

#include "client/web/site_requests.h"
#include "script/character/appearance.h"

namespace client::connection {

base::Result<std::string> Appearances::from_the_site(std::string_view address, std::stop_token stop) {
    auto& site = flaghost::SiteRequests::shared();
    if (!site.is_the_site(address)) return base::fail("that address is not on the site");
    return site.fetch(address, std::move(stop));
}

// `thread_` is declared last, so both channels exist before it starts and remain until it has been
// joined.
Appearances::Appearances(Fetch fetch)
    : thread_([this, fetch = std::move(fetch)](const std::stop_token& stop) { serve(fetch, stop); }) {}

// An exception that left a thread's function would end the program, hence the try around the whole
// body.
void Appearances::serve(const Fetch& fetch, const std::stop_token& stop) try {
    for (auto order = orders_.receive(); order && !stop.stop_requested(); order = orders_.receive()) {
        // A failed fetch sends no answer and is not tried again.
        if (auto body = fetch(order->appearance, stop)) answers_.send({order->character, *std::move(body)});
    }
} catch (...) {
    // Colours are not worth ending the game for: from here on characters keep their own.
    orders_.close();
}

void Appearances::order(const dod::dom::Dom& dom, dod::Id player, dod::Id character) {
    if (const auto address = script::character::appearance_address(dom, player)) {
        orders_.try_send({character, *address});
    }
}

void Appearances::deliver(dod::dom::Dom& dom) {
    while (const auto answer = answers_.try_receive())
        script::character::wear(dom, answer->character, answer->appearance);
}

}  // namespace client::connection
