#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace packer {

void writeFile(const std::filesystem::path& path, std::string_view content);

/// The folder of packed assets. It remembers the hash of the recipe behind each file, makes only the files whose
/// recipe changed, and deletes those that are no longer wanted.
class OutputFolder {
public:
    /// Yields the content of each of a job's paths. Called on any thread.
    using Maker = std::function<std::vector<std::string>()>;

    /// A different `toolVersion` makes everything again.
    OutputFolder(std::filesystem::path root, std::string_view toolVersion);

    /// `recipe` is everything that the content depends on.
    void add(std::vector<std::string> paths, std::string_view recipe, Maker make);
    void add(const std::string& path, std::string content);

    /// Returns the number of files written.
    size_t update();

private:
    struct Job {
        std::vector<std::string> paths;
        size_t hash;
        Maker make;
    };
    using Hashes = std::map<std::string, size_t>;

    Hashes readManifest() const;
    void writeManifest(const Hashes& hashes) const;

    std::filesystem::path root_;
    size_t toolHash_;
    std::vector<Job> jobs_;
    Hashes wanted_;
};

}  // namespace packer
