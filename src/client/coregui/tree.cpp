#include "client/coregui/tree.h"

#include "script/core/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::Name;
using dod::dom::Dom;

Id data_model(Dom& dom) {
    if (const std::optional<Id> game = dom.find_class("DataModel"_name)) return *game;
    const std::vector<Id> roots = dom.roots().to_vector();
    const Id game = script::tree::data_model(dom);
    for (const Id root : roots) dom.reparent(root, game);
    return game;
}

}  // namespace

Id child(Dom& dom, Id parent, Name class_name, std::string_view name) {
    return script::tree::ensure_child(dom, parent, class_name, name);
}

Id service(Dom& dom, Name class_name, std::string_view name) {
    return child(dom, data_model(dom), class_name, name);
}

Id service(Dom& dom, Name class_name) {
    return service(dom, class_name, class_name.text());
}

Id set_all(Dom& dom, Id id, std::initializer_list<dod::dom::Property> properties) {
    for (const auto& [name, value] : properties) dom.set(id, name, value);
    return id;
}

void place_identity(Dom& dom, std::int64_t place_id, std::int64_t creator_id, std::uint32_t creator_type,
                    std::string_view job_id) {
    service(dom, "Workspace"_name);
    set_all(dom, data_model(dom),
            {{"PlaceId"_name, place_id},
             {"GameId"_name, place_id},
             {"CreatorId"_name, creator_id},
             {"CreatorType"_name, dod::types::Enum{creator_type}},
             {"JobId"_name, job_id},
             {"PlaceVersion"_name, 1}});
}

}  // namespace client::coregui
