/*
 * Closes an owned descriptor; 0 is a valid one, and -1 marks a moved-from object.
 */
#include "base/descriptor.h"

#include <unistd.h>

namespace base {

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

}  // namespace base
