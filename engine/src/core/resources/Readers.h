#pragma once

#include <mutex>
#include <string>

#include "engine/Resources.h"

struct zip;

namespace vx {

// Content files below a folder.
class FolderReader : public ResourceReader {
  public:
    explicit FolderReader(std::string root);
    bool read(const std::string& name, std::vector<unsigned char>& bytes, std::string& error) const override;
    bool exists(const std::string& name) const override;
    std::string locate(const std::string& name) const override;
    std::string diskPath(const std::string& name) const override;

  private:
    std::string root_;
};

// Content files inside a zip archive, at its root or under "assets/". One archive handle serves
// every thread, one read at a time.
class ZipReader : public ResourceReader {
  public:
    // isOpen() is false when the archive cannot be read; openError() says why.
    explicit ZipReader(std::string archive);
    ~ZipReader() override;
    bool isOpen() const { return zip_ != nullptr; }
    const std::string& openError() const { return openError_; }

    bool read(const std::string& name, std::vector<unsigned char>& bytes, std::string& error) const override;
    bool exists(const std::string& name) const override;
    std::string locate(const std::string& name) const override;

  private:
    long long indexOf(const std::string& name) const;  // -1 when absent; call with the lock held

    std::string archive_, prefix_, openError_;
    zip* zip_ = nullptr;
    mutable std::mutex mutex_;
};

}  // namespace vx
