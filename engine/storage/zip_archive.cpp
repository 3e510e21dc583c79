/*
 * Unpacks a zip archive held in memory into a map from entry name to bytes, all or nothing: the
 * first entry that fails drops those already read. libzip reads the caller's buffer in place.
 */
#include "engine/storage/zip_archive.h"

#include <zip.h>

#include <memory>

namespace engine {
namespace {

/// A few bytes can claim to unpack to gigabytes.
constexpr zip_uint64_t kMaxUnpackedBytes = 512u << 20;

}  // namespace

std::optional<ZipEntries> Unzip(std::string_view archive) {
    if (archive.empty()) return std::nullopt;
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    if (!source) return std::nullopt;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    if (!zip) {
        // Only a successful open takes over the source, so a failed one must free it here.
        zip_source_free(source);
        return std::nullopt;
    }

    ZipEntries entries;
    zip_uint64_t room = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t info;
        // The room is shared by the whole archive and tested before anything is allocated: after
        // an entry of 500 MiB, one of 13 MiB is refused.
        if (zip_stat_index(zip.get(), index, 0, &info) != 0 || info.size > room) return std::nullopt;
        room -= info.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        std::string bytes(info.size, '\0');
        char beyond = 0;  // the checksum is tested by the read that finds the end
        if (!file || zip_fread(file.get(), bytes.data(), info.size) != static_cast<zip_int64_t>(info.size) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            return std::nullopt;
        }
        entries[info.name] = std::move(bytes);
    }
    return entries;
}

}  // namespace engine
