#pragma once

#include "script/binding/table.h"

/// The Completed member of a tween. Its handlers are kept in a script table, empty at first, that the tween
/// owns.
namespace script::signal {

/// A new table whose Connect and connect add the first function among their arguments to the handlers.
Table completion_connector(Context context, const Table& handlers);

/// A function that passes its arguments to the handlers connected by then, in order, until one fails.
Function completion_callback(Context context, const Table& handlers);

}  // namespace script::signal
