/*
 * Reads meshes and textures by reference and remembers the outcome, in two different ways. Meshes
 * are kept for good in the calling thread, by resolver and reference, so they need no lock.
 * Textures are shared by all threads, by file path, and are held weakly, so a picture dies with
 * its last user. A texture's file is stamped at each request, and a changed stamp makes it decode
 * again.
 */
#include "render/scene/assets.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "mesh/parse.h"
#include "render/images/decode.h"

namespace render::scene {
namespace {

// Null stands for a failed read as well as a failed decode.
template <class Asset>
std::shared_ptr<const Asset> load(const content::Resolver& resolver, std::string_view reference,
                                  base::Result<Asset> (*decode)(base::ByteView)) {
    const base::Bytes file = TRY_OR(nullptr, resolver.read(reference));
    return std::make_shared<const Asset>(TRY_OR(nullptr, decode(file)));
}

// The reference points into a vector, so a later call that adds a resolver may leave it dangling.
// Use it before calling again.
base::TextMap<parts::SharedMesh>& meshes_read_through(const content::Resolver& resolver) {
    using Memory = std::pair<content::Resolver, base::TextMap<parts::SharedMesh>>;
    thread_local std::vector<Memory> memories;
    const auto known = std::ranges::find(memories, resolver, &Memory::first);
    return known != memories.end() ? known->second : memories.emplace_back(Memory{resolver, {}}).second;
}

// Changes when a file is rewritten.
using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

// Errors do not throw: the calls then return fixed values, which still compare as a stamp.
Stamp stamp_of(const base::Path& file) {
    std::error_code ignored;
    return {std::filesystem::last_write_time(file, ignored), std::filesystem::file_size(file, ignored)};
}

// What came of decoding each file. It keeps no picture alive.
class DecodedFiles {
public:
    // None when the file has to be decoded; null when it is known to be damaged.
    std::optional<parts::SharedTexture> find(const base::Path& file, Stamp stamp) {
        const std::lock_guard lock(mutex_);
        const auto known = outcomes_.find(file.native());
        if (known == outcomes_.end() || known->second.stamp != stamp) return std::nullopt;
        // Locking the weak pointer gives the caller a share, so the picture cannot vanish between
        // the test and the return.
        parts::SharedTexture picture = known->second.picture.lock();
        // An expired picture that once decoded well has to be decoded again.
        if (!picture && !known->second.damaged) return std::nullopt;
        return picture;
    }

    void note(const base::Path& file, Stamp stamp, const parts::SharedTexture& picture) {
        const std::lock_guard lock(mutex_);
        outcomes_[file.native()] = {stamp, picture, picture == nullptr};
    }

private:
    struct Outcome {
        Stamp stamp;
        std::weak_ptr<const parts::Texture> picture;
        // Tells a failure apart from a picture that everyone has let go, as both leave `picture`
        // empty.
        bool damaged = false;
    };

    std::mutex mutex_;
    base::TextMap<Outcome> outcomes_;
};

}  // namespace

parts::SharedMesh read_mesh(const content::Resolver& resolver, std::string_view reference) {
    auto& meshes = meshes_read_through(resolver);
    if (const auto known = meshes.find(reference); known != meshes.end()) return known->second;
    // A null mesh is stored too, so a failed reference is not tried again in this thread.
    return meshes.emplace(reference, load(resolver, reference, mesh::parse)).first->second;
}

parts::SharedTexture read_texture(const content::Resolver& resolver, std::string_view reference) {
    // Never destroyed: a detached thread may still be reading while the process exits.
    static DecodedFiles& decoded = *new DecodedFiles;

    const content::Location location = TRY_OR(nullptr, resolver.resolve(reference));
    const base::Path* file = std::get_if<base::Path>(&location);
    // Only references that resolve to a file on disk give a texture.
    if (!file) return nullptr;
    // Taken before the file is read: if it is rewritten meanwhile, the old stamp no longer matches
    // and the next request decodes it anew.
    const Stamp stamp = stamp_of(*file);
    if (auto known = decoded.find(*file, stamp)) return *std::move(known);

    parts::SharedTexture picture = load(resolver, reference, images::decode_bytes);
    decoded.note(*file, stamp, picture);
    return picture;
}

}  // namespace render::scene
