/*
 * Keeps a folder in step with the files added to it and remakes just the outdated ones. add
 * records jobs with their hashes; update compares these with the manifest of the last run, removes
 * what is no longer wanted and runs the remaining makers. Everything must be added before update,
 * since a file that the manifest lists but nobody added is deleted.
 */
#include "tools/output/OutputFolder.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "tools/output/Parallel.h"

namespace packer {
namespace {

constexpr auto kManifest = ".manifest";
constexpr std::hash<std::string_view> kHash;

}  // namespace

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that a full disk is noticed here; the destructor could not
    // report it.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

OutputFolder::OutputFolder(std::filesystem::path root, std::string_view toolVersion)
    : root_(std::move(root)), toolHash_(kHash(toolVersion)) {}

void OutputFolder::add(std::vector<std::string> paths, std::string_view recipe, Maker make) {
    // Mixing in the tool's hash outdates the earlier outputs when the packer itself changes.
    const size_t hash = kHash(recipe) ^ toolHash_;
    for (const std::string& path : paths) {
        // Two dots are refused anywhere in the path, so "a..b.png" is turned down as well.
        if (path.starts_with('/') || path.find("..") != std::string::npos)
            throw std::runtime_error(path + " lies outside the asset folder");
        if (!wanted_.emplace(path, hash).second)
            throw std::runtime_error(path + " is made twice");
    }
    jobs_.push_back({std::move(paths), hash, std::move(make)});
}

void OutputFolder::add(const std::string& path, std::string content) {
    add({path}, content, [content] { return std::vector{content}; });
}

size_t OutputFolder::update() {
    Hashes present = readManifest();
    // A job is dropped if its paths all match and exist, so a missing texture also remakes its
    // description. Looking up an unlisted path enters it with 0; the removal below passes it over
    // because it is wanted.
    std::erase_if(jobs_, [&](const Job& job) {
        return std::ranges::all_of(job.paths, [&](const std::string& path) {
            return present[path] == job.hash && std::filesystem::exists(root_ / path);
        });
    });
    for (const auto& entry : present) {
        if (!wanted_.contains(entry.first))
            std::filesystem::remove(root_ / entry.first);
    }

    // Until all are written, the outdated files count as unknown: this run may fail half-way.
    Hashes meanwhile = wanted_;
    size_t written = 0;
    for (const Job& job : jobs_) {
        for (const std::string& path : job.paths)
            meanwhile[path] = 0;
        // Counts files, not jobs: a sheet adds two.
        written += job.paths.size();
    }
    writeManifest(meanwhile);
    // Makers may run at the same time, so they must not change shared data. A maker that returns
    // more contents than it has paths makes at throw.
    forEachInParallel(jobs_.size(), [this](size_t index) {
        const std::vector<std::string> contents = jobs_[index].make();
        for (size_t i = 0; i < contents.size(); ++i)
            writeFile(root_ / jobs_[index].paths.at(i), contents[i]);
    });
    writeManifest(wanted_);
    return written;
}

OutputFolder::Hashes OutputFolder::readManifest() const {
    Hashes hashes;
    std::ifstream file(root_ / kManifest);
    std::string path;
    // A missing manifest reads as empty, so everything is remade. The quotes keep a path with
    // spaces in one piece.
    for (size_t hash = 0; file >> hash >> std::quoted(path);)
        hashes[path] = hash;
    return hashes;
}

void OutputFolder::writeManifest(const Hashes& hashes) const {
    std::ostringstream text;
    for (const auto& [path, hash] : hashes)
        text << hash << ' ' << std::quoted(path) << '\n';
    writeFile(root_ / kManifest, text.str());
}

}  // namespace packer
