#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "dod/dom.h"

/// The client's own part of the instance tree. Whatever is there already is reused by its name.
namespace client::coregui {

/// The parent's first child of that name, whatever its class; made if there is none.
dod::Id child(dod::dom::Dom& dom, dod::Id parent, dod::Name class_name, std::string_view name);

/// That child of the DataModel. A tree without a DataModel gets one, which adopts every root.
dod::Id service(dod::dom::Dom& dom, dod::Name class_name, std::string_view name);

/// The service that is named as its class.
dod::Id service(dod::dom::Dom& dom, dod::Name class_name);

/// Stores the properties in order, and answers the instance.
dod::Id set_all(dod::dom::Dom& dom, dod::Id id, std::initializer_list<dod::dom::Property> properties);

/// Tells the DataModel which place it is, whose, and on which server.
void place_identity(dod::dom::Dom& dom, std::int64_t place_id, std::int64_t creator_id,
                    std::uint32_t creator_type, std::string_view job_id);

}  // namespace client::coregui
