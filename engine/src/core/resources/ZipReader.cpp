/*
 * Reads content files out of one zip archive through libzip. The constructor opens it and settles
 * the prefix that later lookups put before each name. exists() and read() then share the single
 * handle under mutex_. If opening failed, zip_ stays null: lookups miss and read() gives back
 * openError_.
 */
#include <zip.h>

#include <cstring>

#include "core/resources/Readers.h"

namespace vx {

namespace {

// No content file comes near this; a forged entry size must not make us allocate gigabytes.
constexpr zip_uint64_t kMaxEntryBytes = 256u * 1024 * 1024;
constexpr const char* kAssetsFolder = "assets/";

}  // namespace

ZipReader::ZipReader(std::string archive) : archive_(std::move(archive)) {
    int code = 0;
    zip_ = zip_open(archive_.c_str(), ZIP_RDONLY, &code);
    if (!zip_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The message belongs to the error object, so it is copied into openError_ before
        // zip_error_fini() releases it.
        openError_ = "cannot open the archive \"" + archive_ + "\": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return;
    }
    // An app's package keeps its content under assets/; a plain content zip has it at the root.
    const zip_int64_t entries = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* entry = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
        if (entry && std::strncmp(entry, kAssetsFolder, std::strlen(kAssetsFolder)) == 0) {
            // One entry under the folder is enough to set the prefix for all lookups: "icon.png"
            // is then sought as "assets/icon.png" only, not at the root.
            prefix_ = kAssetsFolder;
            break;
        }
    }
}

ZipReader::~ZipReader() {
    // The archive is only read, so it is closed without writing anything back.
    if (zip_) zip_discard(zip_);
}

std::string ZipReader::locate(const std::string& name) const {
    return archive_ + ":" + prefix_ + name;
}

long long ZipReader::indexOf(const std::string& name) const {
    if (!zip_) return -1;
    return zip_name_locate(zip_, (prefix_ + name).c_str(), 0);
}

bool ZipReader::exists(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return indexOf(name) >= 0;
}

bool ZipReader::read(const std::string& name, std::vector<unsigned char>& bytes, std::string& error) const {
    bytes.clear();
    std::lock_guard lock(mutex_);
    if (!zip_) {
        error = openError_;
        return false;
    }
    const long long index = indexOf(name);
    if (index < 0) {
        error = "no such file";
        return false;
    }
    zip_stat_t info;
    zip_stat_init(&info);
    // The size field means something only when libzip has set its valid bit.
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_SIZE)) {
        error = zip_strerror(zip_);
        return false;
    }
    // Checked before resize() allocates: 268435456 bytes still pass, one more does not.
    if (info.size > kMaxEntryBytes) {
        error = "entry of " + std::to_string(info.size) + " bytes is too large";
        return false;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        error = zip_strerror(zip_);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.size));
    // An empty entry skips the read and counts as whole. A short count is a failure, and bytes is
    // cleared below so that the caller does not get part of a file.
    const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    const bool whole = got == static_cast<zip_int64_t>(bytes.size());
    // The text is copied before zip_fclose(), since it belongs to the open file.
    if (!whole) error = got < 0 ? zip_file_strerror(file) : "entry is shorter than its size";
    zip_fclose(file);
    if (!whole) bytes.clear();
    return whole;
}

}  // namespace vx
