// Plays the input as a script that calls whatever a state has registered, with whatever it can lay hands on.
// This side lists the operations and deals out the input; script_methods.luau makes the arguments.

#include <cctype>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/fatal.h"
#include "base/files.h"
#include "script/bridge/family.h"
#include "script/reflection/tables.h"
#include "support/folders.h"
#include "support/script_place.h"

using namespace script;

namespace {

constexpr int kMostFrames = 100;

/// A few clones of a tree into itself would take all memory, which is no fault.
constexpr std::size_t kMostInstances = 2000;

constexpr std::string_view kModel = R"(<ziduvo version="4"><Item class="Model" referent="a"><Properties>
    <Ref name="PrimaryPart">b</Ref></Properties><Item class="Part" referent="b"/></Item></ziduvo>)";

base::ByteView input;

bool goes_on(Context context) {
    return !input.empty() && context.runtime().dom().size() <= kMostInstances;
}

/// A number from 1 to `count`, which must not be 0; always 1 once the input is spent.
std::uint64_t choose(std::uint64_t count) {
    std::uint64_t drawn = 0;
    for (std::uint64_t reach = 1; reach < count && !input.empty(); reach *= 256) {
        drawn = drawn * 256 + input.front();
        input = input.subspan(1);
    }
    return drawn % count + 1;
}

template <class List>
const auto& pick(const List& list) {
    return list[choose(list.size()) - 1];
}

std::optional<int> tag_of(Value value) {
    const std::optional<Tag> tag = value.record<bridge::Handle>() ? Tag::Instance : value.tag();
    return tag.transform([](Tag known) { return std::to_underlying(known); });
}

std::string_view class_name() {
    return pick(tables::kClasses).class_name;
}

/// The name of something that the instance stores, or that the tables list for its class.
std::string_view member_name(const bridge::Handle& instance) {
    std::vector<std::string_view> names = {"Parent", "Name", "OnInvoke"};
    for (const auto& [name, value] : instance.instance().properties) names.push_back(name.text());

    static std::unordered_map<dod::Name, std::vector<std::string_view>> listed;
    const auto [members, first_time] = listed.try_emplace(instance.class_name());
    const auto add_rows = [&](const auto& rows) {
        for (const auto& row : rows) {
            if (instance.is_a(dod::Name(row.class_name))) members->second.push_back(row.member);
        }
    };
    if (first_time) {
        add_rows(tables::kProperties);
        add_rows(tables::kEvents);
        add_rows(tables::kMethods);
    }
    return pick(members->second.empty() || choose(4) == 1 ? names : members->second);
}

const enums::Item* enum_item() {
    return &pick(tables::kEnumItems);
}

/// Reads the field of the captured tag and atom.
int read_field(lua_State* thread) {
    const int tag = *Captured<1>(thread).integer();
    const void* record = lua_touserdatatagged(thread, 1, tag);
    const auto& members = binding::State::of(thread).members(static_cast<Tag>(tag));
    return record ? members.find(*Captured<2>(thread).integer()).field(thread, record) : 0;
}

struct Registered {
    Tag tag;
    atoms::Atom atom;
};

std::vector<Registered> find_registered(binding::State& state) {
    std::vector<Registered> found;
    for (std::size_t number = 0; number < kTagCount; ++number) {
        const auto tag = static_cast<Tag>(number);
        for (atoms::Atom atom = 0; atom <= std::numeric_limits<std::int16_t>::max(); ++atom) {
            const auto member = state.members(tag).find(atom);
            if (member.field || member.method != LUA_REFNIL) found.push_back({tag, atom});
        }
    }
    return found;
}

/// Each method, field and operator of each type, as a function and the tag of its receiver.
std::vector<Table> operations(Context context) {
    lua_State* thread = context.thread();
    std::vector<Table> found;
    const auto add = [&](Tag tag, const auto& function) {
        found.emplace_back(context).set("tag", std::to_underlying(tag)).set("call", function);
    };

    // Atoms are the same in every state.
    static const std::vector<Registered> registered = find_registered(context.state());
    for (const auto [tag, atom] : registered) {
        const auto member = context.state().members(tag).find(atom);
        if (member.field) {
            add(tag, closure(context, {"field", read_field}, std::to_underlying(tag), atom));
        } else {
            lua_getref(thread, member.client_method != LUA_REFNIL ? member.client_method : member.method);
            add(tag, Ref::pop(thread));
        }
    }
    for (std::size_t number = 0; number < kTagCount; ++number) {
        lua_getuserdatametatable(thread, static_cast<int>(number));
        const std::optional<Table> metatable = Ref::pop(thread).get<Table>(context);
        if (!metatable) continue;
        metatable->for_each([&](Value, Value entry) {
            if (entry.kind() == Kind::Function) add(static_cast<Tag>(number), entry);
        });
    }
    return found;
}

/// The functions of the engine's global tables, whose names begin with a capital, unlike the language's.
std::vector<Ref> constructors(Context context) {
    std::vector<Ref> found;
    const Table sealed(context, Context(context.state().spare()).globals().ref());
    sealed.for_each([&](Value name, Value global) {
        if (global.kind() != Kind::Table || std::isupper(name.printed().front()) == 0) return;
        global.get<Table>()->for_each([&](Value, Value entry) {
            if (entry.kind() == Kind::Function) found.emplace_back(entry);
        });
    });
    return found;
}

constexpr Method kFuzzer[] = {
    {"goes_on", bind<goes_on>},
    {"choose", bind<choose>},
    {"tag_of", bind<tag_of>},
    {"class_name", bind<class_name>},
    {"member_name", bind<member_name>},
    {"enum_item", bind<enum_item>},
    {"operations", bind<operations>},
    {"constructors", bind<constructors>},
    {"collect", bind<[](Context context) { lua_gc(context.thread(), LUA_GCCOLLECT, 0); }>},
    {"broken", bind<[](std::string_view why) { base::fatal(why); }>},
};

Bytecode compile_player() {
    const base::Bytes source =
        base::read_file(support::source_folder() / "fuzz/script/script_methods.luau").value();
    auto chunk = compile_with_debug(base::as_text(source), Origin::Client);
    if (!chunk) base::fatal(chunk.error().text);
    return *std::move(chunk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bytecode player = compile_player();
    input = {data, size};

    const support::ScriptPlace place;
    place.host->with_flag("k", true)
        .with_reply("https://", R"({"status":"Friend"})")
        .with_asset("id=1", {kModel.begin(), kModel.end()});
    set_global_table(place.context(), "fuzzer", kFuzzer);
    place.vm.run_as(place.dom().insert("LocalScript"_name, "Player"), "player", player).value();
    for (int frame = 0; frame < kMostFrames && goes_on(place.context()); ++frame) place.run_frames();
    // Long enough for what the script left behind to come due.
    place.vm.run_for(place.scheduler(), 10);
    return 0;
}
