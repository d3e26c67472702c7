#include "script/bridge/family.h"

namespace script::bridge {
namespace {

constexpr std::size_t kLongestServiceName = 128;

bool is_service_name(std::string_view name) {
    return !name.empty() && name.size() <= kLongestServiceName;
}

/// The instance whose children the services are.
dod::Id provider(const Handle& self) {
    return self.dom().find_class("DataModel"_name).value_or(self.id());
}

std::optional<Handle> find_service(const Handle& self, Key name) {
    if (!is_service_name(name.text)) return std::nullopt;
    if (const auto service = self.runtime().services().find(self.dom(), name)) return self.child(*service);
    // A tree without a DataModel has its services under the receiver.
    return self.child(self.dom().find_child(provider(self), name.text));
}

Outcome<std::optional<Handle>> get_service(const Handle& self, Key name) {
    if (!is_service_name(name.text)) return fail("that is not a service name");
    if (!security::can(self.identity(), self.runtime().services().fetch_level(name))) {
        // This refusal alone has the class where the others have the member.
        return fail(security::refusal("GetService", name.text, security::class_permission(name.text)));
    }
    const std::optional<Handle> found = find_service(self, name);
    if (found || !self.writable()) return found;
    return self.child(tree::insert_named(self.dom(), dod::Name(name.text), name.text, provider(self)));
}

constexpr Method kMethods[] = {
    {"GetService", bind<get_service>},
    {"service", bind<get_service>},
    {"FindService", bind<find_service>},
};

}  // namespace

Family provider_methods() {
    return kMethods;
}

}  // namespace script::bridge
