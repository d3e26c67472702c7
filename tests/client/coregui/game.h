/*
 * Starts a core GUI from a folder's content and lets a test drive it by frames and by chunks of
 * Lua. The constructor puts the place's DOM and the recording host into a runtime and starts the
 * scripts on it. After that a test calls eval or changes the DOM, runs frames so that the scripts
 * can respond, and reads errors, output or the DOM.
 */
#pragma once

#include <string>
#include <vector>

#include "client/coregui/core.h"
#include "client/coregui/start.h"
#include "script/core/tree.h"
#include "script/host/recorder.h"
#include "support/folders.h"

namespace fixture {

/// A started core GUI with a recording host; by default that of the built content.
struct Game {
    explicit Game(const base::Path& folder = support::bin_folder(), client::corescripts::Set set = {},
                  const std::vector<std::string>& arguments = {}, dod::dom::Dom place = {})
        : core(start(folder, set, arguments, std::move(place))) {}

    dod::dom::Dom& dom() const { return core.dom(); }
    script::runtime::Runtime& runtime() const { return *core.runtime; }
    void run_frames(std::uint64_t frames = 1) const { core.vm.run_frames(core.vm.scheduler(), frames); }
    const std::vector<std::string>& errors() const { return core.vm.scheduler().errors(); }

    /// Runs a chunk of the client's own at once, and answers its result or its error.
    std::string eval(std::string_view source) const {
        // A chunk that does not compile makes value() throw and so fails the test; an error raised
        // while it runs comes back as text that starts with "error: ".
        const auto answer =
            core.vm.eval_string("test", script::compile(source, script::Origin::Client).value());
        return answer ? *answer : "error: " + answer.error().text;
    }

    /// What scripts have printed.
    std::vector<std::string> output() const {
        std::vector<std::string> lines;
        for (const auto& line : core.vm.scheduler().log_history()) lines.push_back(line.text);
        return lines;
    }

    // host and problems must stay above core. Members are made in this order, and core's
    // initializer calls start, which reads host and fills problems.
    std::shared_ptr<script::host::Recorder> host = std::make_shared<script::host::Recorder>();
    client::Problems problems;
    client::Core core;

private:
    client::Core start(const base::Path& folder, client::corescripts::Set set,
                       const std::vector<std::string>& arguments, dod::dom::Dom place) {
        const auto runtime = script::runtime::Runtime::with_host(std::move(place), host);
        auto started = client::coregui::start_with(runtime, folder / "content", set, arguments);
        // A constructor has no result to hand back, so a failed start is thrown and Google Test
        // reports it with its text.
        if (!started) throw std::runtime_error(started.error().text);
        problems = std::move(started->problems);
        return {runtime, std::move(started->vm), folder, {}};
    }
};

/// Adds a script as a server would.
inline dod::Id add_script(dod::dom::Dom& dom, std::optional<dod::Id> parent, std::string_view name,
                          std::string_view source, dod::Name class_name = "LocalScript"_name) {
    const dod::Id script = script::tree::insert_named(dom, class_name, name, parent);
    dom.set(script, "Source"_name, dod::types::ProtectedString{std::string(source)});
    return script;
}

}  // namespace fixture
