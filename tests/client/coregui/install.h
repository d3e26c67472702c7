#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "support/folders.h"

namespace fixture {

/// A made-up install: the folder of an executable, with files beside it.
class Install {
public:
    /// Each file by its path from the content folder, with its text.
    Install(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
        base::make_folders(content() / "scripts").value();
        for (const auto& [path, text] : files) write(path, text);
    }

    base::Path folder() const { return temp_ / "build/bin"; }
    base::Path content() const { return folder() / "content"; }

    void write(std::string_view path, std::string_view text) const {
        const base::Path file = (content() / path).lexically_normal();
        base::make_folders(file.parent_path()).value();
        base::write_file(file, base::as_bytes(text)).value();
    }

private:
    support::TempFolder temp_;
};

}  // namespace fixture
