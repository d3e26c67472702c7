// Makes a test of each case in each `_test.luau` file below this folder. Every case gets a place of its own.

#include <gtest/gtest.h>

#include "base/files.h"
#include "script/binding/state.h"
#include "script/bridge/family.h"
#include "script/json/json.h"
#include "script/reflection/bindings.h"
#include "script/reflection/tables.h"
#include "script/vm/sandbox.h"
#include "support/folders.h"
#include "support/script_place.h"

namespace script {
namespace {

// Caps the polling loop in TestBody at 3600 rounds, so a case that never calls finish fails
// instead of hanging the run.
constexpr int kMostFrames = 60 * 60;

/// A way to declare a case, and whom it runs as.
struct Flavour {
    // The text that a line must begin with, opening quote included. The match starts at column 0,
    // so an indented call is not registered, and a `place_test("` line does not also match
    // `test("`.
    std::string_view opening;
    vm::Role role;
    Origin origin;
};

constexpr Flavour kFlavours[] = {
    {"test(\"", vm::Role::Core, Origin::Client},
    {"place_test(\"", vm::Role::Core, Origin::Place},
    {"game_script_test(\"", vm::Role::Local, Origin::Place},
};

std::string text_of(const base::Path& file) {
    return std::string(base::as_text(base::read_file(file).value()));
}

base::Path tests_folder() {
    return support::source_folder() / "tests/script";
}

// The cast is unchecked: it holds only while the runtime's host is a host::Recorder, so a place
// with another kind of host must not reach the functions that use this.
host::Recorder& recorder(Context context) {
    return static_cast<host::Recorder&>(context.runtime().host());
}

// TestBody polls this registry entry between frames; setting it is what ends a case.
void finish(Context context) {
    context.registry().set("finished", true);
}

// Copies the errors before clearing them. A case that provokes errors on purpose has to take them,
// because TestBody turns those still in the scheduler into failures.
std::vector<std::string> take_errors(Context context) {
    std::vector<std::string> errors = context.scheduler().errors();
    context.scheduler().clear_errors();
    return errors;
}

std::vector<std::string> log(Context context) {
    std::vector<std::string> lines;
    for (const scheduler::LogLine& line : context.scheduler().log_history()) lines.push_back(line.text);
    return lines;
}

void set_source(const bridge::Handle& script, std::string_view source) {
    script.set("Source"_name, source);
}

// Keeps the runtime, id and identity of the handle and changes only the write permission, so both
// handles name the same instance.
bridge::Handle read_only(const bridge::Handle& instance) {
    return {instance.runtime(), instance.id(), instance.identity(), /*writable=*/false};
}

void reply(Context context, std::string pattern, std::string body) {
    recorder(context).with_reply(pattern, body);
}

void asset(Context context, std::string pattern, std::string_view file) {
    recorder(context).with_asset(pattern, base::Bytes(file.begin(), file.end()));
}

void flag(Context context, std::string name, bool value) {
    recorder(context).with_flag(name, value);
}

std::vector<Table> requests(Context context) {
    std::vector<Table> tables;
    for (const host::Request& request : recorder(context).requests()) {
        const Table& table = tables.emplace_back(context).set("url", request.url);
        // Only a post gets a body and content_type; for other requests the script reads nil there,
        // which tells the two apart.
        if (request.post) table.set("body", request.body).set("content_type", request.content_type);
    }
    return tables;
}

/// The read-only globals below every script's own, which a script cannot list.
Table sealed_globals(Context context) {
    // The globals index is resolved per thread, so the push has to happen on the spare thread; on
    // the caller's thread it would give the script's own table.
    lua_State* spare = context.state().spare();
    lua_pushvalue(spare, LUA_GLOBALSINDEX);
    return Table(context, Ref::pop(spare));
}

std::vector<std::string> member_names(Value value) {
    if (lua_type(value.thread(), value.index()) != LUA_TUSERDATA) return {};
    const auto tag = static_cast<Tag>(lua_userdatatag(value.thread(), value.index()));
    // Tag zero and tags from Count upwards give an empty list, so the member lookup below only
    // sees tags between those bounds.
    if (std::to_underlying(tag) <= 0 || std::to_underlying(tag) >= std::to_underlying(Tag::Count)) return {};
    const auto& names = binding::State::of(value.thread()).members(tag).names();
    return {names.begin(), names.end()};
}

/// Compiles the source as a place's chunk, in an environment of its own.
Function load_chunk(Context context, std::string_view source) {
    const Bytecode chunk = compile(source, Origin::Place).value();
    return vm::load(context, "chunk", chunk, vm::new_environment(context)).value();
}

/// The name of every class that the API lists.
std::vector<std::string_view> class_names() {
    std::vector<std::string_view> names;
    for (const tables::ClassRow& row : tables::kClasses) names.push_back(row.class_name);
    return names;
}

/// The names of the registered methods of instances that the API lists for the class or a class above it.
std::vector<std::string> listed_methods(Context context, std::string_view class_name) {
    std::vector<std::string> names;
    for (const char* name : binding::State::of(context.thread()).members(Tag::Instance).names()) {
        if (bindings::method(class_name, name)) names.emplace_back(name);
    }
    return names;
}

// The functions that Luau code reaches through the global `harness`. The lambda around to_json
// fixes it to a single argument.
constexpr Method kHarness[] = {
    {"finish", bind<finish>},
    {"take_errors", bind<take_errors>},
    {"log", bind<log>},
    {"set_source", bind<set_source>},
    {"read_only", bind<read_only>},
    {"reply", bind<reply>},
    {"asset", bind<asset>},
    {"flag", bind<flag>},
    {"requests", bind<requests>},
    {"to_json", bind<[](Value value) { return runtime::to_json(value); }>},
    {"from_json", bind<runtime::from_json>},
    {"globals", bind<sealed_globals>},
    {"members", bind<member_names>},
    {"classes", bind<class_names>},
    {"listed_methods", bind<listed_methods>},
    {"load", bind<load_chunk>},
};

// One registered case. The factory in register_cases creates it, and its body builds a new place,
// so no script state passes from case to case.
class LuauCase : public testing::Test {
public:
    LuauCase(base::Path file, std::string name, Flavour flavour)
        : file_(std::move(file)), name_(std::move(name)), flavour_(flavour) {}

