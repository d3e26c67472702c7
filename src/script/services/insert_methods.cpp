/*
 * Loads model files from the host into the live tree. A file's bytes are first parsed into a Dom
 * of their own, so a failed download or parse leaves the receiver's tree as it was. Only a
 * complete Dom is absorbed, and its roots are then found again through the id map that this gives.
 * LoadAsset gathers those roots under a new Model and answers it, while GetObjects answers them as
 * a list.
 */
#include <variant>

#include <fmt/format.h>

#include "dod/place_file.h"
#include "script/bridge/family.h"
#include "script/core/assetdelivery.h"
#include "script/services/web.h"

namespace script::bridge {
namespace {

using dod::dom::Dom;

host::Answer<Dom> read_model(base::ByteView file) {
    auto loaded = dod::from_bytes(file);
    if (!loaded) return fail(loaded.error().text());
    return *std::move(loaded);
}

host::Answer<Dom> fetch_model(host::Host& host, std::int64_t id) {
    const std::string unavailable = fmt::format("Unable to cast to Array: asset {} is not available", id);
    if (id < 1) return fail(unavailable);
    std::string failure;
    // Addresses are tried in order, and the first file with any content decides: if it does not
    // parse, that error is the answer and the later addresses are not tried.
    for (const std::string& url : assetdelivery::urls_for(static_cast<std::uint64_t>(id))) {
        const host::Answer<base::Bytes> file = host.fetch_asset(url);
        if (file && !file->empty()) return read_model(*file);
        failure = file ? url + " came back empty" : file.error();
    }
    // Only the last failure is quoted, as each turn of the loop overwrites the one before.
    return fail(fmt::format("{} ({})", unavailable, failure));
}

/// Answers the copies of the loaded tree's roots, which have no parent.
std::vector<dod::Id> copy_tree_into(Dom& dom, const Dom& loaded) {
    const dod::dom::IdMap copies = dom.absorb(loaded);
    std::vector<dod::Id> roots;
    for (const dod::Id root : loaded.roots()) roots.push_back(copies[root].value());
    return roots;
}

/// A failure is answered as a text, not raised.
Outcome<std::variant<Handle, std::string>> load_asset(const Handle& self, std::optional<std::int64_t> id) {
    TRY(self.require("LoadAsset"));
    // A missing id becomes 0, which fetch_model refuses before any request, like every id below 1.
    const host::Answer<Dom> loaded = fetch_model(self.runtime().host(), id.value_or(0));
    if (!loaded) return loaded.error();
    const dod::Id model = self.dom().insert("Model"_name, "Model");
    for (const dod::Id root : copy_tree_into(self.dom(), *loaded)) self.dom().reparent(root, model);
    return self.child(model);
}

Outcome<std::vector<Handle>> get_objects(Context context, const Handle& self, std::string_view url) {
    TRY(require_site_access(context, self, "DataModel", "GetObjects"));
    TRY(check_address(url));
    const base::Bytes file = TRY(self.runtime().host().fetch_asset(url));
    return self.children(copy_tree_into(self.dom(), TRY(read_model(file))));
}

constexpr Method kMethods[] = {
    {"LoadAsset", bind<load_asset>},
    {"loadAsset", bind<load_asset>},
    {"LoadAssetVersion", bind<load_asset>},
    {"GetObjects", bind<get_objects>, Callers::ClientCode},
};

}  // namespace

Family insert_methods() {
    return kMethods;
}

}  // namespace script::bridge