    void TestBody() override {
        const support::ScriptPlace place({}, flavour_.role);
        // The table and its `case` field must exist before harness.luau runs on the next line. The
        // whole test file is started for each case, and this name is what tells one run from
        // another.
        set_global_table(place.context(), "harness", kHarness).set("case", name_);
        ASSERT_EQ(place.eval(text_of(tests_folder() / "harness.luau"), Origin::Prelude), "");
        place.start(text_of(file_), flavour_.origin, file_.filename().string());

        const auto finished = [&] { return *place.context().registry().get<bool>("finished"); };
        // The flag is tested before each step, so a case that finishes during start runs no frames
        // here.
        for (int frame = 0; frame < kMostFrames && !finished(); ++frame) place.run_frames();
        // Leftover errors fail the case even if it finished.
        for (const std::string& error : place.scheduler().errors()) ADD_FAILURE() << error;
        EXPECT_TRUE(finished()) << "the case never reached its end";
    }

private:
    base::Path file_;
    std::string name_;
    Flavour flavour_;
};

// Replaces each byte that is not alphanumeric, so "a-b c" becomes "a_b_c". The lambda takes
// unsigned char because isalnum is undefined for negative values.
std::string identifier(std::string text) {
    std::ranges::replace_if(text, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return text;
}

void register_cases(const base::Path& file) {
    const std::string source = text_of(file);
    // The relative path keeps equally named files in different folders apart: "vm/x_test.luau"
    // gives the suite "vm_x_test".
    const std::string suite = identifier(file.lexically_relative(tests_folder()).replace_extension());
    int number = 0;
    for (const std::string_view line : base::split(source, '\n')) {
        ++number;
        for (const Flavour& flavour : kFlavours) {
            if (!line.starts_with(flavour.opening)) continue;
            // Takes what stands between the first two quotes; the matched opening guarantees the
            // first one.
            const std::string name(base::split(line, '"')[1]);
            // The factory runs long after these loops have ended, so it captures by value.
            // GoogleTest deletes the object it returns. Passing the Luau file and line number
            // makes reports point at the script rather than at this code.
            testing::RegisterTest(suite.c_str(), identifier(name).c_str(), nullptr, nullptr, file.c_str(),
                                  number, [=]() -> LuauCase* { return new LuauCase(file, name, flavour); });
        }
    }
}

// Initialising this constant is what registers the cases, since GoogleTest needs them before
// RUN_ALL_TESTS. The folder is read at startup, so a new script is picked up without recompiling.
const bool kRegistered = [] {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tests_folder())) {
        if (entry.path().string().ends_with("_test.luau")) register_cases(entry.path());
    }
    return true;
}();

}  // namespace
}  // namespace script
